// What a project's status menu offers. Pure.
import { entityId } from "../../../api/records/identity";
import type { Project, WorkStatus } from "../../../api/records/work";
import { PROPOSAL_CATEGORY, proposalTargets } from "../proposal-pipeline";

export type StatusMenuEntry = { status: WorkStatus; reachable: boolean };

const orderOf = (s: WorkStatus) => (typeof s.order === "number" ? s.order : 0);

// A proposal moves only among proposal statuses; any other project only
// among the others.
export function statusChoicesFor(project: Project, statuses: readonly WorkStatus[]): WorkStatus[] {
  const proposal = project.status_details?.category === "proposal";
  return statuses.filter((s) => (s.category === "proposal") === proposal);
}

// The page's menu: the statuses of the project's own family in their order,
// and, for a proposal, only the moves the pipeline allows from where it
// stands (the current status stays enabled, so choosing it again is
// harmless).
export function statusMenuEntries(project: Project, statuses: readonly WorkStatus[]): StatusMenuEntry[] {
  const family = [...statusChoicesFor(project, statuses)].sort((a, b) => orderOf(a) - orderOf(b));
  if (project.status_details?.category !== PROPOSAL_CATEGORY) return family.map((status) => ({ status, reachable: true }));
  const current = project.status_details?.name ?? "";
  const targets = proposalTargets(current);
  return family.map((status) => ({
    status,
    reachable: entityId(status) === String(project.status_id ?? "") || status.name === current || targets.includes(status.name ?? ""),
  }));
}
