// The rules of adding a preset's milestones and tasks to an existing
// project: the date window the preset is laid out on, when the user may go
// on to the review, the preset categories offered, and the request body
// built from the reviewed rows. Dates are `yyyy-MM-dd` texts. Pure.
import { entityId } from "../../../api/records/identity";
import type { ProjectPreset } from "../../../api/records/work";
import { milestoneCapacity, presetEndDate, type WizardMilestone, type WizardTask } from "../presets";

export type TemplateProject = {
  projectId: string;
  projectStartDate?: string;
  projectEndDate?: string;
  canSetWindow: boolean;
};

export type TemplateWindow = { start: string; end: string };

export type ReviewMilestone = Pick<WizardMilestone, "id" | "title" | "start_date" | "due_date" | "description">;
export type ReviewTask = WizardTask;
export type ReviewRows = { milestones: ReviewMilestone[]; tasksByMilestone: Record<string, ReviewTask[]> };

export const hasWindow = (p: TemplateProject) => Boolean(p.projectStartDate) && Boolean(p.projectEndDate);

// The project's own dates; a user who may set them starts from today.
export function openingWindow(p: TemplateProject, todayUtc: string): TemplateWindow {
  return { start: p.projectStartDate || (p.canSetWindow ? todayUtc : ""), end: p.projectEndDate || "" };
}

// Choosing a preset for a project without an end fills the end in from the
// preset's usual length, when the user may set it.
export function windowAfterChoosing(p: TemplateProject, window: TemplateWindow, preset: ProjectPreset): TemplateWindow {
  if (hasWindow(p) || !p.canSetWindow || !window.start || p.projectEndDate) return window;
  const end = presetEndDate(preset, window.start);
  return end ? { ...window, end } : window;
}

export function mayContinue(p: TemplateProject, window: TemplateWindow, chosen: ProjectPreset | null): boolean {
  if (!chosen) return false;
  if (!hasWindow(p) && p.canSetWindow) return Boolean(window.start) && Boolean(window.end);
  return true;
}

// The categories the presets carry, in the order they first appear; none
// are offered when there is only one.
export function presetCategories(presets: readonly ProjectPreset[]): string[] {
  const seen: string[] = [];
  for (const preset of presets) {
    const category = typeof preset.category === "string" ? preset.category : "";
    if (category && !seen.includes(category)) seen.push(category);
  }
  return seen.length > 1 ? seen : [];
}

export function reviewCounts(rows: ReviewRows): { milestones: number; tasks: number } {
  return { milestones: rows.milestones.length, tasks: rows.milestones.reduce((sum, m) => sum + (rows.tasksByMilestone[m.id]?.length ?? 0), 0) };
}

export function overCapacityCount(rows: ReviewRows): number {
  return rows.milestones.filter((m) => milestoneCapacity(m, rows.tasksByMilestone[m.id] ?? []).over).length;
}

type Body = Record<string, unknown>;

const withText = (body: Body, field: string, value: string | undefined) => {
  if (value) body[field] = value;
};

function taskBody(task: ReviewTask): Body {
  const body: Body = { title: task.title };
  withText(body, "description", task.description);
  withText(body, "priority", task.priority);
  if (Number.isFinite(task.estimated_hours) && task.estimated_hours !== 0) body.estimated_hours = task.estimated_hours;
  withText(body, "start_date", task.start_date);
  withText(body, "due_date", task.due_date);
  return body;
}

// Project dates go along only where the project has none and the user may
// set them.
export function applyBody(p: TemplateProject, preset: ProjectPreset | null, window: TemplateWindow, rows: ReviewRows): Body {
  const body: Body = { project_id: p.projectId };
  if (preset) {
    body.preset_id = entityId(preset);
    body.preset_name = preset.name;
  }
  if (p.canSetWindow && !p.projectStartDate && window.start) body.start_date = window.start;
  if (p.canSetWindow && !p.projectEndDate && window.end) body.end_date = window.end;
  body.milestones = rows.milestones.map((milestone) => {
    const out: Body = { title: milestone.title };
    withText(out, "description", milestone.description);
    withText(out, "start_date", milestone.start_date);
    withText(out, "due_date", milestone.due_date);
    const tasks = rows.tasksByMilestone[milestone.id] ?? [];
    if (tasks.length > 0) out.tasks = tasks.map(taskBody);
    return out;
  });
  return body;
}
