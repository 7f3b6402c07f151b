// The team whose members dialog is open lives in the address as `team`, so a
// link can point at it; writing and clearing it replace the history entry.
// An id that names no listed team opens nothing.

import { entityId } from "../../../api/records/identity";
import { usePageSearchParams } from "../../../lib/page-search-params";
import type { ListedTeam } from "./team-rows";

export function useOpenTeam(teams: readonly ListedTeam[]) {
  const [params, setParams] = usePageSearchParams();
  const wanted = params.get("team");
  const team = wanted ? (teams.find((t) => entityId(t) === wanted) ?? null) : null;
  const write = (id: string | null) =>
    setParams(
      (current) => {
        const next = new URLSearchParams(current);
        if (id) next.set("team", id);
        else next.delete("team");
        return next;
      },
      { replace: true },
    );
  return { team, open: (t: ListedTeam) => write(entityId(t)), close: () => write(null) };
}
