// `ChangeRequestsTab`: every change request of the workspace with four
// headline counts, the shared filter bar with saved views and the workflow
// guide, and the table with the implementation timer and approval state.
// The list is read whole (every page of /change-requests) and normalised once.
import { CalendarDays, CheckCircle2, CircleDot, GitBranch, Hourglass, Play, RefreshCw, ShieldAlert } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { useChangeRequests } from "../../api/resources/clients/support";
import { useAuthStore } from "../../stores/auth-store";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadFailedState } from "../../ui/blocks/load-failed-state";
import { StatCard, StatGrid } from "../../ui/blocks/stat-grid";
import { Modal } from "../../ui/dialogs/modal";
import { ChangeRequestDetailModal } from "../../domains/support/change/change-detail-modal";
import { ChangeRequestFormDialog } from "../../domains/support/change/change-form-dialog";
import { CHANGE_DEFAULT_SORT, changeStats, filterChangeRequests } from "../../domains/support/change/change-list";
import { normalizeChangeRequest, type SupportChangeRequest } from "../../domains/support/change/change-record";
import { ChangeWorkflowGuide } from "../../domains/support/change/change-workflow-guide";
import { recordsOf } from "../../domains/support/incident-record";
import { badgeOptions, LIST_CHANGE_STATUS_BADGES, LIST_CHANGE_TYPE_BADGES, LIST_RISK_BADGES } from "../../domains/support/list-vocabulary";
import { useCrossNavSelection } from "../../domains/support/use-cross-nav-selection";
import { useListFilters } from "../../domains/support/use-list-filters";
import { buttonSecondary } from "../../ui/design/recipes";
import { ChangeRequestsTable } from "./change-requests-table";
import { SupportListFilterBar } from "./incident-filter-bar";

export type ChangeRequestsTabProps = {
  createOpen: boolean;
  onCreateClose: () => void;
  crossNavId: string | null;
  onClearCrossNav: () => void;
  onOpenIncident?: (id: string) => void;
  onOpenWarRoom?: (id: string) => void;
  canEdit?: boolean;
  onFilteredDataChange: (rows: SupportChangeRequest[]) => void;
  initialClientFilter?: readonly string[];
};

const normalised = new WeakMap<object, SupportChangeRequest[]>();

function normaliseReply(data: unknown): SupportChangeRequest[] {
  if (!data || typeof data !== "object") return [];
  let rows = normalised.get(data);
  if (!rows) {
    rows = recordsOf(data).map((r) => normalizeChangeRequest(r));
    normalised.set(data, rows);
  }
  return rows;
}

export function useSupportChangeRequests() {
  const query = useChangeRequests();
  const rows = useMemo(() => normaliseReply(query.data), [query.data]);
  return { query, rows };
}

const clientIdOf = (r: SupportChangeRequest) => r.client_id;
const clientNameOf = (r: SupportChangeRequest) => r.client_name;

export function ChangeRequestsTab({ createOpen, onCreateClose, crossNavId, onClearCrossNav, onOpenIncident, onOpenWarRoom, canEdit = true, onFilteredDataChange, initialClientFilter }: ChangeRequestsTabProps) {
  const { t } = useTranslation("support");
  const { query, rows } = useSupportChangeRequests();
  const me = useAuthStore((s) => s.employee?.id ?? null);
  const list = useListFilters("changes", CHANGE_DEFAULT_SORT, initialClientFilter);
  const [guideOpen, setGuideOpen] = useState(false);
  const [reading, setReading] = useState<{ title: string; text: string } | null>(null);
  const shown = useMemo(() => filterChangeRequests(rows, list.filters, me ? String(me) : null), [rows, list.filters, me]);
  const stats = changeStats(rows);

  useEffect(() => onFilteredDataChange(shown), [shown, onFilteredDataChange]);

  const { selected, setSelectedId } = useCrossNavSelection(rows, crossNavId, onClearCrossNav);

  return (
    <div className="flex flex-col gap-4">
      <StatGrid data-tour="support-change-stats">
        <StatCard title={t("statPendingApproval")} value={stats.pendingApproval} icon={Hourglass} variant="warning" />
        <StatCard title={t("statScheduled")} value={stats.scheduled} icon={CalendarDays} />
        <StatCard title={t("statInProgress")} value={stats.inProgress} icon={Play} variant="warning" />
        <StatCard title={t("statCompletedThisWeek")} value={stats.completedThisWeek} icon={CheckCircle2} variant="success" />
      </StatGrid>
      <SupportListFilterBar
        tab="changes"
        list={list}
        rows={rows}
        clientId={clientIdOf}
        clientName={clientNameOf}
        searchPlaceholder={t("searchChanges")}
        dataTour="support-change-filters"
        codeFilters={[
          { key: "status", label: t("filterStatus"), icon: CircleDot, options: badgeOptions(LIST_CHANGE_STATUS_BADGES, t), field: "statusFilter" },
          { key: "type", label: t("filterType"), icon: GitBranch, options: badgeOptions(LIST_CHANGE_TYPE_BADGES, t), field: "typeFilter" },
          { key: "risk", label: t("filterRisk"), icon: ShieldAlert, options: badgeOptions(LIST_RISK_BADGES, t), field: "riskFilter" },
        ]}
        end={{
          key: "workflow",
          node: (
            <button type="button" title={t("changeManagementWorkflowGuide")} className={`${buttonSecondary} h-9 gap-1.5 border-plum/40 bg-plum/10 text-plum hover:bg-plum/15`} onClick={() => setGuideOpen(true)}>
              <GitBranch aria-hidden="true" className="h-4 w-4" />
              {t("filterWorkflow")}
            </button>
          ),
        }}
      />
      <div className="text-sm text-muted-foreground" aria-live="polite">
        {t("changeRequestCount", { count: shown.length })}
      </div>
      {query.isError ? (
        <LoadFailedState message={t("changesLoadFailed")} onRetry={() => void query.refetch()} />
      ) : shown.length === 0 ? (
        <EmptyState icon={RefreshCw} title={t("noChangeRequestsFound")} description={t("noChangeRequestsFoundDesc")} />
      ) : (
        <ChangeRequestsTable rows={shown} sort={list.filters} onSort={list.sortBy} onSelect={setSelectedId} onReadDescription={(r) => setReading({ title: r.title, text: r.description })} selectedId={selected?.id ?? null} />
      )}
      <ChangeRequestDetailModal open={selected !== null} changeRequest={selected} onClose={() => setSelectedId(null)} onOpenIncident={onOpenIncident} onOpenWarRoom={onOpenWarRoom} canEdit={canEdit} />
      <ChangeRequestFormDialog open={createOpen} onClose={onCreateClose} />
      <ChangeWorkflowGuide open={guideOpen} onClose={() => setGuideOpen(false)} />
      <Modal open={reading !== null} onClose={() => setReading(null)} size="md" title={reading?.title}>
        <p className="text-sm whitespace-pre-wrap break-words">{reading?.text}</p>
      </Modal>
    </div>
  );
}
