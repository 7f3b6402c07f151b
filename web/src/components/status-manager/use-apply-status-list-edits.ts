import type { WorkStatus } from "../../api/records/work";
import type { StatusKind } from "./status-manager-dialog";

export type StatusListsBefore = Readonly<Record<StatusKind, readonly WorkStatus[]>>;

// Placeholder until the editor lands: the returned function sends nothing.
export function useApplyStatusListEdits(_before: StatusListsBefore) {
  return async (_kind: StatusKind, _edited: WorkStatus[]): Promise<void> => {};
}
