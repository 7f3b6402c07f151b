import type { WorkStatus } from "../../api/records/work";

export type StatusKind = "production" | "proposal" | "task" | "milestone" | "subtask";

export type StatusManagerDialogProps = {
  open: boolean;
  onClose: () => void;
  productionStatuses: readonly WorkStatus[];
  proposalStatuses: readonly WorkStatus[];
  taskStatuses: readonly WorkStatus[];
  milestoneStatuses: readonly WorkStatus[];
  subtaskStatuses: readonly WorkStatus[];
  onUpdate: (kind: StatusKind, edited: WorkStatus[]) => void;
};

// Placeholder until the editor lands: renders nothing.
export function StatusManagerDialog(_props: StatusManagerDialogProps) {
  return null;
}
