// What a status chosen for one work item sends, in order, so the tree stays
// consistent: completing a task completes its open subtasks and, when it was
// the last open one, its milestone; reopening work reopens the completed
// item above it; completing a milestone with open work first asks. Every
// plan is judged on the lists as they stood when it was planned. Pure.
import { entityId, idText } from "../../../api/records/identity";
import type { Milestone, Subtask, Task, WorkStatus } from "../../../api/records/work";
import { firstCompletedStatus, isCompletedKey, isStatusCompleted, type WorkCategories, type WorkKind } from "./work-model";

export type WorkRequest = { kind: WorkKind; id: string; data: Record<string, unknown> };
export type WorkToast = { key: string; english: string };

// The requests of one step run side by side; the steps run one after another.
export type CascadeStep = { requests: WorkRequest[] } | { toast: WorkToast };

// Which failure text a plan shows when a request of it fails.
export type CascadeFailure = "status" | "milestone" | "statuses";

export type CascadePlan = { steps: CascadeStep[]; failure: CascadeFailure };

export type ChosenStatus = { id: string; name: string };

export type PendingDecision = {
  milestoneId: string;
  title: string;
  openTasks: number;
  openSubtasks: number;
  status: ChosenStatus;
};

export type CascadeInput = {
  tasks: readonly Task[];
  milestones: readonly Milestone[];
  tasksByMilestone: ReadonlyMap<string, readonly Task[]>;
  subtasksByTaskId: ReadonlyMap<string, readonly Subtask[]>;
  statuses: { task: readonly WorkStatus[]; subtask: readonly WorkStatus[]; milestone: readonly WorkStatus[] };
  categories: WorkCategories;
  readOnly: boolean;
  readOnlyMilestones: boolean;
};

export const CASCADE_TOASTS = {
  statusUpdated: { key: "projects:statusUpdatedToast", english: "Status updated" },
  milestoneCompleted: { key: "projects:allTasksDoneMilestoneMarkedCompletedToast", english: "All tasks done — milestone marked completed" },
  milestoneReopened: { key: "projects:milestoneReopenedTaskIsActiveToast", english: "Milestone reopened — task is active" },
  parentCompleted: { key: "projects:allSubtasksDoneParentTaskMarkedCompletedToast", english: "All subtasks done — parent task marked completed" },
  taskReopened: { key: "projects:taskReopenedSubtaskIsActiveToast", english: "Task reopened — subtask is active" },
  milestoneStatusUpdated: { key: "projects:milestoneStatusUpdatedToast", english: "Milestone status updated" },
  allCompleted: { key: "projects:milestoneAndAllTasksCompletedToast", english: "Milestone and all tasks completed" },
} as const satisfies Record<string, WorkToast>;

const NOTHING: CascadePlan = { steps: [], failure: "status" };

const statusFields = (status: ChosenStatus) => ({ status_id: status.id, status_name: status.name });
const chosenOf = (status: WorkStatus): ChosenStatus => ({ id: entityId(status), name: status.name ?? "" });
const request = (kind: WorkKind, id: string, data: Record<string, unknown>): WorkRequest => ({ kind, id, data });
const nameCompleted = (categories: WorkCategories[WorkKind], name: string | undefined) => isCompletedKey(categories, name);

function completes(categories: WorkCategories[WorkKind], status: ChosenStatus): boolean {
  return isCompletedKey(categories, status.id) || isCompletedKey(categories, status.name);
}

// The status that reopens a completed item: the one named "In Progress",
// else the first that is neither completed nor the kind's starting status.
function reopeningStatus(statuses: readonly WorkStatus[], categories: WorkCategories[WorkKind], starting: string): WorkStatus | undefined {
  return (
    statuses.find((s) => s.name === "In Progress") ??
    statuses.find((s) => !nameCompleted(categories, s.name) && s.name !== starting)
  );
}

export function planTaskStatusChange(input: CascadeInput, task: Task, status: ChosenStatus): CascadePlan {
  if (input.readOnly) return NOTHING;
  const { categories } = input;
  const taskId = entityId(task);
  const completing = completes(categories.task, status);
  const steps: CascadeStep[] = [{ requests: [request("task", taskId, statusFields(status))] }];

  const subtaskDone = firstCompletedStatus(input.statuses.subtask, categories.subtask);
  if (completing && subtaskDone) {
    const open = (input.subtasksByTaskId.get(taskId) ?? []).filter((s) => !nameCompleted(categories.subtask, s.status_name));
    if (open.length > 0) {
      const fields = { ...statusFields(chosenOf(subtaskDone)), is_completed: true };
      steps.push({ requests: open.map((s) => request("subtask", entityId(s), fields)) });
    }
  }

  const milestoneId = idText(task.milestone_id);
  if (milestoneId) {
    const milestone = input.milestones.find((m) => entityId(m) === milestoneId);
    const milestoneDone = nameCompleted(categories.milestone, milestone?.status_name);
    if (completing) {
      const siblings = input.tasks.filter((t) => idText(t.milestone_id) === milestoneId);
      const othersDone = siblings.filter((t) => entityId(t) !== taskId).every((t) => isStatusCompleted(t, categories.task));
      const done = firstCompletedStatus(input.statuses.milestone, categories.milestone);
      if (siblings.length > 0 && othersDone && done && milestone && !milestoneDone) {
        steps.push({ requests: [request("milestone", milestoneId, statusFields(chosenOf(done)))] }, { toast: CASCADE_TOASTS.milestoneCompleted });
      }
    } else if (milestone && milestoneDone) {
      const reopen = reopeningStatus(input.statuses.milestone, categories.milestone, "Upcoming");
      if (reopen) {
        steps.push({ requests: [request("milestone", milestoneId, statusFields(chosenOf(reopen)))] }, { toast: CASCADE_TOASTS.milestoneReopened });
      }
    }
  }

  steps.push({ toast: CASCADE_TOASTS.statusUpdated });
  return { steps, failure: "status" };
}

export function planSubtaskStatusChange(input: CascadeInput, subtask: Subtask, status: ChosenStatus): CascadePlan {
  if (input.readOnly) return NOTHING;
  const { categories } = input;
  const subtaskId = entityId(subtask);
  const completing = completes(categories.subtask, status);
  const fields = completing ? { ...statusFields(status), is_completed: true } : statusFields(status);
  const steps: CascadeStep[] = [{ requests: [request("subtask", subtaskId, fields)] }];

  const entry = [...input.subtasksByTaskId].find(([, list]) => list.some((s) => entityId(s) === subtaskId));
  const parent = entry ? input.tasks.find((t) => entityId(t) === entry[0]) : undefined;
  if (entry && parent) {
    const parentId = entityId(parent);
    const siblings = entry[1];
    if (completing) {
      const othersDone = siblings.filter((s) => entityId(s) !== subtaskId).every((s) => nameCompleted(categories.subtask, s.status_name));
      const done = firstCompletedStatus(input.statuses.task, categories.task);
      if (siblings.length > 0 && othersDone && done) {
        steps.push({ requests: [request("task", parentId, statusFields(chosenOf(done)))] }, { toast: CASCADE_TOASTS.parentCompleted });
      }
    } else if (nameCompleted(categories.task, parent.status_name)) {
      const reopen = reopeningStatus(input.statuses.task, categories.task, "Not Started");
      if (reopen) {
        steps.push({ requests: [request("task", parentId, statusFields(chosenOf(reopen)))] }, { toast: CASCADE_TOASTS.taskReopened });
      }
    }
  }

  steps.push({ toast: CASCADE_TOASTS.statusUpdated });
  return { steps, failure: "status" };
}

const isOpenSubtask = (s: Subtask, categories: WorkCategories) => s.is_completed !== true && !nameCompleted(categories.subtask, s.status_name);

export type MilestoneChange = { kind: "plan"; plan: CascadePlan } | { kind: "decide"; decision: PendingDecision };

export function planMilestoneStatusChange(input: CascadeInput, milestoneId: string, status: ChosenStatus): MilestoneChange {
  if (input.readOnlyMilestones) return { kind: "plan", plan: NOTHING };
  const { categories } = input;
  if (completes(categories.milestone, status)) {
    const tasks = input.tasksByMilestone.get(milestoneId) ?? [];
    const openTasks = tasks.filter((t) => !isStatusCompleted(t, categories.task)).length;
    const openSubtasks = tasks
      .flatMap((t) => input.subtasksByTaskId.get(entityId(t)) ?? [])
      .filter((s) => isOpenSubtask(s, categories)).length;
    if (openTasks > 0 || openSubtasks > 0) {
      const title = input.milestones.find((m) => entityId(m) === milestoneId)?.title || "Milestone";
      return { kind: "decide", decision: { milestoneId, title, openTasks, openSubtasks, status } };
    }
  }
  const steps: CascadeStep[] = [
    { requests: [request("milestone", milestoneId, statusFields(status))] },
    { toast: CASCADE_TOASTS.milestoneStatusUpdated },
  ];
  return { kind: "plan", plan: { steps, failure: "milestone" } };
}

// "Keep as-is" completes the milestone alone; "Complete All" then completes
// its open work task by task, in the view's order.
export function planDecision(input: CascadeInput, decision: PendingDecision, completeAll: boolean): CascadePlan {
  const steps: CascadeStep[] = [{ requests: [request("milestone", decision.milestoneId, statusFields(decision.status))] }];
  if (!completeAll) {
    steps.push({ toast: CASCADE_TOASTS.milestoneStatusUpdated });
    return { steps, failure: "statuses" };
  }
  const { categories } = input;
  const taskDone = firstCompletedStatus(input.statuses.task, categories.task);
  const subtaskDone = firstCompletedStatus(input.statuses.subtask, categories.subtask);
  for (const task of input.tasksByMilestone.get(decision.milestoneId) ?? []) {
    const taskId = entityId(task);
    if (subtaskDone) {
      const open = (input.subtasksByTaskId.get(taskId) ?? []).filter((s) => isOpenSubtask(s, categories));
      const fields = { ...statusFields(chosenOf(subtaskDone)), is_completed: true };
      if (open.length > 0) steps.push({ requests: open.map((s) => request("subtask", entityId(s), fields)) });
    }
    if (taskDone && !isStatusCompleted(task, categories.task)) {
      steps.push({ requests: [request("task", taskId, statusFields(chosenOf(taskDone)))] });
    }
  }
  steps.push({ toast: CASCADE_TOASTS.allCompleted });
  return { steps, failure: "statuses" };
}

// The decision dialog's sentence before its translated ending.
export function openWorkSentence(decision: Pick<PendingDecision, "title" | "openTasks" | "openSubtasks">): string {
  const parts: string[] = [];
  if (decision.openTasks > 0) parts.push(`${decision.openTasks} task${decision.openTasks === 1 ? "" : "s"}`);
  if (decision.openSubtasks > 0) parts.push(`${decision.openSubtasks} subtask${decision.openSubtasks === 1 ? "" : "s"}`);
  return `"${decision.title}" has ${parts.join(" and ")}`;
}
