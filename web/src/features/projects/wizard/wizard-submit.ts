// What the creation wizard sends: the project record built from the state,
// the proposal's first status, and the one create request around them. The
// budget fields and the structure's milestones and tasks are built by their
// own steps' rules and handed in. Pure.
import { entityId } from "../../../api/records/identity";
import type { WorkStatus } from "../../../api/records/work";
import { parseDeclaredList } from "../../../native/detection";
import { wizardRecordId } from "./wizard-basics";
import type { WizardMilestone, WizardState } from "./wizard-state";

// A proposal with a titled milestone has its plan laid out and can go to the
// client as a budget; without one it first needs its structure. The status
// sent and the What's Next text both come from here, so they always agree.
export type InitialProposalStatus = {
  name: "Budget Proposed" | "Structure Proposed";
  whatsNext: { key: string; defaultValue: string };
};

const BUDGET_PROPOSED: InitialProposalStatus = {
  name: "Budget Proposed",
  whatsNext: {
    key: "projects:wizardWhatsNextProposalBudget",
    defaultValue: "This proposal has milestones and budget defined. It will start as \"Budget Proposed\" — ready for client review on their portal.",
  },
};

const STRUCTURE_PROPOSED: InitialProposalStatus = {
  name: "Structure Proposed",
  whatsNext: {
    key: "projects:wizardWhatsNextProposalStructure",
    defaultValue: "This proposal will start as \"Structure Proposed\". Add milestones later before sending to the client for review.",
  },
};

export function initialProposalStatus(milestones: readonly Pick<WizardMilestone, "title">[]): InitialProposalStatus {
  return milestones.some((m) => m.title.trim() !== "") ? BUDGET_PROPOSED : STRUCTURE_PROPOSED;
}

export function initialProposalStatusId(milestones: readonly Pick<WizardMilestone, "title">[], proposalStatuses: readonly WorkStatus[]): string | undefined {
  const wanted = initialProposalStatus(milestones).name.toLowerCase();
  const status = proposalStatuses.find((s) => (s.name ?? "").trim().toLowerCase() === wanted);
  return status ? wizardRecordId(status) || undefined : undefined;
}

export type DeclaredPlaces = { domains: string[]; keywords: string[]; apps: string[] };

export function declaredPlacesOf(state: Pick<WizardState, "declared_domains" | "declared_apps" | "declared_keywords">): DeclaredPlaces {
  return {
    domains: parseDeclaredList(state.declared_domains),
    keywords: parseDeclaredList(state.declared_keywords),
    apps: parseDeclaredList(state.declared_apps),
  };
}

const OPTIONAL_FIELDS = ["code", "description", "client_id", "department_id", "manager_id", "start_date", "end_date"] as const;

export type WizardProjectBody = Record<string, unknown> & { name: string };

export function wizardProjectBody(
  state: WizardState,
  extra: { budgetFields: Record<string, unknown> | null; proposalStatuses: readonly WorkStatus[] },
): WizardProjectBody {
  const project: WizardProjectBody = { name: state.name.trim(), project_type: state.project_type, priority: state.priority };
  for (const field of OPTIONAL_FIELDS) {
    const value = state[field];
    if (typeof value === "string" && value.trim() !== "") project[field] = value;
  }
  if (state.ai_allowed !== null) project.ai_allowed = state.ai_allowed;
  const places = declaredPlacesOf(state);
  if (places.domains.length + places.keywords.length + places.apps.length > 0) project.attribution = places;
  if (state.project_type !== "internal" && state.budget_type && extra.budgetFields) Object.assign(project, extra.budgetFields);
  if (state.project_type === "proposal") {
    const statusId = initialProposalStatusId(state.milestones, extra.proposalStatuses);
    if (statusId) project.status_id = statusId;
  }
  return project;
}

export type InstantiateBody = {
  project: WizardProjectBody;
  preset_id?: string;
  preset_name?: string;
  milestones?: unknown[];
  unassigned_tasks?: unknown[];
};

export function instantiateBody(
  state: WizardState,
  project: WizardProjectBody,
  structure: { milestones: readonly unknown[]; unassigned_tasks: readonly unknown[] },
): InstantiateBody {
  const body: InstantiateBody = { project };
  if (state.preset) {
    body.preset_id = entityId(state.preset);
    body.preset_name = state.preset.name ?? "";
  }
  if (structure.milestones.length > 0) body.milestones = [...structure.milestones];
  if (structure.unassigned_tasks.length > 0) body.unassigned_tasks = [...structure.unassigned_tasks];
  return body;
}

// The created project's id: the reply's `project` by its `id`, else `_id`.
export function createdProjectId(reply: unknown): string {
  const project = reply && typeof reply === "object" ? (reply as { project?: unknown }).project : undefined;
  return project && typeof project === "object" ? wizardRecordId(project as { id?: unknown; _id?: unknown }) : "";
}
