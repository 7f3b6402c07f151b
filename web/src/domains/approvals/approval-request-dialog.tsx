// `ApprovalRequestDialog`: one approval request in full, with the actions
// its host allows. It never calls the service: each action goes to the
// host's callback, and the host closes the dialog on success.
import { CheckCircle2, Hand, Tag, User, UserCheck } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useAiDecidersEnabled } from "../../api/resources/communication/approval-requests";
import type { ApprovalRecord } from "./approval-record";
import {
  approveArgs,
  dialogFlags,
  dialogTitle,
  initialSelection,
  rejectArgs,
  type ApproveArgs,
  type DecisionDialogProps,
  type RejectArgs,
} from "./dialog-rules";
import { stampText } from "./english-time";
import { dialogAccent, humanizeKey, isUndoable } from "./vocabulary";
import { useAuthStore } from "../../stores/auth-store";
import { buttonDanger, buttonSecondary } from "../../ui/design/recipes";
import { AccentChip, entityIcon, statusText } from "./accent-chip";
import { AiRouteTrail, RoutingReasonNote } from "./ai-route-trail";
import { DecideBlock, type DecideState } from "./decide-block";
import { CancelRequestSection, DetailFrame, MainSection, MonoChip, RequestedTile, SideSection, Tile } from "./detail-frame";
import { RequestDetails } from "./details/request-details";
import { PayloadTable } from "./payload-table";

export type ApprovalRequestDialogProps = DecisionDialogProps & {
  request: ApprovalRecord | null | undefined;
  labelText?: string;
  requesterName?: string;
  approverName?: string;
  entityLabel?: string;
  onApprove?: (args: ApproveArgs) => void;
  onReject?: (args: RejectArgs) => void;
  onTakeOver?: (id: string) => void;
  onUndo?: (request: ApprovalRecord) => void;
  isTakingOver?: boolean;
};

export function requestIdOf(request: ApprovalRecord): string {
  return String(request.id ?? request._id ?? "");
}

const FRESH = (request: ApprovalRecord | null | undefined): Omit<DecideState, "comment"> => ({
  standing: { on: false, aiIds: [], allowMerge: false },
  hold: false,
  selected: request ? initialSelection(request) : new Set<string>(),
});

export function ApprovalRequestDialog(props: ApprovalRequestDialogProps) {
  const shownId = props.open && props.request ? requestIdOf(props.request) : null;
  const [seen, setSeen] = useState<string | null>(shownId);
  const [state, setState] = useState<DecideState>(() => ({ comment: "", ...FRESH(props.request) }));
  const [openedAt, setOpenedAt] = useState(() => Date.now());
  // Opening, closing or switching request resets what the user chose; only
  // a switch while open keeps the typed reason.
  if (seen !== shownId) {
    setSeen(shownId);
    setState((s) => ({ comment: shownId && seen ? s.comment : "", ...FRESH(props.request) }));
    setOpenedAt(Date.now());
  }
  if (!props.open || !props.request) return null;
  return <OpenDialog {...props} request={props.request} state={state} setState={setState} openedAt={openedAt} />;
}

type OpenDialogProps = ApprovalRequestDialogProps & {
  request: ApprovalRecord;
  state: DecideState;
  setState: (update: (s: DecideState) => DecideState) => void;
  openedAt: number;
};

function OpenDialog({ request, state, setState, openedAt, ...props }: OpenDialogProps) {
  const { t } = useTranslation("approvals");
  const me = useAuthStore((s) => s.employee?.id ?? "");
  const decidersOn = useAiDecidersEnabled();
  const now = Date.now();
  const id = requestIdOf(request);
  const flags = dialogFlags(request, { me, decidersOn });
  const requesterName = props.requesterName ?? String(request.requester_id ?? "");
  const approverName = props.approverName ?? String(request.approver_id ?? "");
  const entityLabel = props.entityLabel ?? humanizeKey(request.entity_type);
  const computerText = t("aiOwnComputer", { ai: requesterName || String(request.requester_id ?? "") });
  const title = dialogTitle(props.labelText ?? request.label ?? "", flags.aiRequest, computerText);
  const aiName = requesterName || String(request.requester_id ?? "");
  const status = statusText(t, request.status);
  const accent = dialogAccent(request.status);
  const Icon = entityIcon(request.entity_type);
  const pending = request.status === "pending";
  const mayDecide = pending && Boolean(props.canDecide) && !flags.heldByOtherAi && Boolean(props.onApprove || props.onReject);

  const toggle = (itemId: string) =>
    setState((s) => {
      const selected = new Set(s.selected);
      if (selected.has(itemId)) selected.delete(itemId);
      else selected.add(itemId);
      return { ...s, selected };
    });

  const details = { request, aiName, canDecide: Boolean(props.canDecide && props.onApprove), selected: state.selected, onToggle: toggle };

  const main = (
    <>
      {flags.aiRequest && decidersOn ? <RoutingReasonNote request={request} me={me} /> : null}
      {flags.aiRequest ? <RequestDetails {...details} slot="before-route" /> : null}
      {flags.aiRequest && decidersOn ? <AiRouteTrail request={request} approverName={approverName} now={now} /> : null}
      {flags.aiRequest ? <RequestDetails {...details} slot="after-route" /> : null}
      <PayloadTable request={request} computerText={computerText} />
      {request.decision_comment ? (
        <MainSection title={t(request.decided_by_ai ? "sectionAiReason" : "sectionDecisionComment")}>
          <p className="text-sm whitespace-pre-wrap text-foreground">{request.decision_comment}</p>
        </MainSection>
      ) : null}
      {!flags.aiRequest ? (
        <MainSection title={t("sectionTargetEndpoint")}>
          <p className="font-mono text-xs break-all text-foreground">{request.target_endpoint ?? ""}</p>
        </MainSection>
      ) : null}
    </>
  );

  const side = (
    <>
      <SideSection title={t("sectionStatus")}>
        <AccentChip text={status} accent={accent} />
      </SideSection>
      <SideSection title={t("sectionAction")}>
        <Tile icon={Tag} label={t("actionLabel")}>{humanizeKey(request.action)}</Tile>
      </SideSection>
      <SideSection title={t("sectionReferences")}>
        <Tile icon={Icon} label={t("entityTypeLabel")}>{entityLabel}</Tile>
      </SideSection>
      <SideSection title={t("sectionPeople")}>
        <Tile icon={User} label={t("requesterLabel")}>{requesterName}</Tile>
        <Tile icon={UserCheck} label={t("approverLabel")}>{approverName}</Tile>
      </SideSection>
      <SideSection title={t("sectionTimeline")}>
        <RequestedTile at={request.created_at} now={now} />
        {request.decision_at ? (
          <Tile icon={CheckCircle2} label={t("decidedAtLabel")}>{stampText(request.decision_at)}</Tile>
        ) : null}
      </SideSection>
      {pending && props.canCancel && props.onCancel ? <CancelRequestSection cancelling={props.isCancelling} onCancel={() => props.onCancel?.(id)} /> : null}
      {flags.heldByOtherAi && props.onTakeOver ? (
        <SideSection title={t("sectionActions")}>
          <button type="button" className={`${buttonSecondary} w-full`} disabled={props.isTakingOver} onClick={() => props.onTakeOver?.(id)}>
            <Hand aria-hidden="true" className="h-4 w-4" />
            {t("aiTakeOverBtn")}
          </button>
          <p className="text-xs text-muted-foreground">{t("aiTakeOverHelp")}</p>
        </SideSection>
      ) : null}
      {props.onUndo && isUndoable(request, now) ? (
        <SideSection title={t("sectionActions")}>
          <button type="button" className={`${buttonDanger} w-full`} onClick={() => props.onUndo?.(request)}>
            {t("aiUndoBtn")}
          </button>
        </SideSection>
      ) : null}
      {mayDecide ? (
        <SideSection title={t("sectionActions")}>
          <DecideBlock
            request={request}
            requestId={id}
            flags={flags}
            decidersOn={decidersOn}
            openedAt={openedAt}
            state={state}
            onState={(next) => setState((s) => ({ ...s, ...next }))}
            canApprove={Boolean(props.onApprove)}
            canReject={Boolean(props.onReject)}
            isApproving={Boolean(props.isApproving)}
            isRejecting={Boolean(props.isRejecting)}
            onApprove={() => props.onApprove?.(approveArgs(id, flags, state.selected, state.comment, state.standing))}
            onReject={() => props.onReject?.(rejectArgs(id, flags, state.comment, state.hold))}
          />
        </SideSection>
      ) : null}
    </>
  );

  return (
    <DetailFrame
      accent={accent}
      icon={Icon}
      chips={
        <>
          <MonoChip>{entityLabel}</MonoChip>
          <AccentChip text={status} accent={accent} />
        </>
      }
      title={title}
      onClose={props.onClose}
      main={main}
      side={side}
    />
  );
}
