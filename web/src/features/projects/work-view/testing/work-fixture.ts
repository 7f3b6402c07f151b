// A small project for the work view's tests: statuses as a company has them
// (system ones and a custom "Review"/"Done" beside them) and builders of
// tasks, subtasks and milestones.
import type { Milestone, Subtask, Task, WorkStatus } from "../../../../api/records/work";
import { buildStatusCategoryMap } from "../../../../domains/projects/status-categories";
import type { CascadeInput } from "../status-cascade";
import { buildWorkTree, type WorkCategories } from "../work-model";

const system = (id: string, name: string, order: number): WorkStatus => ({ _id: id, name, order, is_system: true, color: `#${order}${order}${order}` });

export const TASK_STATUSES: WorkStatus[] = [
  system("ts-open", "Not Started", 0),
  system("ts-doing", "In Progress", 1),
  { _id: "ts-review", name: "Review", order: 2 },
  system("ts-done", "Completed", 3),
  { _id: "ts-shipped", name: "Shipped", order: 4 },
];
export const SUBTASK_STATUSES: WorkStatus[] = [system("ss-open", "Not Started", 0), system("ss-doing", "In Progress", 1), system("ss-done", "Completed", 2)];
export const MILESTONE_STATUSES: WorkStatus[] = [
  system("ms-up", "Upcoming", 0),
  system("ms-doing", "In Progress", 1),
  system("ms-done", "Completed", 2),
];

export function categoriesOf(task: readonly WorkStatus[] = TASK_STATUSES, subtask: readonly WorkStatus[] = SUBTASK_STATUSES, milestone: readonly WorkStatus[] = MILESTONE_STATUSES): WorkCategories {
  return { task: buildStatusCategoryMap(task), subtask: buildStatusCategoryMap(subtask), milestone: buildStatusCategoryMap(milestone) };
}

export const task = (id: string, fields: Partial<Task> = {}): Task => ({ _id: id, title: id, status_id: "ts-open", status_name: "Not Started", ...fields });
export const subtask = (id: string, taskId: string, fields: Partial<Subtask> = {}): Subtask => ({
  _id: id,
  task_id: taskId,
  title: id,
  status_id: "ss-open",
  status_name: "Not Started",
  ...fields,
});
export const milestone = (id: string, fields: Partial<Milestone> = {}): Milestone => ({ _id: id, title: id, status_id: "ms-up", status_name: "Upcoming", ...fields });

export type Fixture = { tasks?: Task[]; subtasks?: Subtask[]; milestones?: Milestone[] } & Partial<Pick<CascadeInput, "readOnly" | "readOnlyMilestones" | "statuses">>;

export function cascadeInput(fixture: Fixture): CascadeInput {
  const tasks = fixture.tasks ?? [];
  const statuses = fixture.statuses ?? { task: TASK_STATUSES, subtask: SUBTASK_STATUSES, milestone: MILESTONE_STATUSES };
  const tree = buildWorkTree(fixture.milestones ?? [], tasks, fixture.subtasks ?? []);
  return {
    tasks,
    milestones: tree.milestones,
    tasksByMilestone: tree.tasksByMilestone,
    subtasksByTaskId: tree.subtasksByTaskId,
    statuses,
    categories: categoriesOf(statuses.task, statuses.subtask, statuses.milestone),
    readOnly: fixture.readOnly ?? false,
    readOnlyMilestones: fixture.readOnlyMilestones ?? false,
  };
}
