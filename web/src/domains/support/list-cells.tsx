// The cells of the support tables: sortable headers, the assignee with
// initials, the short priority badge, the status, when a record was made, a
// live elapsed time and the SLA cell.
import { AlertTriangle, ArrowDown, ArrowUp, ArrowUpDown, Building2, CheckCircle2, Clock, Timer } from "lucide-react";
import type { TFunction } from "i18next";

import { cn } from "../../lib/cn";
import { focusRing } from "../../ui/design/recipes";
import { nameInitials } from "./incident-format";
import { formatCompactMinutes, formatElapsedShort, formatSupportDate, formatTimeAgo, nextElapsedTick, parseSupportInstant, slaCellState } from "./list-format";
import { LIST_PRIORITY_BADGES, UNKNOWN_BADGE_COLOR, tintStyle } from "./list-vocabulary";
import type { SortDir } from "./list-filters";
import { useTickingNow } from "./use-ticking-now";

export type SortHeaderProps = { label: string; field: string; current: string; dir: SortDir; onSort: (field: string) => void; className?: string };

export function SortHeader({ label, field, current, dir, onSort, className }: SortHeaderProps) {
  const active = field === current;
  const Arrow = !active ? ArrowUpDown : dir === "asc" ? ArrowUp : ArrowDown;
  return (
    <button
      type="button"
      className={cn(focusRing, "inline-flex items-center gap-1 rounded text-[11px] font-semibold uppercase tracking-wide", className)}
      aria-sort={active ? (dir === "asc" ? "ascending" : "descending") : "none"}
      onClick={() => onSort(field)}
    >
      {label}
      <Arrow aria-hidden="true" className={cn("h-3 w-3", !active && "opacity-40")} />
    </button>
  );
}

// The cells below take the table's `support` translation function: a
// screenful of rows then subscribes to the language once, not per cell, and
// still redraws when the language (and so the function) changes.
export type SupportT = TFunction<"support">;

export function AssigneeCell({ name, t }: { name: string | null | undefined; t: SupportT }) {
  const shown = (name ?? "").trim();
  if (shown === "") return <span className="text-xs text-muted-foreground/70">{t("unassignedPlaceholder")}</span>;
  return (
    <span className="flex min-w-0 items-center gap-1.5">
      <span aria-hidden="true" className="flex h-6 w-6 shrink-0 items-center justify-center rounded-full border border-border bg-muted text-[10px] font-bold">
        {nameInitials(shown)}
      </span>
      <span className="truncate text-sm">{shown}</span>
    </span>
  );
}

// The client a record is for; a record without one is the company's own.
export function ClientCell({ name, t }: { name: string | null | undefined; t: SupportT }) {
  return (
    <span role="cell" className="flex min-w-0 items-center gap-1">
      {name ? (
        <>
          <Building2 aria-hidden="true" className="h-3 w-3 shrink-0 text-muted-foreground" />
          <span className="truncate">{name}</span>
        </>
      ) : (
        <span className="text-muted-foreground/70">{t("internalLabel")}</span>
      )}
    </span>
  );
}

// A record's status: a dot in the status's colour and its label.
export function StatusCell({ status, badge }: { status: string; badge: { label: string; color: string } }) {
  return (
    <span role="cell">
      <span className="inline-flex items-center gap-1.5 rounded-full border border-border px-2 py-0.5 text-xs whitespace-nowrap" data-status={status}>
        <span aria-hidden="true" className="h-1.5 w-1.5 rounded-full" style={{ backgroundColor: badge.color }} />
        {badge.label}
      </span>
    </span>
  );
}

// When a record was made: how long ago, with the day and time under it.
export function CreatedCell({ at }: { at: string | null | undefined }) {
  return (
    <span role="cell" className="flex flex-col text-right leading-tight">
      <span className="text-xs">{formatTimeAgo(at)}</span>
      <span className="text-[11px] text-muted-foreground">{formatSupportDate(at, "MMM d, HH:mm")}</span>
    </span>
  );
}

export function ListPriorityBadge({ priority }: { priority: string }) {
  const badge = LIST_PRIORITY_BADGES[priority];
  // A value outside p1 to p4 is shown as stored, in slate.
  const color = badge?.color ?? UNKNOWN_BADGE_COLOR;
  return (
    <span className="inline-flex h-5 items-center rounded-sm border px-1.5 text-[11px] font-semibold" style={tintStyle(color)}>
      {badge?.short ?? priority.toUpperCase()}
    </span>
  );
}

export function LiveElapsed({ startIso }: { startIso: string | null | undefined }) {
  const start = parseSupportInstant(startIso)?.getTime() ?? null;
  const now = useTickingNow(start, nextElapsedTick);
  return <span className="tabular-nums">{start === null ? "—" : formatElapsedShort(now - start)}</span>;
}

export type SlaCellProps = { due: string | null | undefined; breached: boolean; isClosed: boolean; t: SupportT };

export function SlaCell({ due, breached, isClosed, t }: SlaCellProps) {
  const state = slaCellState(due, breached, isClosed);
  if (state.kind === "none") return <span data-sla="none" className="text-muted-foreground/60">—</span>;
  let line;
  if (state.kind === "met") line = { Icon: CheckCircle2, text: t("slaMetLabel"), cls: "text-[var(--color-sage)]" };
  else if (state.kind === "breached") line = { Icon: AlertTriangle, text: t("slaBreachedLabel"), cls: "text-[var(--color-terracotta)]" };
  else if (state.kind === "overdue")
    line = { Icon: AlertTriangle, text: t("slaOverdue", { duration: formatCompactMinutes(state.minutes) }), cls: "text-[var(--color-terracotta)]" };
  else {
    const text = t("slaLeft", { duration: formatCompactMinutes(state.minutes) });
    line =
      state.tone === "urgent"
        ? { Icon: Timer, text, cls: "text-[var(--color-rose)]" }
        : state.tone === "soon"
          ? { Icon: Clock, text, cls: "text-[var(--color-amber)]" }
          : { Icon: Clock, text, cls: "text-muted-foreground" };
  }
  const { Icon } = line;
  return (
    <span className="flex flex-col leading-tight" data-sla={state.kind}>
      <span className={cn("inline-flex items-center gap-1 text-xs font-medium whitespace-nowrap", line.cls)}>
        <Icon aria-hidden="true" className="h-3 w-3 shrink-0" />
        {line.text}
      </span>
      <span className="text-[11px] text-muted-foreground">{formatSupportDate(due, "MMM d, HH:mm")}</span>
    </span>
  );
}
