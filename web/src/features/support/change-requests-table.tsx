// The change requests table: one row button per change with its type, risk,
// planned window, the running implementation timer and the approval state.
// Titles and descriptions come from clients and the portal and are drawn as
// text only.
import { Check, Hourglass, Timer, X } from "lucide-react";
import { memo } from "react";
import type { TFunction } from "i18next";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { focusRing } from "../../ui/design/recipes";
import { approvalState, changeDescriptionPreview } from "../../domains/support/change/change-list";
import type { SupportChangeRequest } from "../../domains/support/change/change-record";
import { AssigneeCell, ClientCell, CreatedCell, LiveElapsed, StatusCell } from "../../domains/support/list-cells";
import { formatElapsedShort, formatSupportDate, parseSupportInstant } from "../../domains/support/list-format";
import { badgeOf, LIST_CHANGE_STATUS_BADGES, LIST_CHANGE_TYPE_BADGES, LIST_RISK_BADGES, tintStyle } from "../../domains/support/list-vocabulary";
import { sortableHeader, SupportTableFrame, type TableSort } from "../../domains/support/list-table";

const ROW_PX = 56;

export const CHANGE_GRID = "grid grid-cols-[140px_80px_180px_minmax(150px,1fr)_110px_130px_65px_85px_90px_140px_100px_80px] items-center gap-3 px-3";

type Props = {
  rows: readonly SupportChangeRequest[];
  sort: TableSort;
  onSort: (field: string) => void;
  onSelect: (id: string) => void;
  onReadDescription: (row: SupportChangeRequest) => void;
  selectedId: string | null;
};

export function ChangeRequestsTable({ rows, sort, onSort, onSelect, onReadDescription, selectedId }: Props) {
  const { t } = useTranslation("support");
  const header = sortableHeader(sort, onSort);
  return (
    <SupportTableFrame
      rows={rows}
      rowPx={ROW_PX}
      grid={CHANGE_GRID}
      widthClass="min-w-[1490px]"
      tour="support-change-table"
      label={t("tabChanges")}
      head={
        <>
          {header(t("columnId"))}
          {header(t("columnType"), "type")}
          {header(t("columnTitle"), "title")}
          {header(t("columnDescription"))}
          {header(t("columnClient"), "client")}
          {header(t("columnStatus"), "status")}
          {header(t("columnRisk"), "risk")}
          {header(t("columnStart"), "planned_start")}
          {header(t("columnTimer"))}
          {header(t("columnImplementer"), "implementer")}
          {header(t("columnApproval"))}
          <span className="text-right">{header(t("columnCreated"), "created")}</span>
        </>
      }
      renderRow={(r) => <ChangeRow key={r.id} row={r} onSelect={onSelect} onReadDescription={onReadDescription} selected={r.id === selectedId} t={t} />}
    />
  );
}

type RowProps = { row: SupportChangeRequest; onSelect: (id: string) => void; onReadDescription: (row: SupportChangeRequest) => void; selected: boolean; t: TFunction<"support"> };

const faint = <span className="text-muted-foreground/60">—</span>;

function TimerCell({ row }: { row: SupportChangeRequest }) {
  if (row.status === "in_progress" && row.actual_start_date) {
    return (
      <span className="inline-flex items-center gap-1 text-xs font-medium text-[#F97316]">
        <Timer aria-hidden="true" className="h-3.5 w-3.5" />
        <LiveElapsed startIso={row.actual_start_date} />
      </span>
    );
  }
  const start = parseSupportInstant(row.actual_start_date)?.getTime();
  const end = parseSupportInstant(row.actual_end_date)?.getTime();
  if (start !== undefined && end !== undefined) {
    return (
      <span className="inline-flex items-center gap-1 text-xs text-muted-foreground">
        <Timer aria-hidden="true" className="h-3.5 w-3.5 opacity-60" />
        {formatElapsedShort(end - start)}
      </span>
    );
  }
  return faint;
}

function ApprovalCell({ row, t }: { row: SupportChangeRequest; t: TFunction<"support"> }) {
  const state = approvalState(row.approval);
  if (state === "none") return faint;
  const [Icon, key, tone] = state === "approved" ? [Check, "approvalApproved", "text-sage"] : state === "rejected" ? [X, "approvalRejected", "text-terracotta"] : [Hourglass, "approvalPending", "text-amber"];
  return (
    <span className={cn("inline-flex items-center gap-1 text-xs font-medium", tone)} data-approval={state}>
      <Icon aria-hidden="true" className="h-3.5 w-3.5" />
      {t(key)}
    </span>
  );
}

const ChangeRow = memo(function ChangeRow({ row, onSelect, onReadDescription, selected, t }: RowProps) {
  const status = badgeOf(LIST_CHANGE_STATUS_BADGES, row.status, t);
  const type = LIST_CHANGE_TYPE_BADGES[row.type] ?? LIST_CHANGE_TYPE_BADGES.standard!;
  const risk = LIST_RISK_BADGES[row.risk_level] ?? LIST_RISK_BADGES.medium!;
  const preview = changeDescriptionPreview(row.description);
  return (
    <div
      role="row"
      tabIndex={0}
      data-change={row.change_number}
      aria-current={selected || undefined}
      className={cn(focusRing, CHANGE_GRID, "h-14 w-full cursor-pointer border-b border-border/60 text-left text-sm hover:bg-muted/50", selected && "bg-primary/10")}
      onClick={() => onSelect(row.id)}
      onKeyDown={(e) => {
        if (e.target === e.currentTarget && (e.key === "Enter" || e.key === " ")) {
          e.preventDefault();
          onSelect(row.id);
        }
      }}
    >
      <span role="cell" className="truncate font-mono text-xs">{row.change_number}</span>
      <span role="cell">
        <span className="inline-flex h-5 items-center rounded-sm border px-1.5 text-[11px] font-semibold" style={tintStyle(type.color)}>{t(type.labelKey)}</span>
      </span>
      <span role="cell" className="truncate font-medium">{row.title}</span>
      <span role="cell" className="line-clamp-2 text-xs leading-snug text-muted-foreground">
        {row.description ? preview.text : <span className="opacity-50">--</span>}
        {preview.more ? (
          <button
            type="button"
            className={cn(focusRing, "ml-1 rounded text-primary hover:underline")}
            onClick={(e) => {
              e.stopPropagation();
              onReadDescription(row);
            }}
          >
            more
          </button>
        ) : null}
      </span>
      <ClientCell name={row.client_name} t={t} />
      <StatusCell status={row.status} badge={status} />
      <span role="cell">
        <span className="inline-flex h-5 items-center rounded-sm border px-1.5 text-[11px] font-semibold" style={tintStyle(risk.color)}>{t(risk.labelKey)}</span>
      </span>
      <span role="cell" className="flex flex-col text-xs leading-tight">
        <span>{row.planned_start_date ? formatSupportDate(row.planned_start_date, "MMM d") : "—"}</span>
        {row.planned_end_date ? <span className="text-muted-foreground">→ {formatSupportDate(row.planned_end_date, "MMM d")}</span> : null}
      </span>
      <span role="cell"><TimerCell row={row} /></span>
      <span role="cell" className="min-w-0"><AssigneeCell name={row.implementer_name} t={t} /></span>
      <span role="cell"><ApprovalCell row={row} t={t} /></span>
      <CreatedCell at={row.created_at} />
    </div>
  );
});
