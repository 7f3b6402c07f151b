// One write path for the small edits of the work view: a partial update of
// a milestone, task or subtask through its mutation hook, and the text a
// failed write shows (the service's own message when it sent one).
import { ApiError } from "../../../../api/api-error";
import { useUpdateMilestone } from "../../../../api/resources/work/milestones";
import { useUpdateSubtask } from "../../../../api/resources/work/subtasks";
import { useUpdateTask } from "../../../../api/resources/work/tasks";

export type WorkItemKind = "milestone" | "task" | "subtask";

export function useWorkItemUpdate() {
  const task = useUpdateTask();
  const subtask = useUpdateSubtask();
  const milestone = useUpdateMilestone();
  const hook = (kind: WorkItemKind) => (kind === "task" ? task : kind === "subtask" ? subtask : milestone);
  return {
    update: (kind: WorkItemKind, id: string, data: Record<string, unknown>) => hook(kind).mutateAsync({ id, data }),
    pending: task.isPending || subtask.isPending || milestone.isPending,
  };
}

export function failureText(error: unknown, fixed: string): string {
  if (!(error instanceof ApiError)) return fixed;
  const message = (error.data as { message?: unknown } | null | undefined)?.message;
  if (typeof message === "string" && message.trim() !== "") return message;
  if (Array.isArray(message) && message.length > 0 && message.every((m) => typeof m === "string")) return message.join(", ");
  return fixed;
}
