// The figures of the work-item dialog: the estimate and tracked hours it
// shows, and the warnings when an estimate would overrun the project's
// budget for a resource role. Pure.
import type { Subtask, Task } from "../../../api/records/work";
import { entityId } from "../../../api/records/identity";
import { finiteOrZero } from "../../../lib/finite-number";
import { leadingInitials } from "../../../ui/selects/initials";

export type WorkItemType = "task" | "subtask" | "milestone";

export type ShownFigures = { estimate: number; tracked: number; percent: number };

export function shownFigures(input: {
  type: WorkItemType;
  estimatedHours: number;
  ownActualHours: number;
  aggregatedEstimatedHours?: number;
  aggregatedActualHours?: number;
  rollupMinutes: number;
}): ShownFigures {
  const aggregated = finiteOrZero(input.aggregatedEstimatedHours) > 0;
  const estimate = aggregated ? finiteOrZero(input.aggregatedEstimatedHours) : finiteOrZero(input.estimatedHours);
  let tracked: number;
  if (input.type === "milestone") tracked = input.aggregatedActualHours ?? finiteOrZero(input.ownActualHours);
  else if (input.type === "task" && aggregated) tracked = finiteOrZero(input.aggregatedActualHours);
  else tracked = finiteOrZero(input.rollupMinutes) / 60;
  const percent = estimate > 0 ? Math.min(100, Math.round((tracked / estimate) * 100)) : 0;
  return { estimate, tracked, percent };
}

export type ResourceLine = { role?: string; estimated_hours?: number; quantity?: number; hours?: number };
export type PhaseResource = { role?: string; hours?: number; quantity?: number };
export type BudgetPhase = { phase_name?: string; budget_type?: string; resources?: PhaseResource[] };

export type RoleLine = { role: string; estimatedHours: number; quantity: number; hours: number };

// The resource roles the item's budget is counted in, or none when the
// project is not budgeted by resource where the item lies.
export function roleLines(
  structure: string | undefined,
  byResource: readonly ResourceLine[] | undefined,
  byPhase: readonly BudgetPhase[] | undefined,
  phaseName: string | undefined,
): RoleLine[] {
  if (structure === "resource") {
    return (byResource ?? []).map((line) => ({
      role: line.role ?? "",
      estimatedHours: finiteOrZero(line.estimated_hours),
      quantity: finiteOrZero(line.quantity),
      hours: finiteOrZero(line.hours),
    }));
  }
  if (structure === "phased") {
    const phase = (byPhase ?? []).find((p) => p.phase_name === phaseName);
    const resources = phase?.resources ?? [];
    const byRole = phase?.budget_type === "resource" || (!phase?.budget_type && resources.length > 0);
    if (!phase || !byRole) return [];
    return resources.map((r) => ({
      role: r.role ?? "",
      estimatedHours: finiteOrZero(r.hours) * finiteOrZero(r.quantity),
      quantity: finiteOrZero(r.quantity),
      hours: finiteOrZero(r.hours),
    }));
  }
  return [];
}

export type BudgetHint =
  | { kind: "role"; role: string; over: number }
  | { kind: "seat"; role: string; name: string | null; projected: number; over: number; perSeat: number };

type Item = { id: string; resourceRole: string; assigneeId: string; assigneeName: string; estimatedHours: number };

// Estimates of the project's other work in one role: a task with subtasks is
// counted through its subtasks.
function otherEstimates(
  item: Item,
  role: string,
  allTasks: readonly Task[],
  allSubtasks: readonly Subtask[],
  assigneeId: string | null,
): number {
  const parents = new Set(allSubtasks.map((s) => (s.task_id ? String(s.task_id) : "")).filter(Boolean));
  let sum = 0;
  const count = (record: Task | Subtask) => {
    if (entityId(record) === item.id) return;
    if ((record.resource_role ?? "") !== role) return;
    if (assigneeId !== null && String(record.assignee_id ?? "") !== assigneeId) return;
    sum += finiteOrZero(record.estimated_hours);
  };
  for (const task of allTasks) if (!parents.has(entityId(task))) count(task);
  allSubtasks.forEach(count);
  return sum;
}

export function budgetHints(
  item: Item,
  lines: readonly RoleLine[],
  allTasks: readonly Task[],
  allSubtasks: readonly Subtask[],
): BudgetHint[] {
  const line = lines.find((l) => l.role === item.resourceRole);
  if (!item.resourceRole || !line || !(item.estimatedHours > 0)) return [];
  const hints: BudgetHint[] = [];
  const total = otherEstimates(item, line.role, allTasks, allSubtasks, null) + item.estimatedHours;
  if (total > line.estimatedHours) hints.push({ kind: "role", role: line.role, over: total - line.estimatedHours });
  const perSeat = line.hours > 0 ? line.hours : line.estimatedHours / Math.max(1, line.quantity);
  if (perSeat > 0 && item.assigneeId) {
    const projected = otherEstimates(item, line.role, allTasks, allSubtasks, item.assigneeId) + item.estimatedHours;
    if (projected > perSeat) {
      hints.push({
        kind: "seat",
        role: line.role,
        name: item.assigneeName || null,
        projected,
        over: projected - perSeat,
        perSeat,
      });
    }
  }
  return hints;
}

// Initials of a name: the first letters of its first two words, or the
// fallback for a name without any.
export function initialsOf(name: string | null | undefined, fallback = "?"): string {
  return leadingInitials(name ?? "") || fallback;
}
