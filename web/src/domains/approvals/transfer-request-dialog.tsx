// `TransferRequestDialog`: one move of an employee between teams, with the
// two approval steps and, when the host allows, cancel or decide. It calls
// no service itself.
import { ArrowLeftRight, ArrowRight, CheckCircle2, Crown, User } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { TransferRecord, TransferStep } from "./approval-record";
import type { DecisionDialogProps } from "./dialog-rules";
import { stampText } from "./english-time";
import { isCancellable, TRANSFER_STATUS_KEYS } from "./transfer-rules";
import { buttonDanger, buttonPrimary, buttonSecondary } from "../../ui/design/recipes";
import { AccentChip } from "./accent-chip";
import { CancelRequestSection, DetailFrame, MainSection, MonoChip, RequestedTile, SideSection, Tile } from "./detail-frame";
import { RejectionReasonField } from "./rejection-reason-field";

export type TransferRequestDialogProps = DecisionDialogProps & {
  transfer: TransferRecord | null | undefined;
  isMyTurn?: boolean;
  onApprove?: (transfer: TransferRecord) => void;
  onReject?: (id: string, reason: string) => void;
};

export function useTransferStatus() {
  const { t } = useTranslation("approvals");
  return (status: string | undefined) => {
    const known = TRANSFER_STATUS_KEYS[status ?? ""];
    return known ? { text: t(known.key), accent: known.accent } : { text: status ?? "", accent: "slate" as const };
  };
}

export function TransferRequestDialog(props: TransferRequestDialogProps) {
  if (!props.open || !props.transfer) return null;
  return <OpenTransferDialog {...props} transfer={props.transfer} />;
}

function ApprovalBlock({ side, step }: { side: "source" | "target"; step: TransferStep | null | undefined }) {
  const { t } = useTranslation("approvals");
  return (
    <SideSection title={t(side === "source" ? "sourceApprovalLabel" : "targetApprovalLabel")}>
      {step ? (
        <div className="space-y-1 rounded-md border border-border bg-card px-2.5 py-2 text-sm">
          <div className="flex flex-wrap items-center gap-1.5">
            <span className="font-medium">{step.manager_name || "—"}</span>
            {step.approved === true ? (
              <AccentChip text={t("approvedLabel")} accent="sage" />
            ) : step.approved === false ? (
              <AccentChip text={t("rejectedLabel")} accent="terracotta" />
            ) : (
              <AccentChip text={t("pendingLabel")} accent="amber" />
            )}
          </div>
          {step.team_name ? <div className="text-[11px] tracking-wide text-muted-foreground uppercase">{step.team_name}</div> : null}
          {step.decision_at ? <div className="text-xs text-muted-foreground">{stampText(step.decision_at)}</div> : null}
          {step.comments ? <div className="text-xs italic">&quot;{step.comments}&quot;</div> : null}
        </div>
      ) : (
        <p className="text-sm text-muted-foreground italic">{t("notRequired")}</p>
      )}
    </SideSection>
  );
}

function OpenTransferDialog({ transfer, ...props }: TransferRequestDialogProps & { transfer: TransferRecord }) {
  const { t } = useTranslation(["approvals", "common"]);
  const statusOf = useTransferStatus();
  const [rejecting, setRejecting] = useState(false);
  const [reason, setReason] = useState("");
  const status = statusOf(transfer.status);
  const id = String(transfer.id ?? transfer._id ?? "");
  const executive = Boolean(transfer.metadata?.is_executive_move ?? transfer.is_executive_move);
  const subordinates = Array.isArray(transfer.metadata?.subordinate_ids) ? transfer.metadata.subordinate_ids.length : 0;
  const direction = (transfer.direction ?? "").replace(/_/g, " ");
  const now = Date.now();
  const leaveReject = () => {
    setRejecting(false);
    setReason("");
  };

  const main = (
    <>
      <MainSection title={t("sectionRoute")}>
        <div className="flex items-stretch gap-3">
          <div className="flex-1 rounded-md border border-border px-3 py-2">
            <div className="text-xs text-muted-foreground">{t("sourceLabel")}</div>
            <div className="font-medium">{transfer.source_team_name || t("unassignedLabel")}</div>
          </div>
          <ArrowRight aria-hidden="true" className="h-5 w-5 self-center text-muted-foreground" />
          <div className="flex-1 rounded-md border border-border px-3 py-2">
            <div className="text-xs text-muted-foreground">{t("targetLabel")}</div>
            <div className="font-medium">{transfer.target_team_name || t("unassignedLabel")}</div>
          </div>
        </div>
        {direction || subordinates > 0 ? (
          <p className="mt-2 text-xs text-muted-foreground">
            {direction ? <span className="font-mono">{direction}</span> : null}
            {subordinates > 0
              ? `${direction ? " · " : ""}${subordinates} ${t(subordinates === 1 ? "subordinateSingular" : "subordinatePlural")} ${t("willBeReassigned")}`
              : null}
          </p>
        ) : null}
      </MainSection>
      {transfer.reason ? (
        <MainSection title={t("sectionReason")}>
          <p className="text-sm whitespace-pre-wrap">{transfer.reason}</p>
        </MainSection>
      ) : null}
      {transfer.failure_reason ? (
        <MainSection title={t("sectionFailure")}>
          <p className="text-sm whitespace-pre-wrap text-destructive">{transfer.failure_reason}</p>
        </MainSection>
      ) : null}
    </>
  );

  const side = (
    <>
      <SideSection title={t("sectionStatus")}>
        <AccentChip text={status.text} accent={status.accent} />
      </SideSection>
      <SideSection title={t("sectionEmployee")}>
        <Tile icon={User} label={t("employeeLabel")}>{transfer.employee_name || "—"}</Tile>
      </SideSection>
      <ApprovalBlock side="source" step={transfer.source_approval} />
      <ApprovalBlock side="target" step={transfer.target_approval} />
      {transfer.requested_by_name ? (
        <SideSection title={t("sectionRequestedBy")}>
          <Tile icon={User} label={t("requesterLabel")}>{transfer.requested_by_name}</Tile>
        </SideSection>
      ) : null}
      <SideSection title={t("sectionTimeline")}>
        <RequestedTile at={transfer.created_at} now={now} />
        {transfer.completed_at ? <Tile icon={CheckCircle2} label={t("completedAtLabel")}>{stampText(transfer.completed_at)}</Tile> : null}
      </SideSection>
      {props.canCancel && isCancellable(transfer) && props.onCancel ? <CancelRequestSection cancelling={props.isCancelling} onCancel={() => props.onCancel?.(id)} /> : null}
      {props.canDecide && props.isMyTurn && (props.onApprove || props.onReject) ? (
        <SideSection title={t("sectionActions")}>
          {rejecting ? (
            <div className="space-y-2">
              <RejectionReasonField value={reason} onChange={setReason} />
              <div className="flex gap-2">
                <button type="button" className={`${buttonSecondary} flex-1`} onClick={leaveReject}>
                  {t("common:cancel")}
                </button>
                <button
                  type="button"
                  className={`${buttonDanger} flex-1`}
                  disabled={props.isRejecting || reason.trim() === ""}
                  onClick={() => props.onReject?.(id, reason)}
                >
                  {props.isRejecting ? "…" : t("rejectBtn")}
                </button>
              </div>
            </div>
          ) : (
            <div className="flex gap-2">
              {props.onApprove ? (
                <button type="button" className={`${buttonPrimary} flex-1`} disabled={props.isApproving} onClick={() => props.onApprove?.(transfer)}>
                  {props.isApproving ? t("approving") : t("approveBtn")}
                </button>
              ) : null}
              {props.onReject ? (
                <button type="button" className={`${buttonDanger} flex-1`} onClick={() => setRejecting(true)}>
                  {t("rejectBtn")}
                </button>
              ) : null}
            </div>
          )}
        </SideSection>
      ) : null}
    </>
  );

  return (
    <DetailFrame
      accent={status.accent}
      icon={ArrowLeftRight}
      chips={
        <>
          {transfer.request_number ? <MonoChip>{transfer.request_number}</MonoChip> : null}
          <AccentChip text={status.text} accent={status.accent} />
          {executive ? (
            <span className="inline-flex items-center gap-1 rounded-full border border-dusty/60 bg-dusty/15 px-2 py-0.5 text-[11px] font-semibold">
              <Crown aria-hidden="true" className="h-3 w-3" />
              {t("executiveLabel")}
            </span>
          ) : null}
        </>
      }
      title={transfer.employee_name || "—"}
      onClose={props.onClose}
      main={main}
      side={side}
    />
  );
}
