// The read-only face of one assigned shift: its time, net hours, break and
// status, its notes, and the compliance alerts stored with it.
import { AlertTriangle } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { formatDuration, formatHoursMinutes } from "../../../lib/format-duration";
import { AccentPill } from "../../../ui/status/accent-pill";
import type { ShiftViolation } from "../compliance";
import { shiftNetHours } from "../shift-hours";
import { formatTimeRange } from "../shift-time";
import type { ShiftView } from "../shift-views";
import { breakMinutesOf, STATUS_LABEL_KEY, STATUS_TONE, statusTitle } from "./shift-changes";

function Tile({ label, children }: { label: string; children: React.ReactNode }) {
  return (
    <div className="flex min-w-0 flex-col gap-1 rounded-md border border-border bg-muted/30 px-3 py-2">
      <span className="text-xs text-muted-foreground">{label}</span>
      <span className="text-sm font-semibold text-foreground tabular-nums">{children}</span>
    </div>
  );
}

export function StatusPill({ status }: { status: string }) {
  const { t } = useTranslation("shifts");
  const key = STATUS_LABEL_KEY[status];
  return <AccentPill accent={STATUS_TONE[status] ?? "dusty"}>{key ? t(key) : statusTitle(status)}</AccentPill>;
}

export function ShiftDetailView({ shift }: { shift: ShiftView }) {
  const { t } = useTranslation("shifts");
  const minutes = shift.breaks.length > 0 ? breakMinutesOf(shift.breaks) : shift.break_duration;
  return (
    <div className="flex flex-col gap-3" data-testid="shift-detail-view">
      <div className="grid grid-cols-2 gap-2 sm:grid-cols-4">
        <Tile label={t("shiftDetailTime")}>{formatTimeRange(shift.start_time, shift.end_time)}</Tile>
        <Tile label={t("shiftDetailNetHours")}>{formatDuration(Math.max(0, shiftNetHours(shift)))}</Tile>
        <Tile label={t("shiftDetailBreak")}>{minutes > 0 ? formatHoursMinutes(0, minutes) : t("shiftDetailNone")}</Tile>
        <Tile label={t("shiftDetailStatus")}>
          <StatusPill status={shift.status} />
        </Tile>
      </div>
      {shift.notes ? (
        <div className="flex flex-col gap-1">
          <span className="text-xs font-medium text-muted-foreground">{t("shiftDetailNotes")}</span>
          <p className="text-sm whitespace-pre-line text-foreground">{shift.notes}</p>
        </div>
      ) : null}
    </div>
  );
}

export function ShiftAlerts({ violations }: { violations: readonly ShiftViolation[] }) {
  const { t } = useTranslation("shifts");
  if (violations.length === 0) return null;
  return (
    <section className="flex flex-col gap-2" data-testid="shift-alerts">
      <h3 className="text-sm font-medium text-foreground">{`${t("shiftDetailComplianceAlerts")} (${violations.length})`}</h3>
      {violations.map((v, i) => (
        <div key={i} className={cn("flex items-start gap-2 rounded-md border px-3 py-2 text-xs", v.severity === "error" ? "border-destructive/30 bg-destructive/10 text-destructive" : "border-amber/40 bg-amber/10 text-amber")}>
          <AlertTriangle aria-hidden="true" className="mt-0.5 h-3.5 w-3.5 shrink-0" />
          <span>{v.message}</span>
        </div>
      ))}
    </section>
  );
}
