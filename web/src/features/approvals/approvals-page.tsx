// `ApprovalsPage` (/approvals): what waits for the user's decision and what
// the user asked for, in four tabs. The `tab` parameter picks a tab and the
// `request` parameter opens one approval request (each id once).
import { ClipboardCheck, Download } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import type { TimeOffRequest } from "../../api/records/time";
import {
  useAiLevers,
  useApprovalHolds,
  useApprovalRequest,
  useApprovalRequests,
} from "../../api/resources/communication/approval-requests";
import { useEmployees } from "../../api/resources/people/organisation";
import { useAllTimeOffRequests } from "../../api/resources/time/leave";
import { ApprovalRequestDialog } from "../../domains/approvals/approval-request-dialog";
import { usePageSearchParams } from "../../lib/page-search-params";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { ExportDialog } from "../../ui/export/export-dialog";
import { PageHeader } from "../../ui/frame/page-header";
import { Tabs } from "../../ui/frame/tabs";
import { Select } from "../../ui/selects/select";
import { entityId } from "../../api/records/identity";
import { listOf } from "../../api/records/list-reply";
import type { ApprovalRecord } from "../../domains/approvals/approval-record";
import { usePendingDecisionsCount } from "../../domains/approvals/pending-decisions";
import { rowApproveOpensDialog } from "../../domains/approvals/vocabulary";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { useAuthStore } from "../../stores/auth-store";
import { AiDecisionsPanel } from "./ai-decisions-panel";
import {
  APPROVAL_TABS,
  emptyTexts,
  leaveId,
  mergeEntries,
  shownTab,
  STATUS_FILTERS,
  visibleTabs,
  type StatusFilter,
} from "./approval-entries";
import { approvalExportDescription, approvalExportSections } from "./approvals-export";
import { ApprovalsHelpBanner } from "./approvals-help-banner";
import { LeaveRequestDetailDialog } from "./leave-request-dialog";
import { ApprovalRequestRow, LeaveRequestRow, RequestTable, ROW_GRID, useRequestTexts } from "./request-rows";
import { TransfersTab, useTransferLists } from "./transfers-tab";
import { transferTurn } from "../../domains/approvals/transfer-rules";
import { useRequestDecisions } from "./use-request-decisions";

export function ApprovalsPage() {
  const { t } = useTranslation(["approvals", "common"]);
  const texts = useRequestTexts();
  const [params] = usePageSearchParams();
  const me = useAuthStore((s) => s.employee?.id ?? "");
  const permissions = usePermissions();
  const levers = useAiLevers();
  const mayManage = permissions.hasEditAny("approvals.manage");
  const leader = permissions.isAtLeast("teamLeader");
  const mayDecide = mayManage || leader;
  const aiInUse = levers.deciders || levers.undoOpen;
  const mayManageAi = permissions.hasEditAny("ai_employees.manage");
  const holds = useApprovalHolds(aiInUse);
  const aiVisible = aiInUse && (mayManageAi || (holds.data ?? []).length > 0);

  const [selection, setSelection] = useState<string>(() => params.get("tab") ?? "pending");
  const tabParam = params.get("tab");
  useEffect(() => {
    if (tabParam) setSelection(tabParam);
  }, [tabParam]);
  const tab = shownTab(selection, mayDecide, aiVisible);
  const [filter, setFilter] = useState<StatusFilter>("pending");
  const [viewed, setViewed] = useState<ApprovalRecord | null>(null);
  const [viewedLeave, setViewedLeave] = useState<TimeOffRequest | null>(null);
  const [exporting, setExporting] = useState(false);
  const now = Date.now();

  const onPending = tab === "pending";
  const approvals = useApprovalRequests({
    role: onPending ? "approver" : "requester",
    ...(onPending && filter !== "all" ? { status: filter } : {}),
  });
  const statusParam = filter !== "all" ? { status: filter } : {};
  const reviewable = useAllTimeOffRequests({ reviewable: true, ...statusParam }, { enabled: onPending && leader });
  const own = useAllTimeOffRequests({ employee_id: me }, { enabled: tab === "my-requests" && Boolean(me) });
  const pendingCount = usePendingDecisionsCount();
  const { transfers } = useTransferLists();
  const employees = useEmployees();

  // Opening a request named in the address, once per id.
  const requestParam = params.get("request");
  const linked = useApprovalRequest(requestParam);
  const lastOpened = useRef<string | null>(null);
  useEffect(() => {
    if (!requestParam || !linked.data || lastOpened.current === requestParam) return;
    lastOpened.current = requestParam;
    setViewed(linked.data as ApprovalRecord);
  }, [requestParam, linked.data]);

  const names = new Map((employees.data ?? []).map((e) => [entityId(e), e.name ?? entityId(e)]));
  const nameOf = (id: unknown) => (id ? (names.get(String(id)) ?? String(id)) : "—");

  const approvalList = listOf<ApprovalRecord>(approvals.data);
  const leaveQuery = onPending ? (leader ? reviewable : null) : tab === "my-requests" ? own : null;
  const leaveList = (leaveQuery?.data ?? []) as TimeOffRequest[];
  const entries = tab === "pending" || tab === "my-requests" ? mergeEntries(approvalList, leaveList) : [];
  const loading = approvals.isLoading || Boolean(leaveQuery?.isLoading);

  const decisions = useRequestDecisions(() => setViewed(null));
  const canDecideApprovals = mayManage && onPending;

  const counts: Record<string, number | undefined> = {
    pending: pendingCount,
    transfers: transfers.filter((tr) => transferTurn(tr, me) !== null).length,
  };
  const tabs = visibleTabs(mayDecide, aiVisible).map((id) => ({
    id,
    label: t(APPROVAL_TABS.find((x) => x.id === id)?.labelKey ?? id),
    ...(counts[id] !== undefined ? { count: counts[id] } : {}),
  }));

  const rowApprove = (request: ApprovalRecord) => {
    if (rowApproveOpensDialog(request)) setViewed(request);
    else void decisions.approveRequest({ id: String(request.id ?? request._id ?? "") });
  };

  const empty = emptyTexts(tab, filter);
  const list =
    loading ? (
      <LoadingState message={t("loadingRequests")} />
    ) : entries.length === 0 ? (
      <EmptyState icon={ClipboardCheck} title={t(empty.title)} description={t(empty.description)} />
    ) : (
      <RequestTable grid={ROW_GRID} headers={[t("colRequest"), t("colEntity"), t("colAction"), t("colRequested"), t("colStatus")]}>
        {entries.map((entry) =>
          entry.kind === "approval" ? (
            <ApprovalRequestRow
              key={entry.key}
              request={entry.record}
              now={now}
              canDecide={canDecideApprovals}
              canCancel={tab === "my-requests"}
              busy={decisions.busyApprovalId === String(entry.record.id ?? entry.record._id ?? "")}
              onView={() => setViewed(entry.record)}
              onApprove={() => rowApprove(entry.record)}
              onReject={() => setViewed(entry.record)}
              onCancel={() => void decisions.cancelRequest(String(entry.record.id ?? entry.record._id ?? ""))}
            />
          ) : (
            <LeaveRequestRow
              key={entry.key}
              record={entry.record}
              employeeName={nameOf(entry.record.employee_id)}
              now={now}
              canDecide={onPending && leader}
              canCancel={tab === "my-requests"}
              busy={decisions.busyLeaveId === leaveId(entry.record)}
              onView={() => setViewedLeave(entry.record)}
              onApprove={() => decisions.decideLeave(entry.record, "approved")}
              onReject={() => decisions.decideLeave(entry.record, "rejected")}
              onCancel={() => decisions.cancelLeave(entry.record)}
            />
          ),
        )}
      </RequestTable>
    );

  return (
    <div className="space-y-4 px-6 pb-6 xl:px-8">
      <PageHeader
        title={t("pageTitle")}
        subtitle={t("pageSubtitle")}
        overflowItems={[{ key: "export", label: t("common:export"), icon: Download, onClick: () => setExporting(true) }]}
      />
      <Tabs data-tour="approvals-tabs" tabs={tabs} activeTab={tab} onTabChange={setSelection} />
      <ApprovalsHelpBanner showPendingTab={mayDecide} />
      {onPending ? (
        <div className="flex items-center gap-2">
          <span className="text-sm text-muted-foreground">{t("filterStatusLabel")}</span>
          <Select
            aria-label={t("filterStatusLabel")}
            className="w-44"
            value={filter}
            onChange={(value) => setFilter(value as StatusFilter)}
            options={STATUS_FILTERS.map((value) => ({ value, label: t(`status${value.charAt(0).toUpperCase()}${value.slice(1)}`) }))}
          />
        </div>
      ) : null}
      {tab === "transfers" ? <TransfersTab /> : tab === "ai-decisions" ? <AiDecisionsPanel holdsOnly={!mayManageAi} /> : list}
      <ApprovalRequestDialog
        open={viewed !== null}
        onClose={() => setViewed(null)}
        request={viewed}
        labelText={viewed ? texts.label(viewed) : ""}
        requesterName={nameOf(viewed?.requester_id)}
        approverName={nameOf(viewed?.approver_id)}
        entityLabel={viewed ? texts.entity(viewed) : ""}
        canDecide={mayManage && onPending}
        canCancel={tab === "my-requests"}
        onApprove={(args) => void decisions.approveRequest(args)}
        onReject={(args) => void decisions.rejectRequest(args)}
        onCancel={(id) => void decisions.cancelRequest(id)}
        isApproving={decisions.isApproving}
        isRejecting={decisions.isRejecting}
        isCancelling={decisions.isCancelling}
      />
      <LeaveRequestDetailDialog
        record={viewedLeave}
        employeeName={nameOf(viewedLeave?.employee_id)}
        now={now}
        onClose={() => setViewedLeave(null)}
      />
      <ExportDialog
        open={exporting}
        onClose={() => setExporting(false)}
        title={t("exportTitle")}
        description={approvalExportDescription(t, approvalList.length, leaveList.length)}
        data={approvalList}
        sections={approvalExportSections(t, now)}
        filename={`approvals-${tab}`}
        pdfTitle={t("pdfApprovalRequests")}
      />
    </div>
  );
}
