// What the approval request dialog offers for one request and what each of
// its actions hands to the host, kept apart from the drawing. Pure.
import { ApiError } from "../../api/api-error";
import type { ApprovalRecord } from "./approval-record";
import { isHeldByAi, rejectHoldOption, SELECTION_ACTIONS, type RejectHoldKey } from "./vocabulary";
import { planProposalItems, workProposalItems } from "./proposal-items";

export type DialogContext = { me: string; decidersOn: boolean };

// What every request dialog takes from its host: whether it is open, and the
// decide and cancel rights with the pending state of each action.
export type DecisionDialogProps = {
  open: boolean;
  onClose: () => void;
  canDecide?: boolean;
  canCancel?: boolean;
  onCancel?: (id: string) => void;
  isApproving?: boolean;
  isRejecting?: boolean;
  isCancelling?: boolean;
};

export type DialogFlags = {
  aiRequest: boolean;
  needsSelection: boolean;
  heldByOtherAi: boolean;
  standingAllowed: boolean;
  holdOption: RejectHoldKey | null;
};

export function dialogFlags(request: ApprovalRecord, { me, decidersOn }: DialogContext): DialogFlags {
  const aiRequest = request.entity_type === "ai";
  const action = request.action ?? "";
  const approver = String(request.approver_id ?? "");
  const heldByOtherAi = isHeldByAi(request) && approver !== me;
  return {
    aiRequest,
    needsSelection: aiRequest && SELECTION_ACTIONS.has(action),
    heldByOtherAi,
    standingAllowed:
      decidersOn && aiRequest && (action === "repo_push" || action === "repo_merge") && !heldByOtherAi && approver === me,
    holdOption: aiRequest && decidersOn ? rejectHoldOption(request) : null,
  };
}

export type StandingChoice = { on: boolean; aiIds: string[]; allowMerge: boolean };

export type ApproveArgs = {
  id: string;
  approvedItems?: string[];
  comment?: string;
  standing?: { ai_ids: string[]; allow_merge: boolean };
};

export function approveArgs(
  id: string,
  flags: Pick<DialogFlags, "needsSelection">,
  selected: ReadonlySet<string>,
  comment: string,
  standing: StandingChoice,
): ApproveArgs {
  const args: ApproveArgs = { id };
  if (flags.needsSelection) args.approvedItems = [...selected];
  const trimmed = comment.trim();
  if (trimmed !== "") args.comment = trimmed;
  if (standing.on && standing.aiIds.length > 0) args.standing = { ai_ids: [...standing.aiIds], allow_merge: standing.allowMerge };
  return args;
}

export type RejectArgs = { id: string; comment?: string; hold?: boolean };

export function rejectArgs(id: string, flags: Pick<DialogFlags, "holdOption">, comment: string, holdTicked: boolean): RejectArgs {
  const args: RejectArgs = { id };
  const trimmed = comment.trim();
  if (trimmed !== "") args.comment = trimmed;
  if (flags.holdOption) args.hold = holdTicked;
  return args;
}

// Every item of the request, ticked when the dialog opens on it.
export function initialSelection(request: ApprovalRecord): Set<string> {
  const action = request.action ?? "";
  if (action === "propose_plan" || action === "propose_project") {
    return new Set(planProposalItems(request.payload).map((item) => item.item_id));
  }
  return new Set(workProposalItems(request.payload).map((item) => item.task_id));
}

const SHOWN_ELSEWHERE: Readonly<Record<string, readonly string[]>> = {
  propose_skill: ["name", "body", "scope", "team_id", "team_name", "previous_body"],
  propose_work: ["project_id", "project_name", "summary", "items", "approve_in"],
  propose_plan: ["project_id", "project_name", "project_kind", "summary", "items", "milestones", "project_description", "start_date", "end_date", "repo"],
  repo_push: ["repo_full_name", "branch", "base", "title", "body", "head_sha", "commits", "diffstat", "files", "diff", "diff_truncated", "note"],
  repo_merge: ["repo_full_name", "pr_number", "branch", "base", "head_sha", "title", "grant_ids"],
  incident_resolve: [
    "incident_id", "incident_number", "priority", "resolution_code", "resolution_notes", "root_cause", "verification", "postmortem",
    "change_request_id", "change_number", "project_id", "type", "risk_level", "title", "description", "justification",
    "implementation_plan", "rollback_plan", "test_plan", "planned_start_date", "planned_end_date", "linked_incident_number",
  ],
};

function omittedKeys(action: string): readonly string[] {
  if (action === "propose_project") return SHOWN_ELSEWHERE.propose_plan ?? [];
  if (action === "change_approve") return SHOWN_ELSEWHERE.incident_resolve ?? [];
  return SHOWN_ELSEWHERE[action] ?? [];
}

export type PayloadEntry = { key: string; label: string | null; value: string };

const THIS_MACHINE = "this machine";

// The payload rows in the payload's own order. `label` is null when the key
// itself is shown; a computer of the AI's own reads as `computerText`.
export function payloadEntries(request: ApprovalRecord, computerText: string): PayloadEntry[] {
  const payload = request.payload;
  if (!payload || typeof payload !== "object") return [];
  const ai = request.entity_type === "ai";
  const omitted = ai ? omittedKeys(request.action ?? "") : [];
  const shell = ai && (request.label ?? "").startsWith("Shell:");
  return Object.entries(payload)
    .filter(([key]) => !key.startsWith("_") && !omitted.includes(key))
    .map(([key, value]) => ({
      key,
      label: shell && key === "path" ? "payloadCommandLabel" : null,
      value: ai && key === "target" && value === THIS_MACHINE ? computerText : valueText(value),
    }));
}

function valueText(value: unknown): string {
  if (value === null || value === undefined) return String(value);
  if (typeof value === "object") return JSON.stringify(value);
  return String(value);
}

const MACHINE_SUFFIX = " (this machine)";

export function dialogTitle(labelText: string, aiRequest: boolean, computerText: string): string {
  if (!aiRequest || !labelText.endsWith(MACHINE_SUFFIX)) return labelText;
  return `${labelText.slice(0, -MACHINE_SUFFIX.length)} · ${computerText}`;
}

export type DecisionAttempt = {
  kind: "approve" | "reject";
  id: string;
  submittedAt: number;
  status: string;
  error: unknown;
};

// The error line of the dialog: the latest attempt on this request since the
// dialog opened, when it failed. Returns a key or the service's message.
export function decisionErrorLine(attempts: readonly DecisionAttempt[], id: string, openedAt: number): { message: string } | { key: string } | null {
  let latest: DecisionAttempt | null = null;
  for (const attempt of attempts) {
    if (attempt.id !== id || attempt.submittedAt < openedAt) continue;
    if (!latest || attempt.submittedAt >= latest.submittedAt) latest = attempt;
  }
  if (!latest || latest.status !== "error") return null;
  const error = latest.error;
  if (error instanceof ApiError && error.status > 0 && error.message) return { message: error.message };
  return { key: latest.kind === "reject" ? "failedToReject" : "failedToApprove" };
}
