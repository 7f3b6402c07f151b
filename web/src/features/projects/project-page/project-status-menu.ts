// What the status menu of a project's page offers: the statuses of the
// project's own family in their order, and, for a proposal, only the moves
// the pipeline allows from where it stands (the current status stays
// enabled, so choosing it again is harmless). Pure.
import { entityId } from "../../../api/records/identity";
import type { Project, WorkStatus } from "../../../api/records/work";
import { statusChoicesFor } from "../../../domains/projects/detail/project-detail-header";
import { PROPOSAL_CATEGORY, proposalTargets } from "../../../domains/projects/proposal-pipeline";

export type StatusMenuEntry = { status: WorkStatus; reachable: boolean };

const orderOf = (s: WorkStatus) => (typeof s.order === "number" ? s.order : 0);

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
