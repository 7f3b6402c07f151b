// Tells the window what the open work-item dialog shows, so that its title
// and the attribution context follow the task or subtask while it is open.
import { useEffect } from "react";

import { useWindowTitleStore, type SurfaceEntity } from "../../../stores/window-title/window-title-store";

export type WorkItemSurfaceEntity = SurfaceEntity & { type: "task" | "subtask" };

export function useWorkItemSurface(entity: WorkItemSurfaceEntity | null): void {
  const type = entity?.type;
  const id = entity?.id;
  const label = entity?.label;
  const projectId = entity?.projectId ?? null;
  useEffect(() => {
    if (!type || !id || !label) return;
    const key = `${type}:${id}`;
    useWindowTitleStore.getState().pushEntity(key, { type, id, label, projectId });
    return () => useWindowTitleStore.getState().popEntity(key);
  }, [type, id, label, projectId]);
}
