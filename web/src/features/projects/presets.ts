// Project presets: ready-made plans whose timing is kept as fractions of a
// project's window, and the functions that lay them onto real dates and take
// a planned structure back into fractions.
//
// Dates are `yyyy-MM-dd` texts read as midnight UTC of that day and counted
// as day numbers, so every answer is the same in every time zone. Pure.
import type { PresetMilestone, PresetTask, ProjectPreset, TaskPriority } from "../../api/records/work";
import { dayNumberOf } from "../../lib/calendar-days";
import { dayText } from "../../lib/timeline/timeline-geometry";

export type { PresetMilestone, PresetTask, ProjectPreset } from "../../api/records/work";

export const PRESET_CATEGORIES = ["software", "design", "marketing", "business", "operations"] as const;
export type PresetCategory = (typeof PRESET_CATEGORIES)[number];

export const PRESET_CATEGORY_LABELS: Readonly<Record<PresetCategory, { key: string; defaultValue: string }>> = {
  software: { key: "projects:presetCategorySoftware", defaultValue: "Software" },
  design: { key: "projects:presetCategoryDesign", defaultValue: "Design" },
  marketing: { key: "projects:presetCategoryMarketing", defaultValue: "Marketing" },
  business: { key: "projects:presetCategoryBusiness", defaultValue: "Business" },
  operations: { key: "projects:presetCategoryOperations", defaultValue: "Operations" },
};

export function isPresetCategory(value: unknown): value is PresetCategory {
  return typeof value === "string" && (PRESET_CATEGORIES as readonly string[]).includes(value);
}

// A milestone and a task as the creation wizard holds them: dated, with
// local ids that never leave the wizard.
export type WizardMilestone = {
  id: string;
  title: string;
  start_date: string;
  due_date: string;
  description: string;
  budget: number;
};

export type WizardTask = {
  id: string;
  title: string;
  description: string;
  priority: TaskPriority;
  estimated_hours: number;
  start_date: string;
  due_date: string;
};

export type DateWindow = { start: string; end: string };
export type DatedItem = { start_date: string; due_date: string };

type DayWindow = { from: number; to: number };

// Start and end both readable, end not before start.
function dayWindow(start: string | null | undefined, end: string | null | undefined): DayWindow | null {
  const from = dayNumberOf(start);
  const to = dayNumberOf(end);
  if (from === null || to === null || to < from) return null;
  return { from, to };
}

export function clampFraction(value: unknown): number {
  if (typeof value !== "number" || !Number.isFinite(value)) return 0;
  return Math.min(1, Math.max(0, value));
}

// The date at a fraction of a window; a partial day is cut off. The small
// allowance keeps a product such as 30 × 0.7, which binary fractions put a
// hair under 21, on the day it names.
function dateAt(window: DayWindow | null, fraction: number): string {
  if (!window) return "";
  const days = Math.floor((window.to - window.from) * clampFraction(fraction) + 1e-9);
  return dayText(window.from + days);
}

function fractionOf(window: DayWindow, day: number): number {
  return clampFraction((day - window.from) / (window.to - window.from));
}

export function presetTaskCount(preset: Pick<ProjectPreset, "milestones">): number {
  return (preset.milestones ?? []).reduce((sum, m) => sum + (m.tasks?.length ?? 0), 0);
}

// The plan's usual length in weeks, as a preset card shows it.
export function presetDurationWeeks(days: number): number {
  return Math.max(1, Math.round(days / 7));
}

export function presetEndDate(preset: Pick<ProjectPreset, "nominal_duration_days"> | null | undefined, start: string): string {
  const days = preset?.nominal_duration_days;
  if (!start || typeof days !== "number" || !Number.isFinite(days) || days < 1) return "";
  const from = dayNumberOf(start);
  if (from === null) return "";
  return dayText(from + Math.round(days) - 1);
}

export function nominalDurationDays(start: string, end: string): number | undefined {
  const window = dayWindow(start, end);
  if (!window) return undefined;
  return Math.max(1, window.to - window.from + 1);
}

function isPlaced(task: PresetTask): boolean {
  return task.start_pct != null || task.end_pct != null;
}

function hoursOf(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) ? value : 0;
}

export type PlacedPreset = { milestones: WizardMilestone[]; tasksByMilestone: Record<string, WizardTask[]> };

// Unplaced tasks follow one another through their milestone, each lasting in
// proportion to its hours (in equal parts when no task has hours).
export function placePresetOnWindow(preset: Pick<ProjectPreset, "milestones">, start: string, end: string, newId: () => string): PlacedPreset {
  const window = dayWindow(start, end);
  const milestones: WizardMilestone[] = [];
  const tasksByMilestone: Record<string, WizardTask[]> = {};
  for (const source of preset.milestones ?? []) {
    const from = clampFraction(source.start_pct);
    const to = clampFraction(source.end_pct);
    const milestone: WizardMilestone = {
      id: newId(),
      title: source.title ?? "",
      start_date: dateAt(window, from),
      due_date: dateAt(window, to),
      description: source.description ?? "",
      budget: 0,
    };
    milestones.push(milestone);
    const tasks = source.tasks ?? [];
    const width = Math.max(0, to - from);
    const unplaced = tasks.filter((task) => !isPlaced(task));
    const totalHours = unplaced.reduce((sum, task) => sum + hoursOf(task.estimated_hours), 0);
    const shareOf = (task: PresetTask) => (totalHours > 0 ? hoursOf(task.estimated_hours) / totalHours : 1 / unplaced.length);
    let cursor = from;
    tasksByMilestone[milestone.id] = tasks.map((task) => {
      let taskFrom: number;
      let taskTo: number;
      if (isPlaced(task)) {
        taskFrom = task.start_pct ?? from;
        taskTo = task.end_pct ?? to;
      } else {
        taskFrom = cursor;
        cursor = Math.min(to, cursor + width * shareOf(task));
        taskTo = cursor;
      }
      return {
        id: newId(),
        title: task.title ?? "",
        description: task.description ?? "",
        priority: task.priority ?? "medium",
        estimated_hours: hoursOf(task.estimated_hours),
        start_date: dateAt(window, taskFrom),
        due_date: dateAt(window, taskTo),
      };
    });
  }
  return { milestones, tasksByMilestone };
}

const hasTitle = (item: { title?: string }) => (item.title ?? "").trim() !== "";

function presetTaskOf(task: WizardTask): PresetTask {
  const description = (task.description ?? "").trim();
  return {
    title: task.title.trim(),
    ...(description ? { description } : {}),
    priority: task.priority,
    estimated_hours: hoursOf(task.estimated_hours),
  };
}

// Task dates are not kept: a preset's tasks are laid out again by their hours
// wherever it is used.
export function presetFromStructure(
  milestones: readonly WizardMilestone[],
  tasksByMilestone: Readonly<Record<string, readonly WizardTask[] | undefined>>,
  start: string,
  end: string,
  furtherTasks: readonly WizardTask[] = [],
): PresetMilestone[] {
  const titled = milestones.filter(hasTitle);
  const count = Math.max(1, titled.length);
  const found = dayWindow(start, end);
  const window = found && found.to > found.from ? found : null;
  const fraction = (date: string, fallback: number) => {
    if (!window) return fallback;
    const day = dayNumberOf(date);
    return day === null ? fallback : fractionOf(window, day);
  };
  return titled.map((milestone, index) => {
    const startPct = fraction(milestone.start_date, index / count);
    const endPct = Math.max(startPct, fraction(milestone.due_date, (index + 1) / count));
    const own = tasksByMilestone[milestone.id] ?? [];
    const tasks = index === 0 ? [...own, ...furtherTasks] : own;
    const description = (milestone.description ?? "").trim();
    return {
      title: milestone.title.trim(),
      ...(description ? { description } : {}),
      start_pct: startPct,
      end_pct: endPct,
      tasks: tasks.filter(hasTitle).map(presetTaskOf),
    };
  });
}

// Moves every date in proportion from the old window to the new one. Empty
// or unreadable dates, and everything when a window cannot be used, stay.
export function remapDatesToWindow<T extends DatedItem>(items: readonly T[], oldWindow: DateWindow, newWindow: DateWindow): T[] {
  const from = dayWindow(oldWindow.start, oldWindow.end);
  const to = dayWindow(newWindow.start, newWindow.end);
  if (!from || !to || from.to === from.from) return [...items];
  const move = (date: string) => {
    const day = dayNumberOf(date);
    return day === null ? date : dateAt(to, fractionOf(from, day));
  };
  return items.map((item) => ({ ...item, start_date: move(item.start_date), due_date: move(item.due_date) }));
}

// Every calendar hour between the dates, both days included.
export function milestoneCapacityHours(start: string, due: string): number | null {
  const window = dayWindow(start, due);
  if (!window) return null;
  return (window.to - window.from + 1) * 24;
}

export type MilestoneCapacity = { hours: number; capacity: number | null; over: boolean };

export function milestoneCapacity(milestone: DatedItem, tasks: readonly Pick<WizardTask, "estimated_hours">[]): MilestoneCapacity {
  const hours = tasks.reduce((sum, task) => sum + hoursOf(task.estimated_hours), 0);
  const capacity = milestoneCapacityHours(milestone.start_date, milestone.due_date);
  return { hours, capacity, over: capacity !== null && hours > capacity };
}
