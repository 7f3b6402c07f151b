// Figures of a project as the dashboard's project lists show them: the
// budget (a plain number, or the estimated cost of the overall part), the
// progress and its colour band. Pure.
import type { Project } from "../../api/records/work";

export function projectBudget(project: Project): number | null {
  const budget = project.budget;
  if (typeof budget === "number") return Number.isFinite(budget) ? budget : null;
  if (budget && typeof budget === "object") {
    const overall = (budget as { overall?: { estimated_cost?: unknown } }).overall;
    const cost = overall?.estimated_cost;
    if (typeof cost === "number" && Number.isFinite(cost)) return cost;
  }
  return null;
}

export type ProgressTone = "productive" | "idle" | "break";

export function progressTone(percent: number): ProgressTone {
  if (percent >= 80) return "productive";
  if (percent >= 40) return "idle";
  return "break";
}

const finiteOr0 = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

export function projectProgress(project: Project): number {
  return Math.min(100, Math.max(0, finiteOr0(project.progress_percentage)));
}

// A project with no tasks and no progress has nothing to draw a bar for.
export function hasNoTasks(project: Project): boolean {
  return finiteOr0(project.task_count) === 0 && projectProgress(project) === 0;
}
