// What the work item dialog reads and writes through for each kind of item
// (task, subtask, milestone), and how a confirmed field shows in the
// dialog's local copy before the answer comes.
import type { LocalCopy } from "./work-item-fields";
import type { WorkItemType } from "./work-item-figures";
import { useDeleteMilestone, useUpdateMilestone } from "../../../api/resources/work/milestones";
import { useDeleteSubtask, useUpdateSubtask } from "../../../api/resources/work/subtasks";
import { useDeleteTask, useUpdateTask } from "../../../api/resources/work/tasks";
import { useMilestoneStatuses, useSubtaskStatuses, useTaskStatuses } from "../../../api/resources/work/work-statuses";

export type FieldName = "title" | "description" | "start_date" | "due_date" | "estimated_hours" | "actual_hours";

export function useUpdater(type: WorkItemType) {
  const task = useUpdateTask();
  const subtask = useUpdateSubtask();
  const milestone = useUpdateMilestone();
  return type === "task" ? task : type === "subtask" ? subtask : milestone;
}

export function useDeleter(type: WorkItemType) {
  const task = useDeleteTask();
  const subtask = useDeleteSubtask();
  const milestone = useDeleteMilestone();
  return type === "task" ? task : type === "subtask" ? subtask : milestone;
}

export function useStatuses(type: WorkItemType) {
  const task = useTaskStatuses(undefined, { enabled: type === "task" });
  const subtask = useSubtaskStatuses(undefined, { enabled: type === "subtask" });
  const milestone = useMilestoneStatuses(undefined, { enabled: type === "milestone" });
  return (type === "task" ? task : type === "subtask" ? subtask : milestone).data ?? [];
}

export function localPatch(name: FieldName, value: string | number): Partial<LocalCopy> {
  switch (name) {
    case "title":
      return { title: String(value) };
    case "description":
      return { description: String(value) };
    case "start_date":
      return { startDate: String(value) };
    case "due_date":
      return { dueDate: String(value) };
    case "estimated_hours":
      return { estimatedHours: Number(value) || 0 };
    case "actual_hours":
      return { actualHours: Number(value) || 0 };
  }
}
