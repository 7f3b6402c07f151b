// Who waits for placement, as the placement card lists them: the first three
// by name and the number of the rest. Pure.
import type { Employee } from "../../api/records/people";

export const PLACEMENT_SHOWN = 3;

export function placementList(waiting: readonly Employee[]): { shown: Employee[]; more: number } {
  return { shown: waiting.slice(0, PLACEMENT_SHOWN), more: Math.max(0, waiting.length - PLACEMENT_SHOWN) };
}
