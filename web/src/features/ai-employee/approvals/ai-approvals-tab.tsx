// `AiApprovalsTab`: the approval requests about this AI employee that the
// user is to decide, opened in the approval dialog, and for an AI employee
// that decides requests itself, the decisions it took, each undoable from
// the same dialog.
import { Loader2 } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../../api/api-error";
import type { AiEmployee } from "../../../api/records/ai-employees";
import {
  useAiDecidersEnabled,
  useAllApprovalRequests,
  useApproveRequest,
  useOverseenApprovals,
  useRejectRequest,
} from "../../../api/resources/communication/approval-requests";
import { useEmployeeNameLookup } from "../../../api/resources/people/organisation";
import { decisionsByAi, requestDetailText, requestsAboutAi } from "../../../domains/ai-employees/access/ai-approvals";
import { ApprovalRequestDialog, requestIdOf } from "../../../domains/approvals/approval-request-dialog";
import type { ApprovalRecord } from "../../../domains/approvals/approval-record";
import type { ApproveArgs, RejectArgs } from "../../../domains/approvals/dialog-rules";
import { UndoApprovalDialog } from "../../../domains/approvals/undo-approval-dialog";
import { formatDateTime } from "../../../domains/projects/formatters";
import { SectionCard } from "../../../ui/sections/section-widgets";
import { toast } from "../../../ui/toast/toast-store";
import { ApprovalEntry, useStatusText } from "./approval-entries";

export type AiApprovalsTabProps = { employeeId: string; employee: AiEmployee; mayDecide: boolean };

const GRID = "grid gap-2 md:grid-cols-2 2xl:grid-cols-3";

export function AiApprovalsTab({ employeeId, employee, mayDecide }: AiApprovalsTabProps) {
  const { t } = useTranslation(["team", "approvals"]);
  const deciders = useAiDecidersEnabled();
  const showsDecisions = deciders && Boolean(employee.decider_tier) && mayDecide;
  const listed = useAllApprovalRequests({ role: "approver", entity_type: "ai" });
  const overseen = useOverseenApprovals({ decider_id: employeeId }, { enabled: showsDecisions });
  const nameOf = useEmployeeNameLookup(deciders);
  const approve = useApproveRequest();
  const reject = useRejectRequest();
  const [open, setOpen] = useState<ApprovalRecord | null>(null);
  const [undoing, setUndoing] = useState<ApprovalRecord | null>(null);
  const statusText = useStatusText();
  const requests = requestsAboutAi((listed.data ?? []) as ApprovalRecord[], employeeId);
  const decisions = showsDecisions ? decisionsByAi((overseen.data ?? []) as ApprovalRecord[], employeeId) : [];
  const failed = (error: unknown) => toast.error(errorMessage(error, t("aiDetailDecisionFailed")));

  const onApprove = ({ id, approvedItems, comment, standing }: ApproveArgs) =>
    approve.mutate(
      { id, comment, approved_items: approvedItems, standing },
      {
        onSuccess: (reply) => {
          const record = (reply ?? {}) as ApprovalRecord;
          if (record.execution_status === "failed") toast.warning(t("approvals:approvedButNotApplied", { error: record.execution_error ?? "" }));
          else toast.success(t("aiDetailApproved"));
          setOpen(null);
        },
        onError: failed,
      },
    );
  const onReject = ({ id, comment, hold }: RejectArgs) =>
    reject.mutate(
      { id, comment, ...(hold === true ? { hold_scope: true } : {}) },
      { onSuccess: () => (toast.success(t("aiDetailRejected")), setOpen(null)), onError: failed },
    );
  const second = (request: ApprovalRecord) => {
    const detail = requestDetailText(request);
    return [formatDateTime(request.created_at), detail].filter(Boolean).join(" · ");
  };

  return (
    <div className="space-y-4">
      <SectionCard title={t("aiDetailSectionApprovals")}>
        <p className="mb-3 text-sm text-muted-foreground">{t(deciders ? "aiDetailApprovalsHelpR3" : "aiDetailApprovalsHelp")}</p>
        {listed.isLoading ? (
          <Loader2 aria-label={t("aiDetailSectionApprovals")} className="h-5 w-5 animate-spin text-muted-foreground" />
        ) : listed.isError ? (
          <p className="text-sm text-destructive">{errorMessage(listed.error, t("aiDetailApprovalsLoadFailed"))}</p>
        ) : requests.length === 0 ? (
          <p className="text-sm text-muted-foreground">{t("aiDetailNoApprovals")}</p>
        ) : (
          <ul className={GRID}>
            {requests.map((request) => (
              <ApprovalEntry
                key={requestIdOf(request)}
                title={request.label || request.action || ""}
                second={second(request)}
                pill={statusText(request)}
                emphasised={request.status === "pending"}
                onOpen={() => setOpen(request)}
              />
            ))}
          </ul>
        )}
      </SectionCard>
      {showsDecisions ? (
        <SectionCard title={t("aiDetailDecidedByIt")}>
          <p className="mb-3 text-sm text-muted-foreground">{t("aiDetailDecidedByItHelp")}</p>
          {overseen.isLoading ? (
            <Loader2 aria-label={t("aiDetailDecidedByIt")} className="h-5 w-5 animate-spin text-muted-foreground" />
          ) : decisions.length === 0 ? (
            <p className="text-sm text-muted-foreground">{t("aiDetailDecidedByItNone")}</p>
          ) : (
            <ul className={GRID}>
              {decisions.map((request) => (
                <ApprovalEntry
                  key={requestIdOf(request)}
                  title={request.label ?? ""}
                  second={[formatDateTime(request.decision_at), nameOf(request.requester_id)].join(" · ")}
                  pill={statusText(request)}
                  emphasised={false}
                  onOpen={() => setOpen(request)}
                />
              ))}
            </ul>
          )}
        </SectionCard>
      ) : null}
      <ApprovalRequestDialog
        open={open !== null}
        onClose={() => setOpen(null)}
        request={open}
        labelText={open?.label ?? undefined}
        requesterName={open ? (deciders ? nameOf(open.requester_id) : (employee.name ?? "")) : undefined}
        approverName={open && deciders ? nameOf(open.approver_id) : undefined}
        entityLabel={t("aiDetailEntityLabel")}
        canDecide={mayDecide}
        onApprove={onApprove}
        onReject={onReject}
        onUndo={(request) => {
          setOpen(null);
          setUndoing(request);
        }}
        isApproving={approve.isPending}
        isRejecting={reject.isPending}
      />
      <UndoApprovalDialog request={undoing} onClose={() => setUndoing(null)} />
    </div>
  );
}
