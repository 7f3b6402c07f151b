// The proposal pipeline: the proposal statuses, the moves allowed between
// them, the main line that progress badges draw, the built-in list shown when
// the service has none, and the small classifiers the projects pages share.
// Pure.
import type { Project, WorkStatus } from "../../api/records/work";
import { dateInZone } from "../../timer/time-zone";
import { dayNumberOf } from "../../lib/calendar-days";

export const PROPOSAL_CATEGORY = "proposal";

export const PROPOSAL_TRANSITIONS: Readonly<Record<string, readonly string[]>> = {
  "Proposal Submitted": ["Under Review"],
  "Under Review": ["Structure Proposed", "Budget Proposed", "Revisions Requested", "Client Rejected"],
  "Structure Proposed": ["Structure Approved", "Revisions Requested", "Client Rejected"],
  "Structure Approved": ["Budget Proposed", "Revisions Requested", "Client Rejected"],
  "Budget Proposed": ["Client Approved", "Client Rejected", "Revisions Requested"],
  "Client Approved": [],
  "Client Rejected": ["Revisions Requested"],
  "Revisions Requested": ["Under Review"],
};

export const PROPOSAL_PIPELINE: readonly string[] = [
  "Proposal Submitted",
  "Under Review",
  "Structure Proposed",
  "Structure Approved",
  "Budget Proposed",
  "Client Approved",
];

// The client's own decisions: recording one for them needs a confirmation.
export const CLIENT_DECISION_STATUSES: readonly string[] = [
  "Structure Approved",
  "Client Approved",
  "Client Rejected",
  "Revisions Requested",
];

// The moves allowed from a status; a status the table does not know (one a
// company added) allows none. Own keys only, so "constructor" and the like
// never read as a status.
export function proposalTargets(from: string | null | undefined): readonly string[] {
  if (!from || !Object.prototype.hasOwnProperty.call(PROPOSAL_TRANSITIONS, from)) return [];
  return PROPOSAL_TRANSITIONS[from] ?? [];
}

export function canMoveProposal(from: string | null | undefined, to: string | null | undefined): boolean {
  return Boolean(to) && proposalTargets(from).includes(to as string);
}

export function isClientDecision(status: string | null | undefined): boolean {
  return Boolean(status) && CLIENT_DECISION_STATUSES.includes(status as string);
}

const STAMP = "2025-01-01T00:00:00Z";
const BUILT_IN: ReadonlyArray<[id: string, name: string, color: string, icon: string, key: string, english: string]> = [
  ["pp-1", "Proposal Submitted", "#78909C", "send", "descProposalSubmitted", "Proposal has been submitted to the client"],
  ["pp-2", "Under Review", "#42A5F5", "eye", "descUnderReview", "Client is reviewing the proposal"],
  ["pp-3", "Structure Proposed", "#AB47BC", "git-branch", "descStructureProposed", "Project structure has been proposed"],
  ["pp-8", "Structure Approved", "#26A69A", "check", "descStructureApproved", "Client approved the proposed structure"],
  ["pp-4", "Budget Proposed", "#FFA726", "dollar-sign", "descBudgetProposed", "Budget has been proposed"],
  ["pp-5", "Client Approved", "#66BB6A", "check", "descClientApproved", "Client has approved the proposal"],
  ["pp-6", "Client Rejected", "#EF5350", "x", "descClientRejected", "Client has rejected the proposal"],
  ["pp-7", "Revisions Requested", "#FFCA28", "edit", "descRevisionsRequested", "Client has requested changes to the proposal"],
];

export type DefaultProposalStatus = WorkStatus & {
  id: string;
  name: string;
  order: number;
  // Translation key of the description, with its English text beside it.
  description_key: string;
  created_at: string;
  updated_at: string;
};

// Display data only: these colours lie outside the palette and none of it is
// ever sent to the service.
export const DEFAULT_PROPOSAL_STATUSES: readonly DefaultProposalStatus[] = BUILT_IN.map(
  ([id, name, color, icon, key, english], order) => ({
    id,
    _id: id,
    tenant_id: "t1",
    name,
    color,
    icon,
    description: english,
    description_key: `projects:projectConstants.${key}`,
    order,
    is_system: true,
    category: PROPOSAL_CATEGORY,
    is_default: order === 0,
    is_closed: name === "Client Rejected",
    created_at: STAMP,
    updated_at: STAMP,
  }),
);

// The service's proposal statuses, or the built-in list when it has none.
export function proposalStatusesOrDefault(statuses: readonly WorkStatus[] | null | undefined): readonly WorkStatus[] {
  const proposals = (statuses ?? []).filter((s) => s.category === PROPOSAL_CATEGORY);
  return proposals.length > 0 ? proposals : DEFAULT_PROPOSAL_STATUSES;
}

type Classified = Pick<Project, "project_type" | "status_details" | "end_date" | "completed_at">;

export type ProjectGroup = "proposals" | "internal" | "client";

const statusName = (project: Classified | null | undefined): string => {
  const name = project?.status_details?.name;
  return typeof name === "string" ? name.trim() : "";
};

export function isProposal(project: Classified | null | undefined): boolean {
  return project?.status_details?.category === PROPOSAL_CATEGORY;
}

// A project that began as a proposal and moved to a production status counts
// by its type again.
export function projectGroup(project: Classified | null | undefined): ProjectGroup {
  if (isProposal(project)) return "proposals";
  return project?.project_type === "internal" ? "internal" : "client";
}

export function proposalStatusName(project: Classified | null | undefined): string | undefined {
  return isProposal(project) ? statusName(project) || undefined : undefined;
}

export function projectStatusName(project: Classified | null | undefined): string {
  return statusName(project) || "Unknown";
}

// The employee's calendar day; callers that know the employee's zone pass
// their own `today`.
const localToday = () => dateInZone(Date.now(), null);

// Both tests read the end date as a calendar day and compare it with today's,
// so a project is overdue (and late) for the whole of its end day in every
// time zone, not from a midnight that falls on another day west or east of
// UTC.
function endDayReached(endDate: unknown, today: string): boolean {
  const end = dayNumberOf(endDate);
  const now = dayNumberOf(today);
  return end !== null && now !== null && end <= now;
}

export function isProjectOverdue(project: Classified | null | undefined, today: string = localToday()): boolean {
  if (!project?.end_date) return false;
  const name = statusName(project);
  if (name === "Completed" || name === "Cancelled") return false;
  return endDayReached(project.end_date, today);
}

export function isProjectLate(project: Classified | null | undefined, today: string = localToday()): boolean {
  if (!project?.end_date || project.completed_at) return false;
  return endDayReached(project.end_date, today);
}

// Where an approved proposal goes into production: the first status outside
// the proposal category marked as default, else the first outside it.
export function productionStatusOf(statuses: readonly WorkStatus[] | null | undefined): WorkStatus | undefined {
  const production = [...(statuses ?? [])]
    .filter((s) => s.category !== PROPOSAL_CATEGORY)
    .sort((a, b) => (a.order ?? 0) - (b.order ?? 0));
  return production.find((s) => s.is_default) ?? production[0];
}
