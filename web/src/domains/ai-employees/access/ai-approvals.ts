// Which approval requests the AI employee page's approvals tab lists, and in
// what order: the requests about this AI employee, pending first, and the
// decisions it took itself, newest first. Pure.
export type AiApprovalLike = {
  id?: unknown;
  entity_id?: unknown;
  status?: string | null;
  decided_by_ai?: boolean | null;
  approver_id?: unknown;
  decision_at?: string | null;
  label?: string | null;
  action?: string | null;
  created_at?: string | null;
  payload?: Record<string, unknown> | null;
};

export const AI_REQUEST_STATUS_KEYS: Readonly<Record<string, string>> = {
  pending: "team:aiDetailStatusPending",
  approved: "team:aiDetailStatusApproved",
  rejected: "team:aiDetailStatusRejected",
  cancelled: "team:aiDetailStatusCancelled",
};

export const aiRequestStatusKey = (status: string | null | undefined): string =>
  AI_REQUEST_STATUS_KEYS[status ?? ""] ?? "team:aiDetailStatusPending";

// Ids arrive as text or as numbers; both compare as text.
const same = (a: unknown, b: string) => a !== null && a !== undefined && String(a) === b;

export function requestsAboutAi<R extends AiApprovalLike>(requests: readonly R[], employeeId: string): R[] {
  const about = requests.filter((r) => same(r.entity_id, employeeId));
  return [...about.filter((r) => r.status === "pending"), ...about.filter((r) => r.status !== "pending")];
}

const decidedAt = (r: AiApprovalLike) => {
  const time = r.decision_at ? Date.parse(r.decision_at) : Number.NaN;
  return Number.isNaN(time) ? Number.NEGATIVE_INFINITY : time;
};

export function decisionsByAi<R extends AiApprovalLike>(requests: readonly R[], employeeId: string): R[] {
  return requests
    .filter((r) => r.decided_by_ai === true && same(r.approver_id, employeeId))
    .map((r, index) => ({ r, index, at: decidedAt(r) }))
    .sort((a, b) => (b.at === a.at ? a.index - b.index : b.at > a.at ? 1 : -1))
    .map(({ r }) => r);
}

const PROJECT_PROPOSALS = ["propose_work", "propose_plan", "propose_project"];

// What follows the request's time on its second line, if anything.
export function requestDetailText(r: AiApprovalLike): string {
  const payload = r.payload ?? {};
  const field = r.action === "propose_skill" ? payload.name : r.action && PROJECT_PROPOSALS.includes(r.action) ? payload.project_name : null;
  return typeof field === "string" && field ? field : "";
}
