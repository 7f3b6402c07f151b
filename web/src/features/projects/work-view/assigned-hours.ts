// Hours already given to one person in one resource role on a project: the
// estimates of the work items carrying that assignee and role. A task that
// has subtasks is counted through them, so its own estimate never adds to
// theirs. Pure.
export type RoleWorkItem = {
  id?: string;
  _id?: string;
  task_id?: string | null;
  resource_role?: string | null;
  assignee_id?: string | null;
  estimated_hours?: number | null;
};

const idOf = (item: RoleWorkItem) => String(item._id ?? item.id ?? "");

const hoursOf = (item: RoleWorkItem) => {
  const value = Number(item.estimated_hours);
  return Number.isFinite(value) ? value : 0;
};

export function assignedHoursForRole(
  assignee: string | null | undefined,
  role: string | null | undefined,
  tasks: readonly RoleWorkItem[],
  subtasks: readonly RoleWorkItem[],
  excludedId?: string | null,
): number {
  if (!assignee || !role) return 0;
  const excluded = excludedId ? String(excludedId) : "";
  const carries = (item: RoleWorkItem) =>
    String(item.assignee_id ?? "") === String(assignee) && (item.resource_role ?? "") === role && (!excluded || idOf(item) !== excluded);
  const parents = new Set(subtasks.map((s) => String(s.task_id ?? "")).filter(Boolean));
  let sum = 0;
  for (const task of tasks) if (!parents.has(idOf(task)) && carries(task)) sum += hoursOf(task);
  for (const subtask of subtasks) if (carries(subtask)) sum += hoursOf(subtask);
  return sum;
}

// Hours of one seat of a resource line: its own hours per seat when it has
// them, else its estimate shared out over its seats.
export function hoursPerUnit(line: { estimated_hours?: number | null; quantity?: number | null; hours?: number | null }): number {
  const hours = Number(line.hours);
  if (Number.isFinite(hours) && hours > 0) return hours;
  const estimate = Number(line.estimated_hours);
  const quantity = Number(line.quantity ?? 1);
  return (Number.isFinite(estimate) ? estimate : 0) / Math.max(1, Number.isFinite(quantity) ? quantity : 1);
}
