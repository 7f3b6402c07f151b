// The rows of the Pending and My Requests list: an approval request or a
// time-off request, with the buttons the tab and the user's rights allow.
import { CalendarDays, CheckCircle2, Eye, Undo2, XCircle } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import type { TimeOffRequest } from "../../api/records/time";
import { AccentChip, entityIcon, statusText } from "../../domains/approvals/accent-chip";
import { iconButton } from "../../ui/design/recipes";
import type { ApprovalRecord } from "../../domains/approvals/approval-record";
import { leaveDateRange, relativeTime } from "../../domains/approvals/english-time";
import { displayLabel, humanizeKey, payloadSubtitle, statusAccent } from "../../domains/approvals/vocabulary";
import { cn } from "../../lib/cn";

export const ROW_GRID =
  "grid grid-cols-[minmax(240px,1.6fr)_minmax(150px,1fr)_minmax(150px,1fr)_140px_140px_150px] items-center gap-3 px-4";

type LeaveRecord = TimeOffRequest & { createdAt?: string; created_at?: string };

export function useRequestTexts() {
  const { t } = useTranslation(["approvals", "common", "team"]);
  return {
    t,
    label: (request: ApprovalRecord) => displayLabel(request.label, (key, defaultValue) => t(key, { defaultValue })),
    entity: (request: ApprovalRecord) =>
      request.entity_type === "ai" ? t("team:aiDetailEntityLabel") : humanizeKey(request.entity_type),
    leaveAction: (record: LeaveRecord) =>
      record.leave_type_name || humanizeKey(record.request_type) || t("approvals:entityLeave"),
  };
}

function RowButton({ title, onClick, danger, disabled, children }: { title: string; onClick: () => void; danger?: boolean; disabled?: boolean; children: ReactNode }) {
  return (
    <button
      type="button"
      title={title}
      aria-label={title}
      disabled={disabled}
      onClick={onClick}
      className={cn(iconButton, danger && "text-destructive hover:bg-destructive/10 hover:text-destructive")}
    >
      {children}
    </button>
  );
}

// The scrolling table both approval lists draw their rows in; the last
// header cell stays empty over the row buttons.
export function RequestTable({ grid, headers, children }: { grid: string; headers: readonly string[]; children: ReactNode }) {
  return (
    <div data-tour="approvals-table" className="max-h-[calc(100vh-280px)] overflow-auto rounded-md border border-border bg-card">
      <div role="table" className="min-w-[1080px]">
        <div role="row" className={cn(grid, "sticky top-0 z-10 border-b border-border bg-card py-2 text-xs font-semibold text-muted-foreground")}>
          {headers.map((header) => (
            <span key={header} role="columnheader">{header}</span>
          ))}
          <span role="columnheader" />
        </div>
        {children}
      </div>
    </div>
  );
}

export const requestRowClass = (grid: string) => cn(grid, "border-b border-border py-2.5 text-sm last:border-b-0");

type RowControls = {
  now: number;
  canDecide: boolean;
  canCancel: boolean;
  busy: boolean;
  onView: () => void;
  onApprove: () => void;
  onReject: () => void;
  onCancel: () => void;
};

export type ApprovalRowProps = RowControls & { request: ApprovalRecord };

export function ApprovalRequestRow({ request, now, canDecide, canCancel, busy, onView, onApprove, onReject, onCancel }: ApprovalRowProps) {
  const { t, label, entity } = useRequestTexts();
  const Icon = entityIcon(request.entity_type);
  const subtitle = payloadSubtitle(request.payload);
  const pending = request.status === "pending";
  return (
    <div role="row" className={requestRowClass(ROW_GRID)}>
      <div role="cell" className="flex min-w-0 items-start gap-2">
        <Icon aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-muted-foreground" />
        <div className="min-w-0">
          <div className="truncate font-medium text-foreground">{label(request)}</div>
          {subtitle ? <div className="truncate text-xs text-muted-foreground">{subtitle}</div> : null}
        </div>
      </div>
      <div role="cell" className="truncate text-muted-foreground">{entity(request)}</div>
      <div role="cell" className="truncate text-muted-foreground">{humanizeKey(request.action)}</div>
      <div role="cell" className="text-muted-foreground">{relativeTime(request.created_at, now)}</div>
      <div role="cell">
        <AccentChip text={statusText(t, request.status)} accent={statusAccent(request.status)} />
      </div>
      <RowActions pending={pending} canDecide={canDecide} canCancel={canCancel} busy={busy} onView={onView} onApprove={onApprove} onReject={onReject} onCancel={onCancel} />
    </div>
  );
}

export type LeaveRowProps = RowControls & { record: LeaveRecord; employeeName: string };

export function LeaveRequestRow({ record, employeeName, now, canDecide, canCancel, busy, onView, onApprove, onReject, onCancel }: LeaveRowProps) {
  const { t, leaveAction } = useRequestTexts();
  const status = record.status || "pending";
  const days = record.requested_dates ?? [];
  const sub = [employeeName, leaveDateRange(days)].filter((part) => part !== "").join(" · ");
  const pending = status === "pending";
  return (
    <div role="row" className={requestRowClass(ROW_GRID)}>
      <div role="cell" className="flex min-w-0 items-start gap-2">
        <CalendarDays aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-muted-foreground" />
        <div className="min-w-0">
          <div className="truncate font-medium text-foreground">{t("approvals:leaveRowLabel", { count: days.length })}</div>
          {sub ? <div className="truncate text-xs text-muted-foreground">{sub}</div> : null}
        </div>
      </div>
      <div role="cell" className="truncate text-muted-foreground">{t("approvals:entityLeave")}</div>
      <div role="cell" className="truncate text-muted-foreground">{leaveAction(record)}</div>
      <div role="cell" className="text-muted-foreground">{relativeTime(record.createdAt ?? record.created_at, now)}</div>
      <div role="cell">
        <AccentChip text={statusText(t, status)} accent={statusAccent(status)} />
      </div>
      <RowActions pending={pending} canDecide={canDecide} canCancel={canCancel} busy={busy} onView={onView} onApprove={onApprove} onReject={onReject} onCancel={onCancel} />
    </div>
  );
}

type RowActionsProps = Omit<RowControls, "now"> & { pending: boolean };

function RowActions({ pending, canDecide, canCancel, busy, onView, onApprove, onReject, onCancel }: RowActionsProps) {
  const { t } = useTranslation("approvals");
  return (
    <div role="cell" className="flex justify-end gap-1.5">
      <RowButton title={t("viewDetails")} onClick={onView}>
        <Eye aria-hidden="true" className="h-4 w-4" />
      </RowButton>
      {pending && canDecide ? (
        <>
          <RowButton title={t("approveBtn")} onClick={onApprove} disabled={busy}>
            <CheckCircle2 aria-hidden="true" className="h-4 w-4" />
          </RowButton>
          <RowButton title={t("rejectBtn")} onClick={onReject} danger disabled={busy}>
            <XCircle aria-hidden="true" className="h-4 w-4" />
          </RowButton>
        </>
      ) : null}
      {pending && canCancel ? (
        <RowButton title={t("cancelRequestBtn")} onClick={onCancel} danger disabled={busy}>
          <Undo2 aria-hidden="true" className="h-4 w-4" />
        </RowButton>
      ) : null}
    </div>
  );
}

export { RowButton };
