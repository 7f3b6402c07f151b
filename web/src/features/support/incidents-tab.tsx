// `IncidentsTab`: every incident of the workspace with four headline counts,
// the shared filter bar with saved views, and the table with SLA standing.
// The list is read whole (every page of /incidents) and normalised once.
import { AlertTriangle, CheckCircle2, Shield, ShieldAlert } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { useIncidents } from "../../api/resources/clients/support";
import { useAuthStore } from "../../stores/auth-store";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadFailedState } from "../../ui/blocks/load-failed-state";
import { StatCard, StatGrid } from "../../ui/blocks/stat-grid";
import { filterIncidents, incidentStats, INCIDENT_DEFAULT_SORT, type IncidentStats } from "../../domains/support/incident-list";
import type { ListFilterState } from "../../domains/support/list-filters";
import { normalizeIncident, recordsOf, type SupportIncident } from "../../domains/support/incident-record";
import { SlaReferenceGuide } from "../../domains/support/sla-reference-guide";
import { useCrossNavSelection } from "../../domains/support/use-cross-nav-selection";
import { useListFilters } from "../../domains/support/use-list-filters";
import { IncidentDetailModal } from "../../domains/support/incident/incident-detail-modal";
import { IncidentFormDialog } from "../../domains/support/incident/incident-form-dialog";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { IncidentFilterBar } from "./incident-filter-bar";
import { IncidentsTable } from "./incidents-table";

export type IncidentsTabProps = {
  crossNavId: string | null;
  onClearCrossNav: () => void;
  onFilteredDataChange: (rows: SupportIncident[]) => void;
  initialClientFilter?: readonly string[];
  creating: boolean;
  onCloseCreate: () => void;
  onOpenWarRoom: (roomId: string) => void;
  onOpenChange: (changeId: string) => void;
};

// The normalised rows of each reply, kept with the reply itself, so going
// back to the tab (or a second reader of the list) does not normalise
// thousands of incidents again.
const normalised = new WeakMap<object, SupportIncident[]>();

function normaliseReply(data: unknown): SupportIncident[] {
  if (!data || typeof data !== "object") return recordsOf(data).map((r) => normalizeIncident(r));
  let rows = normalised.get(data);
  if (!rows) {
    rows = recordsOf(data).map((r) => normalizeIncident(r));
    normalised.set(data, rows);
  }
  return rows;
}

// The shown list and the headline counts of the last drawing, kept with the
// rows they came from: the tab drawn again over the same reply, filters and
// day takes them as they are instead of filtering and sorting again.
type Derived = { key: string; shown: SupportIncident[]; statsDay: number; stats: IncidentStats };
const derived = new WeakMap<readonly SupportIncident[], Derived>();

function derivedOf(rows: readonly SupportIncident[]): Derived {
  let kept = derived.get(rows);
  if (!kept) {
    kept = { key: "", shown: [], statsDay: Number.NaN, stats: { open: 0, critical: 0, resolvedToday: 0, breached: 0 } };
    derived.set(rows, kept);
  }
  return kept;
}

function shownIncidents(rows: readonly SupportIncident[], filters: ListFilterState, me: string | null): SupportIncident[] {
  const kept = derivedOf(rows);
  const key = JSON.stringify([filters, me]);
  if (kept.key !== key) {
    kept.shown = filterIncidents(rows, filters, me);
    kept.key = key;
  }
  return kept.shown;
}

function headlineStats(rows: readonly SupportIncident[]): IncidentStats {
  const kept = derivedOf(rows);
  const now = new Date();
  const day = new Date(now.getFullYear(), now.getMonth(), now.getDate()).getTime();
  if (kept.statsDay !== day) {
    kept.stats = incidentStats(rows, now);
    kept.statsDay = day;
  }
  return kept.stats;
}

export function useSupportIncidents() {
  const query = useIncidents();
  const rows = useMemo(() => normaliseReply(query.data), [query.data]);
  return { query, rows };
}

export function IncidentsTab({ crossNavId, onClearCrossNav, onFilteredDataChange, initialClientFilter, creating, onCloseCreate, onOpenWarRoom, onOpenChange }: IncidentsTabProps) {
  const { t } = useTranslation("support");
  const { query, rows } = useSupportIncidents();
  const me = useAuthStore((s) => s.employee?.id ?? null);
  const canEdit = usePermissions().canManageSupport();
  const list = useListFilters("incidents", INCIDENT_DEFAULT_SORT, initialClientFilter);
  const [guideOpen, setGuideOpen] = useState(false);
  const shown = useMemo(() => shownIncidents(rows, list.filters, me), [rows, list.filters, me]);
  const stats = useMemo(() => headlineStats(rows), [rows]);

  useEffect(() => onFilteredDataChange(shown), [shown, onFilteredDataChange]);

  const { selected, setSelectedId } = useCrossNavSelection(rows, crossNavId, onClearCrossNav);

  return (
    <div className="flex flex-col gap-4">
      <StatGrid data-tour="support-incident-stats">
        <StatCard title={t("statOpen")} value={stats.open} icon={AlertTriangle} variant="warning" />
        <StatCard title={t("statCriticalP1P2")} value={stats.critical} icon={ShieldAlert} variant="danger" />
        <StatCard title={t("statResolvedToday")} value={stats.resolvedToday} icon={CheckCircle2} variant="success" />
        <StatCard title={t("statSlaBreached")} value={stats.breached} icon={Shield} variant="danger" />
      </StatGrid>
      <IncidentFilterBar list={list} incidents={rows} onOpenGuide={() => setGuideOpen(true)} />
      <div className="text-sm text-muted-foreground" aria-live="polite">
        {t("incidentCount", { count: shown.length })}
      </div>
      {query.isError ? (
        <LoadFailedState message={t("incidentsLoadFailed")} onRetry={() => void query.refetch()} />
      ) : shown.length === 0 ? (
        <EmptyState icon={AlertTriangle} title={t("noIncidentsFound")} description={t("noIncidentsFoundDesc")} />
      ) : (
        <IncidentsTable rows={shown} sort={list.filters} onSort={list.sortBy} onSelect={setSelectedId} selectedId={selected?.id ?? null} />
      )}
      <SlaReferenceGuide open={guideOpen} onClose={() => setGuideOpen(false)} />
      <IncidentDetailModal
        open={selected !== null}
        incident={selected}
        onClose={() => setSelectedId(null)}
        canEdit={canEdit}
        onOpenWarRoom={onOpenWarRoom}
        onOpenChange={onOpenChange}
      />
      <IncidentFormDialog open={creating} onClose={onCloseCreate} />
    </div>
  );
}
