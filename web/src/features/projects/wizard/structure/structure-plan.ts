// The milestones and tasks a new project starts with: built from the phases
// of a phased budget, from the chosen preset or from three default
// milestones; moved along when the project's dates change; rebuilt when the
// phases change; edited on the Structure step; checked on "Next"; and turned
// into the `milestones` and `unassigned_tasks` of the create request.
// Dates are `yyyy-MM-dd` texts counted as calendar days. Pure.
import { dayNumberOf } from "../../../../lib/calendar-days";
import {
  milestoneCapacity,
  placePresetOnWindow,
  remapDatesToWindow,
  type WizardMilestone,
  type WizardTask,
} from "../../presets";
import { addDays, inputNumber, phaseCost, type NewId } from "../../wizard-budget";
import { UNASSIGNED_BUCKET, type StructureTasks, type WizardPhase, type WizardState } from "../wizard-state";

export type StructureRights = { canCreateMilestones: boolean; canCreateTasks: boolean };
export type DefaultMilestoneNames = { kickoff: string; development: string; delivery: string };

type StructureFields = Pick<
  WizardState,
  "milestones" | "structureTasks" | "structurePopulated" | "structureWindow" | "structurePhaseSig"
>;

const isBlank = (text: string | null | undefined) => (text ?? "").trim() === "";

export function phaseSignature(phases: readonly Pick<WizardPhase, "name" | "start_date" | "end_date">[]): string {
  return phases
    .filter((phase) => !isBlank(phase.name))
    .map((phase) => [phase.name.trim(), phase.start_date, phase.end_date].join("|"))
    .join("~");
}

export function newStructureMilestone(newId: NewId, fields: Partial<Omit<WizardMilestone, "id">> = {}): WizardMilestone {
  return { id: newId(), title: "", start_date: "", due_date: "", description: "", budget: 0, ...fields };
}

export function newStructureTask(newId: NewId): WizardTask {
  return { id: newId(), title: "", description: "", priority: "medium", estimated_hours: 0, start_date: "", due_date: "" };
}

// Three milestones over the project's dates. A span under three days
// cannot hold three milestones that run forwards, so it gets one per day,
// Delivery always last.
export function defaultMilestones(start: string, end: string, names: DefaultMilestoneNames, newId: NewId): WizardMilestone[] {
  const from = dayNumberOf(start);
  const to = dayNumberOf(end);
  if (from === null || to === null || to < from) return [newStructureMilestone(newId)];
  const days = to - from;
  const milestone = (title: string, startDate: string, dueDate: string) =>
    newStructureMilestone(newId, { title, start_date: startDate, due_date: dueDate });
  if (days === 0) return [milestone(names.delivery, start, end)];
  if (days === 1) return [milestone(names.kickoff, start, start), milestone(names.delivery, end, end)];
  const kickoffEnd = addDays(start, Math.floor(0.1 * days));
  const developmentEnd = addDays(start, Math.floor(0.5 * days));
  return [
    milestone(names.kickoff, start, kickoffEnd),
    milestone(names.development, addDays(kickoffEnd, 1), developmentEnd),
    milestone(names.delivery, addDays(developmentEnd, 1), end),
  ];
}

function presetTasksUnassigned(state: Pick<WizardState, "preset" | "start_date" | "end_date">, newId: NewId): StructureTasks {
  if (!state.preset) return {};
  const placed = placePresetOnWindow(state.preset, state.start_date, state.end_date, newId);
  const tasks = placed.milestones.flatMap((milestone) => placed.tasksByMilestone[milestone.id] ?? []);
  return { [UNASSIGNED_BUCKET]: tasks };
}

// The structure as the Structure step first shows it, from the first source
// that applies: the phases, no milestones at all, the preset, the defaults.
export function buildStructure(
  state: Pick<WizardState, "budget_type" | "phases" | "preset" | "start_date" | "end_date" | "structurePhaseSig">,
  rights: StructureRights,
  names: DefaultMilestoneNames,
  newId: NewId,
): StructureFields {
  const window = { start: state.start_date, end: state.end_date };
  const built = (milestones: WizardMilestone[], structureTasks: StructureTasks, structurePhaseSig = state.structurePhaseSig) => ({
    milestones,
    structureTasks,
    structurePopulated: true,
    structureWindow: window,
    structurePhaseSig,
  });
  if (state.budget_type === "phased") {
    const milestones = state.phases
      .filter((phase) => !isBlank(phase.name))
      .map((phase) =>
        newStructureMilestone(newId, {
          title: phase.name,
          start_date: phase.start_date,
          due_date: phase.end_date,
          budget: phaseCost(phase),
        }),
      );
    return built(milestones, presetTasksUnassigned(state, newId), phaseSignature(state.phases));
  }
  if (!rights.canCreateMilestones) return built([], presetTasksUnassigned(state, newId));
  if (state.preset) {
    const placed = placePresetOnWindow(state.preset, state.start_date, state.end_date, newId);
    if (placed.milestones.length > 0) return built(placed.milestones, placed.tasksByMilestone);
  }
  return built(defaultMilestones(state.start_date, state.end_date, names, newId), {});
}

// What the wizard changes in the structure after the project's dates or the
// phases changed, on whatever step: the dates move with the window, and
// other phases mark the structure for a rebuild. null when nothing is due.
export function structureFollowUp(
  state: Pick<
    WizardState,
    "budget_type" | "phases" | "start_date" | "end_date" | "milestones" | "structureTasks" | "structurePopulated" | "structureWindow" | "structurePhaseSig"
  >,
): Partial<StructureFields> | null {
  if (!state.structurePopulated || !state.structureWindow) return null;
  const patch: Partial<StructureFields> = {};
  const old = state.structureWindow;
  const now = { start: state.start_date, end: state.end_date };
  if (old.start !== now.start || old.end !== now.end) {
    patch.milestones = remapDatesToWindow(state.milestones, old, now);
    patch.structureTasks = Object.fromEntries(
      Object.entries(state.structureTasks).map(([key, tasks]) => [key, remapDatesToWindow(tasks, old, now)]),
    );
    patch.structureWindow = now;
  }
  if (state.budget_type === "phased") {
    const signature = phaseSignature(state.phases);
    if (signature !== state.structurePhaseSig) {
      patch.structurePopulated = false;
      patch.structurePhaseSig = signature;
    }
  }
  return Object.keys(patch).length > 0 ? patch : null;
}

// Edits of the Structure step.

export type MilestoneField = "title" | "start_date" | "due_date" | "description";
export type TaskField = "title" | "priority" | "estimated_hours" | "description" | "start_date" | "due_date";

export function updateMilestone(milestones: readonly WizardMilestone[], id: string, field: MilestoneField, value: string): WizardMilestone[] {
  return milestones.map((milestone) => (milestone.id === id ? { ...milestone, [field]: value } : milestone));
}

// A milestone leaves with its tasks; they would otherwise be sent as tasks
// without a milestone.
export function removeMilestone(
  state: Pick<WizardState, "milestones" | "structureTasks">,
  id: string,
): Pick<WizardState, "milestones" | "structureTasks"> {
  const structureTasks = { ...state.structureTasks };
  delete structureTasks[id];
  return { milestones: state.milestones.filter((milestone) => milestone.id !== id), structureTasks };
}

export function addTask(tasks: StructureTasks, key: string, newId: NewId): StructureTasks {
  return { ...tasks, [key]: [...(tasks[key] ?? []), newStructureTask(newId)] };
}

export function updateTask(tasks: StructureTasks, key: string, id: string, field: TaskField, value: unknown): StructureTasks {
  const list = tasks[key];
  if (!list) return tasks;
  const read = field === "estimated_hours" ? Math.max(0, inputNumber(value)) : value;
  return { ...tasks, [key]: list.map((task) => (task.id === id ? { ...task, [field]: read } : task)) };
}

export function removeTask(tasks: StructureTasks, key: string, id: string): StructureTasks {
  const list = tasks[key];
  if (!list) return tasks;
  return { ...tasks, [key]: list.filter((task) => task.id !== id) };
}

export type StructureProblem =
  | { kind: "milestonesRequired" }
  | { kind: "overCapacity"; milestone: WizardMilestone; hours: number; capacity: number };

// The check of the Structure step on "Next", first problem only.
export function structureProblem(
  state: Pick<WizardState, "project_type" | "milestones" | "structureTasks">,
  rights: StructureRights,
): StructureProblem | null {
  if (state.project_type === "client" && rights.canCreateMilestones && !state.milestones.some((m) => !isBlank(m.title))) {
    return { kind: "milestonesRequired" };
  }
  if (!rights.canCreateTasks) return null;
  for (const milestone of state.milestones) {
    const load = milestoneCapacity(milestone, state.structureTasks[milestone.id] ?? []);
    if (load.over && load.capacity !== null) return { kind: "overCapacity", milestone, hours: load.hours, capacity: load.capacity };
  }
  return null;
}

export type StructureTaskItem = {
  title: string;
  description?: string;
  priority: WizardTask["priority"];
  estimated_hours?: number;
  start_date?: string;
  due_date?: string;
  order: number;
};

export type StructureMilestoneItem = {
  title: string;
  description?: string;
  start_date?: string;
  due_date?: string;
  budget?: number;
  order: number;
  tasks?: StructureTaskItem[];
};

function taskItems(tasks: readonly WizardTask[]): StructureTaskItem[] {
  return tasks
    .filter((task) => !isBlank(task.title))
    .map((task, index) => {
      const description = (task.description ?? "").trim();
      const hours = inputNumber(task.estimated_hours);
      return {
        title: task.title.trim(),
        ...(description ? { description } : {}),
        priority: task.priority,
        ...(hours !== 0 ? { estimated_hours: hours } : {}),
        ...(task.start_date ? { start_date: task.start_date } : {}),
        ...(task.due_date ? { due_date: task.due_date } : {}),
        order: index + 1,
      };
    });
}

// The structure as the create request carries it. Tasks of lists whose
// milestone is not sent (an untitled milestone, or every milestone when the
// user may not build them) go without a milestone.
export function structureRequest(
  state: Pick<WizardState, "milestones" | "structureTasks">,
  rights: StructureRights,
): { milestones: StructureMilestoneItem[]; unassigned_tasks: StructureTaskItem[] } {
  const sent = rights.canCreateMilestones ? state.milestones.filter((m) => !isBlank(m.title)) : [];
  const milestones = sent.map((milestone, index) => ({
    title: milestone.title.trim(),
    ...(milestone.description ? { description: milestone.description } : {}),
    ...(milestone.start_date ? { start_date: milestone.start_date } : {}),
    ...(milestone.due_date ? { due_date: milestone.due_date } : {}),
    ...(inputNumber(milestone.budget) !== 0 ? { budget: milestone.budget } : {}),
    order: index + 1,
    ...(rights.canCreateTasks ? { tasks: taskItems(state.structureTasks[milestone.id] ?? []) } : {}),
  }));
  if (!rights.canCreateTasks) return { milestones, unassigned_tasks: [] };
  const sentIds = new Set(sent.map((milestone) => milestone.id));
  const loose = Object.entries(state.structureTasks)
    .filter(([key]) => key === UNASSIGNED_BUCKET || !sentIds.has(key))
    .flatMap(([, tasks]) => tasks);
  return { milestones, unassigned_tasks: taskItems(loose) };
}
