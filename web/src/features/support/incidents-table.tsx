// The incidents table: one row button per incident with its SLA standing.
// Titles and descriptions come from clients and the portal and are drawn
// as text only.
import { memo } from "react";
import type { TFunction } from "i18next";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { focusRing } from "../../ui/design/recipes";
import { AssigneeCell, ClientCell, CreatedCell, ListPriorityBadge, SlaCell, StatusCell } from "../../domains/support/list-cells";
import { badgeOf, isClosedForList, LIST_INCIDENT_STATUS_BADGES } from "../../domains/support/list-vocabulary";
import { shortDescription } from "../../domains/support/incident-list";
import type { SupportIncident } from "../../domains/support/incident-record";
import { sortableHeader, SupportTableFrame, type TableSort } from "../../domains/support/list-table";

const ROW_PX = 56;

export const INCIDENT_GRID = "grid grid-cols-[130px_56px_160px_minmax(120px,1fr)_100px_115px_130px_100px_100px_70px] items-center gap-3 px-3";

type Props = { rows: readonly SupportIncident[]; sort: TableSort; onSort: (field: string) => void; onSelect: (id: string) => void; selectedId: string | null };

export function IncidentsTable({ rows, sort, onSort, onSelect, selectedId }: Props) {
  const { t } = useTranslation("support");
  const header = sortableHeader(sort, onSort);
  return (
    <SupportTableFrame
      rows={rows}
      rowPx={ROW_PX}
      grid={INCIDENT_GRID}
      widthClass="min-w-[1400px]"
      tour="support-incident-table"
      label={t("tabIncidents")}
      head={
        <>
          {header(t("columnId"))}
          {header(t("columnPrio"), "priority")}
          {header(t("columnTitle"), "title")}
          {header(t("columnDescription"))}
          {header(t("columnClient"), "client")}
          {header(t("columnStatus"), "status")}
          {header(t("columnAssignee"), "assignee")}
          {header(t("columnResponse"), "sla_response")}
          {header(t("columnResolution"), "sla_resolution")}
          <span className="text-right">{header(t("columnCreated"), "created")}</span>
        </>
      }
      renderRow={(r) => <IncidentRow key={r.id} row={r} onSelect={onSelect} selected={r.id === selectedId} t={t} />}
    />
  );
}

// The rows take the table's translation function (it changes with the
// language, so they redraw then) rather than each subscribing on its own.
type RowProps = { row: SupportIncident; onSelect: (id: string) => void; selected: boolean; t: TFunction<"support"> };

const IncidentRow = memo(function IncidentRow({ row, onSelect, selected, t }: RowProps) {
  const status = badgeOf(LIST_INCIDENT_STATUS_BADGES, row.status, t);
  const closed = isClosedForList(row.status);
  return (
    <button
      type="button"
      role="row"
      data-incident={row.incident_number}
      aria-current={selected || undefined}
      className={cn(focusRing, INCIDENT_GRID, "h-14 w-full border-b border-border/60 text-left text-sm hover:bg-muted/50", selected && "bg-primary/10")}
      onClick={() => onSelect(row.id)}
    >
      <span role="cell" className="truncate font-mono text-xs">{row.incident_number}</span>
      <span role="cell"><ListPriorityBadge priority={row.priority} /></span>
      <span role="cell" className="truncate font-medium">{row.title}</span>
      <span role="cell" className="truncate text-muted-foreground">{row.description ? shortDescription(row.description) : <span className="opacity-50">--</span>}</span>
      <ClientCell name={row.client_name} t={t} />
      <StatusCell status={row.status} badge={status} />
      <span role="cell" className="min-w-0"><AssigneeCell name={row.assigned_to_name} t={t} /></span>
      <span role="cell"><SlaCell due={row.sla_response_due} breached={row.sla_response_breached} isClosed={closed} t={t} /></span>
      <span role="cell"><SlaCell due={row.sla_resolution_due} breached={row.sla_resolution_breached} isClosed={closed} t={t} /></span>
      <CreatedCell at={row.created_at} />
    </button>
  );
});
