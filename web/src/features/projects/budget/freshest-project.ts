// The newest copy of a project the query cache holds, read at the moment a
// budget is written: the project's own record or any list it is in,
// whichever came last. A budget writer builds the record it sends from this
// copy so it never sends back a budget older than what another tab, window
// or realtime refetch already brought in.
import type { QueryClient } from "@tanstack/react-query";

import { entityId } from "../../../api/records/identity";
import type { Project } from "../../../api/records/work";
import { projectKeys } from "../../../api/resources/work/projects";

export function freshestCachedProject(queryClient: QueryClient, projectId: string): Project | undefined {
  let best: { at: number; project: Project } | undefined;
  for (const query of queryClient.getQueryCache().findAll({ queryKey: projectKeys.all })) {
    const data: unknown = query.state.data;
    const candidates = Array.isArray(data) ? data : [data];
    const found = candidates.find(
      (item): item is Project => item !== null && typeof item === "object" && entityId(item as Project) === projectId,
    );
    const at = query.state.dataUpdatedAt;
    if (found && (!best || at > best.at)) best = { at, project: found };
  }
  return best?.project;
}
