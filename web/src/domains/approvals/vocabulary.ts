// The shared words of approval requests: status accents and texts, the kinds
// of AI requests and what each allows, the AI route's texts, the undo window
// and holds. Keys are in the `approvals` namespace. Pure.
import type { ApprovalRecord } from "./approval-record";

export type Accent = "sage" | "amber" | "terracotta" | "dusty" | "slate";

export const APPROVAL_STATUS_ACCENTS: Readonly<Record<string, Accent>> = {
  pending: "amber",
  approved: "sage",
  rejected: "terracotta",
  cancelled: "slate",
  awaiting_target: "amber",
  completed: "sage",
  failed: "terracotta",
};

export function statusAccent(status: string | null | undefined): Accent {
  return APPROVAL_STATUS_ACCENTS[status ?? ""] ?? "slate";
}

// The request dialog knows only the four statuses of a request.
export function dialogAccent(status: string | null | undefined): Accent {
  const four: Readonly<Record<string, Accent>> = { pending: "amber", approved: "sage", rejected: "terracotta", cancelled: "slate" };
  return four[status ?? ""] ?? "slate";
}

export function humanizeKey(text: string | null | undefined): string {
  if (!text) return "";
  return text
    .replace(/_/g, " ")
    .split(" ")
    .map((word) => (word ? word.charAt(0).toUpperCase() + word.slice(1) : word))
    .join(" ");
}

// The key of a status text and the default shown when the file lacks it.
export function statusTextKey(status: string | null | undefined): { key: string; defaultValue: string } {
  const human = humanizeKey(status ?? "");
  return { key: `status${human.replace(/ /g, "")}`, defaultValue: human };
}

export function isHeldByAi(request: ApprovalRecord): boolean {
  return request.status === "pending" && request.ai_route?.decider_kind === "ai";
}

export const UNDO_WINDOW = 7 * 24 * 60 * 60 * 1000;

function timeOf(text: string | null | undefined): number | null {
  if (typeof text !== "string" || text === "") return null;
  const ms = Date.parse(text);
  return Number.isFinite(ms) ? ms : null;
}

export function isUndoable(request: ApprovalRecord, now: number): boolean {
  if (!request.decided_by_ai && !request.standing_grant_id) return false;
  if (request.undone_at) return false;
  if (request.status !== "approved") return false;
  const decided = timeOf(request.decision_at);
  return decided !== null && now - decided < UNDO_WINDOW;
}

export function undoDeadline(request: ApprovalRecord): string | null {
  const decided = timeOf(request.decision_at);
  return decided === null ? null : new Date(decided + UNDO_WINDOW).toISOString();
}

// The kinds an AI employee files; the ones whose list-row Approve opens the
// dialog need a review or a pick of items there.
export const REVIEW_FIRST_ACTIONS: ReadonlySet<string> = new Set([
  "propose_work",
  "propose_plan",
  "propose_project",
  "repo_merge",
  "incident_resolve",
  "change_approve",
]);

export const SELECTION_ACTIONS: ReadonlySet<string> = new Set(["propose_work", "propose_plan", "propose_project"]);

export function rowApproveOpensDialog(request: ApprovalRecord): boolean {
  return request.entity_type === "ai" && REVIEW_FIRST_ACTIONS.has(request.action ?? "");
}

export type RejectHoldKey = "rejectHoldRepository" | "rejectHoldProject" | "rejectHoldNewProjects" | "rejectHoldTeam";

const HOLD_OPTIONS: Readonly<Record<string, RejectHoldKey>> = {
  repo_push: "rejectHoldRepository",
  repo_merge: "rejectHoldRepository",
  repo_link: "rejectHoldRepository",
  repo_create: "rejectHoldRepository",
  propose_plan: "rejectHoldProject",
  propose_work: "rejectHoldProject",
  propose_project: "rejectHoldNewProjects",
};

export function rejectHoldOption(request: ApprovalRecord): RejectHoldKey | null {
  const action = request.action ?? "";
  if (action === "propose_skill") return request.payload?.scope === "team" ? "rejectHoldTeam" : null;
  return HOLD_OPTIONS[action] ?? null;
}

export const ROUTING_REASON_KEYS: Readonly<Record<string, string>> = {
  AI_DECIDERS_OFF: "routingWhyDecidersOff",
  AI_DECISION_PERSON_REQUEST: "routingWhyPersonRequest",
  AI_CUTOVER_PENDING: "routingWhyCutoverPending",
  AI_DECISION_ALWAYS_ASK: "routingWhyAlwaysAsk",
  AI_DECISION_REFUSED_ACT: "routingWhyRefusedAct",
  AI_DECISION_HELD: "routingWhyHeld",
  AI_OWN_ASK_WITH_PERSON: "routingWhyOwnAskWithPerson",
  AI_NOT_DECIDABLE: "routingWhyNotDecidable",
  AI_NO_DECIDER: "routingWhyNoDecider",
  AI_DECIDER_SWITCHED_OFF: "routingWhySwitchedOff",
  AI_DECIDER_INACTIVE: "routingWhyDeciderInactive",
  AI_DECIDER_TIER: "routingWhyDeciderTier",
  AI_APPROVER_UNQUALIFIED: "routingWhyApproverUnqualified",
  AI_SUPPORT_OFF: "routingWhySupportOff",
  AI_DECIDES_OWN: "routingWhyDecidesOwn",
  AI_DECISION_PROJECT: "routingWhyProject",
  AI_DECISION_REPO: "routingWhyRepo",
  AI_DECISION_ASSIGNEE: "routingWhyAssignee",
  AI_DECIDER_CAP: "routingWhyCap",
};

export const ROUTING_DETAIL_KEYS: Readonly<Record<string, string>> = {
  RUNTIME_TOO_OLD: "routingWhyRuntimeTooOld",
  REPO_NOT_LINKED: "routingWhyRepoNotLinked",
  REPO_NOT_PRIVATE: "routingWhyRepoNotPrivate",
  PUSH_RUNTIME_OLD: "routingWhyPushRuntimeOld",
  PUSH_UNHARDENED_READ: "routingWhyPushUnhardenedRead",
  PUSH_DIFF_TOO_LARGE: "routingWhyPushDiffTooLarge",
  PUSH_HIDDEN_TEXT: "routingWhyPushHiddenText",
  PUSH_NEEDS_PERSON: "routingWhyPushNeedsPerson",
  DECIDER_OWN_COMMITS: "routingWhyDeciderOwnCommits",
  MERGE_NOT_OWN_BRANCH: "routingWhyMergeNotOwnBranch",
  MERGE_NOT_NEWEST_HEAD: "routingWhyMergeNotNewestHead",
  MERGE_UNVERIFIED_PUSH: "routingWhyMergeUnverifiedPush",
  MERGE_PUSH_NOT_APPROVED: "routingWhyMergePushNotApproved",
  MERGE_PULL_UNREADABLE: "routingWhyMergePullUnreadable",
  MERGE_COMMITS_NEED_PERSON: "mergeNeedsPerson_commits",
};

// The key of the routing text, or none when the reason has no code.
export function routingTextKey(request: ApprovalRecord): string | null {
  const reason = request.routing_reason;
  if (!reason?.code) return null;
  return ROUTING_DETAIL_KEYS[reason.detail_code ?? ""] ?? ROUTING_REASON_KEYS[reason.code] ?? "routingWhyGeneric";
}

export const AI_TRAIL_OUTCOME_KEYS: Readonly<Record<string, string>> = {
  passed_up: "aiTrailPassedUp",
  timed_out: "aiTrailTimedOut",
  taken_over: "aiTrailTakenOver",
  cap: "aiTrailCap",
  switched_off: "aiTrailSwitchedOff",
  always_ask: "aiTrailAlwaysAsk",
  not_confident: "aiTrailNotConfident",
  merge_needs_person: "aiTrailMergeNeedsPerson",
  held: "aiTrailHeld",
  act_refused: "aiTrailActRefused",
  ai_rejected: "aiTrailAiRejected",
  out_of_scope: "aiTrailOutOfScope",
};

export function trailOutcomeKey(outcome: string | null | undefined): string {
  return AI_TRAIL_OUTCOME_KEYS[outcome ?? ""] ?? "aiTrailPassedUp";
}

// In table order: the first code found inside a reason text decides.
export const MERGE_REASON_KEYS: ReadonlyArray<readonly [string, string]> = [
  ["checks_pending", "mergeNeedsPerson_checks_pending"],
  ["checks_failing", "mergeNeedsPerson_checks_failing"],
  ["no_checks", "mergeNeedsPerson_no_checks"],
  ["checks_unreadable", "mergeNeedsPerson_checks_unreadable"],
  ["auto_merge_disabled", "mergeNeedsPerson_auto_merge_disabled"],
  ["no_branch_rules", "mergeNeedsPerson_no_branch_rules"],
  ["not_confident", "mergeNeedsPerson_not_confident"],
  ["state_unknown", "mergeNeedsPerson_state_unknown"],
  ["refused_by_github", "mergeNeedsPerson_refused_by_github"],
  ["merge_off", "mergeNeedsPerson_merge_off"],
  ["ci_config", "mergeNeedsPerson_ci_config"],
  ["files_unreadable", "mergeNeedsPerson_files_unreadable"],
  ["unverified", "mergeNeedsPerson_unverified"],
  ["diff_unreadable", "mergeNeedsPerson_diff_unreadable"],
  ["no_required_checks", "mergeNeedsPerson_no_required_checks"],
  ["checks_skipped", "mergeNeedsPerson_checks_skipped"],
  ["checks_skippable", "mergeNeedsPerson_checks_skippable"],
  ["required_check_not_run", "mergeNeedsPerson_required_check_not_run"],
  ["base_changed", "prNotMergeable_base_changed"],
  ["changes_requested", "mergeNeedsPerson_changes_requested"],
  ["reviews_unreadable", "mergeNeedsPerson_reviews_unreadable"],
  ["auto_merge_by_person", "mergeNeedsPerson_auto_merge_by_person"],
  ["held", "aiTrailHeld"],
  ["commits", "mergeNeedsPerson_commits"],
];

// The text of a merge reason: that of the first code of the table found
// anywhere inside it, else the reason itself; none for an empty reason.
export function mergeReasonText(reason: string | null | undefined, translate: (key: string) => string): string | null {
  if (!reason) return null;
  const hit = MERGE_REASON_KEYS.find(([code]) => reason.includes(code));
  return hit ? translate(hit[1]) : reason;
}

export const UNDO_EFFECT_KEYS: Readonly<Record<string, string>> = {
  propose_work: "undoEffectWork",
  propose_plan: "undoEffectPlan",
  propose_project: "undoEffectProject",
  propose_skill: "undoEffectSkill",
  repo_push: "undoEffectPush",
  repo_merge: "undoEffectMerge",
  change_approve: "undoEffectChange",
};

export function undoEffectKey(action: string | null | undefined, mergesOn: boolean): string {
  if (action === "repo_push" && !mergesOn) return "undoEffectPushNoMerge";
  return UNDO_EFFECT_KEYS[action ?? ""] ?? "undoEffectGeneric";
}

export const HOLD_SCOPE_KEYS: Readonly<Record<string, string>> = {
  repository: "aiHoldScopeRepository",
  project: "aiHoldScopeProject",
  team: "aiHoldScopeTeam",
  new_projects: "aiHoldScopeNewProjects",
};

export function holdScopeKey(kind: string | null | undefined): string {
  return HOLD_SCOPE_KEYS[kind ?? ""] ?? "aiHoldScopeProject";
}

export function holdReasonKey(reason: string | null | undefined): string {
  return reason === "undone" ? "aiHoldReasonUndone" : "aiHoldReasonRejected";
}

// Whether an undo left anything as it was.
export function undoWasPartial(result: ApprovalRecord["undo_result"]): boolean {
  if (!result) return false;
  if (result.error) return true;
  return (result.items ?? []).some((item) => typeof item.result === "string" && item.result.startsWith("not undone"));
}

const SUBTITLE_FIELDS = ["name", "team_name", "employee_name", "project_name", "department_name", "role_name", "title", "label"];

export function payloadSubtitle(payload: unknown): string {
  if (!payload || typeof payload !== "object") return "";
  const record = payload as Record<string, unknown>;
  for (const field of SUBTITLE_FIELDS) {
    const value = record[field];
    if (typeof value === "string" && value.trim() !== "") return value.trim();
  }
  return "";
}

// A label that names a request rule is translated in `common` by that key,
// with the humanised last part as its default; any other is shown as it is.
export function displayLabel(label: string | null | undefined, translate: (key: string, defaultValue: string) => string): string {
  if (!label) return "";
  if (!label.startsWith("actionRules.")) return label;
  const last = label.split(".").pop() ?? "";
  return translate(`common:${label}`, humanizeKey(last));
}

function dueOrZero(request: ApprovalRecord): number {
  return timeOf(request.ai_route?.due_at ?? null) ?? 0;
}

// Requests an AI decider holds now, the one due first first.
export function openAiDecisions(requests: readonly ApprovalRecord[]): ApprovalRecord[] {
  return requests.filter(isHeldByAi).sort((a, b) => dueOrZero(a) - dueOrZero(b));
}

// Decisions by an AI or under a standing permission within the undo window,
// newest first; rejections too.
export function recentAiDecisions(requests: readonly ApprovalRecord[], now: number): ApprovalRecord[] {
  return requests
    .filter((r) => (r.decided_by_ai || r.standing_grant_id) && now - (timeOf(r.decision_at) ?? 0) <= UNDO_WINDOW)
    .sort((a, b) => (timeOf(b.decision_at) ?? 0) - (timeOf(a.decision_at) ?? 0));
}
