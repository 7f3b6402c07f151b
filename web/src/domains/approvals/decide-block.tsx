// The decide block of the request dialog: a reason, the standing option,
// the hold note, Approve, the hold choice, Reject and the error line.
import { useMutationState } from "@tanstack/react-query";
import { AlertCircle } from "lucide-react";
import { useTranslation } from "react-i18next";

import { APPROVAL_DECISION_MUTATION_KEY, useApprovalRequest } from "../../api/resources/communication/approval-requests";
import type { ApprovalRecord } from "./approval-record";
import { decisionErrorLine, type DecisionAttempt, type DialogFlags, type StandingChoice } from "./dialog-rules";
import { stampText } from "./english-time";
import { cn } from "../../lib/cn";
import { buttonDanger, buttonPrimary, field } from "../../ui/design/recipes";
import { StandingGrantOption } from "./standing-grant-option";

export type DecideState = {
  comment: string;
  standing: StandingChoice;
  hold: boolean;
  selected: ReadonlySet<string>;
};

export type DecideBlockProps = {
  request: ApprovalRecord;
  requestId: string;
  flags: DialogFlags;
  decidersOn: boolean;
  openedAt: number;
  state: DecideState;
  onState: (next: Partial<DecideState>) => void;
  canApprove: boolean;
  canReject: boolean;
  isApproving: boolean;
  isRejecting: boolean;
  onApprove: () => void;
  onReject: () => void;
};

const MAX_REASON = 1000;

function useDecisionAttempts(): DecisionAttempt[] {
  return useMutationState({
    filters: { mutationKey: [...APPROVAL_DECISION_MUTATION_KEY] },
    select: (mutation): DecisionAttempt => ({
      kind: mutation.options.mutationKey?.[1] === "reject" ? "reject" : "approve",
      id: String((mutation.state.variables as { id?: unknown } | undefined)?.id ?? ""),
      submittedAt: mutation.state.submittedAt,
      status: mutation.state.status,
      error: mutation.state.error,
    }),
  });
}

export function DecideBlock(props: DecideBlockProps) {
  const { t } = useTranslation("approvals");
  const { request, requestId, flags, decidersOn, state, onState, isApproving, isRejecting } = props;
  const attempts = useDecisionAttempts();
  const single = useApprovalRequest(
    requestId,
    props.canApprove && decidersOn && flags.aiRequest && request.status === "pending",
  );
  const heldUntil = (single.data as ApprovalRecord | undefined)?.held_scope?.until;
  const errorLine = decisionErrorLine(attempts, requestId, props.openedAt);
  const noneSelected = flags.needsSelection && state.selected.size === 0;
  const approveText = isApproving
    ? t("approving")
    : flags.needsSelection
      ? t("workProposalApproveSelected", { count: state.selected.size })
      : t("approveBtn");

  return (
    <div className="space-y-2.5">
      <label className="block text-xs font-medium text-muted-foreground" htmlFor={`reason-${requestId}`}>
        {t("decisionReasonLabel")}
      </label>
      <textarea
        id={`reason-${requestId}`}
        rows={3}
        maxLength={MAX_REASON}
        className={cn(field, "h-auto resize-y py-1.5")}
        placeholder={t("decisionReasonPlaceholder")}
        value={state.comment}
        onChange={(e) => onState({ comment: e.target.value })}
      />
      {props.canApprove && flags.standingAllowed ? (
        <StandingGrantOption requestId={requestId} value={state.standing} onChange={(standing) => onState({ standing })} />
      ) : null}
      {props.canApprove && flags.aiRequest && decidersOn && heldUntil ? (
        <p className="text-xs text-muted-foreground">{t("approveLiftsHold", { date: stampText(heldUntil) })}</p>
      ) : null}
      {props.canApprove ? (
        <>
          <button type="button" className={`${buttonPrimary} w-full`} disabled={isApproving || isRejecting || noneSelected} onClick={props.onApprove}>
            {approveText}
          </button>
          {noneSelected ? <p className="text-xs text-muted-foreground">{t("workProposalNoneSelected")}</p> : null}
        </>
      ) : null}
      {props.canReject && flags.holdOption ? (
        <div className="space-y-1 text-sm">
          <label className="flex items-start gap-2">
            <input type="checkbox" className="mt-0.5" checked={state.hold} onChange={(e) => onState({ hold: e.target.checked })} />
            <span>{t(flags.holdOption)}</span>
          </label>
          <p className="pl-6 text-xs text-muted-foreground">{t("rejectHoldHelp")}</p>
          {flags.holdOption === "rejectHoldProject" || flags.holdOption === "rejectHoldNewProjects" ? (
            <p className="pl-6 text-xs text-muted-foreground">{t("rejectHoldProposerHelp")}</p>
          ) : null}
        </div>
      ) : null}
      {props.canReject ? (
        <button type="button" className={`${buttonDanger} w-full`} disabled={isApproving || isRejecting} onClick={props.onReject}>
          {isRejecting ? "…" : t("rejectBtn")}
        </button>
      ) : null}
      {errorLine ? (
        <p role="alert" className="flex items-start gap-1.5 text-xs text-destructive">
          <AlertCircle aria-hidden="true" className="mt-0.5 h-3.5 w-3.5 shrink-0" />
          {"message" in errorLine ? errorLine.message : t(errorLine.key)}
        </p>
      ) : null}
    </div>
  );
}
