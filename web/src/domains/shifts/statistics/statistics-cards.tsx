// The statistics' figures: the employee's four cards, the bars comparing
// standard, scheduled and tracked hours, the team's four cards and the
// working-time policy they are measured against.
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { formatDuration, formatHours } from "../../../lib/format-duration";
import { HoverHint } from "../../../ui/blocks/hover-hint";
import type { ShiftPolicy } from "../policy";
import type { ShiftSummary } from "./summarize-shifts";

type Tone = "green" | "red" | "amber" | undefined;
const TONE: Readonly<Record<NonNullable<Tone>, string>> = { green: "text-productive", red: "text-destructive", amber: "text-amber" };

function FigureCard({ label, value, line, tip, valueTone, lineTone, testId }: { label: string; value: string; line: string; tip: string; valueTone?: Tone; lineTone?: Tone; testId: string }) {
  return (
    <HoverHint text={tip} className="flex min-w-0">
      <div className="flex min-w-0 flex-1 flex-col gap-0.5 rounded-md border border-border bg-card px-3 py-2.5" data-testid={testId}>
        <span className="truncate text-xs text-muted-foreground">{label}</span>
        <span data-value="" className={cn("text-xl font-semibold tabular-nums text-foreground", valueTone && TONE[valueTone])}>{value}</span>
        <span className={cn("truncate text-xs text-muted-foreground", lineTone && TONE[lineTone])}>{line}</span>
      </div>
    </HoverHint>
  );
}

const grid = "grid grid-cols-2 gap-2 md:grid-cols-4";

export function EmployeeCards({ summary, tracked, policy }: { summary: ShiftSummary; tracked: number; policy: ShiftPolicy }) {
  const { t } = useTranslation("shifts");
  const difference = tracked - summary.scheduled_hours;
  const ahead = difference >= -1e-9;
  return (
    <div className={grid}>
      <FigureCard testId="stat-shifts" label={t("scheduled")} value={String(summary.total_shifts)} line={summary.total_shifts === 1 ? t("shiftsThisPeriod") : t("shiftsThisPeriodPlural")} tip={t("shiftsTip")} />
      <FigureCard testId="stat-scheduled" label={t("statScheduled")} value={formatDuration(summary.scheduled_hours)} line={t("ofStandard", { hours: Math.round(summary.standard_hours) })} tip={t("scheduledTip")} />
      <FigureCard testId="stat-tracked" label={t("statTracked")} value={formatDuration(tracked)} line={`${ahead ? "+" : ""}${formatDuration(difference)} ${t("vsScheduled")}`} lineTone={ahead ? "green" : "red"} tip={t("trackedTip")} />
      <FigureCard
        testId="stat-overtime"
        label={t("overtime")}
        value={formatDuration(summary.overtime_hours)}
        valueTone={summary.overtime_hours > 0 ? "amber" : undefined}
        line={summary.overtime_hours > 0 ? t("aboveStandard") : t("withinLimits")}
        tip={t("overtimeTip", { hours: policy.standard_hours_per_week })}
      />
    </div>
  );
}

export function HoursComparison({ standard, scheduled, tracked }: { standard: number; scheduled: number; tracked: number }) {
  const { t } = useTranslation("shifts");
  const largest = Math.max(standard, scheduled, tracked, 1);
  const bars = [
    { key: "standard", label: t("statStandard"), value: standard, fill: "bg-muted-foreground/40", tip: t("tipStandard") },
    { key: "scheduled", label: t("statScheduled"), value: scheduled, fill: "bg-primary", tip: t("tipScheduled") },
    { key: "tracked", label: t("statTracked"), value: tracked, fill: "bg-productive", tip: t("tipTracked") },
  ];
  return (
    <section className="flex flex-col gap-2" data-testid="hours-comparison">
      <HoverHint text={t("hoursComparisonTip")} className="inline-flex self-start">
        <h3 className="text-sm font-semibold text-foreground">{t("hoursComparison")}</h3>
      </HoverHint>
      {bars.map((bar) => (
        <HoverHint key={bar.key} text={bar.tip} className="flex items-center gap-3">
          <span className="w-24 shrink-0 truncate text-xs text-muted-foreground">{bar.label}</span>
          <span className="block h-2.5 flex-1 overflow-hidden rounded-full bg-muted-foreground/15">
            <span className={cn("block h-full rounded-full", bar.fill)} style={{ width: `${(bar.value / largest) * 100}%` }} />
          </span>
          <span className="w-16 shrink-0 text-right text-xs font-medium tabular-nums text-foreground">{formatHours(bar.value.toFixed(1))}</span>
        </HoverHint>
      ))}
    </section>
  );
}

export function TeamCards({ summary }: { summary: ShiftSummary }) {
  const { t } = useTranslation("shifts");
  const alerts = summary.compliance_alerts;
  return (
    <section className="flex flex-col gap-2" data-testid="team-overview">
      <h3 className="text-sm font-semibold text-foreground">{t("teamOverview")}</h3>
      <div className={grid}>
        <FigureCard testId="team-total" label={t("statTotalShifts")} value={String(summary.total_shifts)} line={t("acrossAllMembers")} tip={t("teamTotalShiftsTip")} />
        <FigureCard testId="team-weekend" label={t("statWeekend")} value={String(summary.weekend_shifts)} line={t("weekendShiftsLabel")} tip={t("statWeekendTip")} />
        <FigureCard testId="team-attendance" label={t("statAttendance")} value={`${summary.attendance_rate}%`} line={t("showUpRate")} tip={t("teamAttendanceTip")} />
        <FigureCard testId="team-alerts" label={t("statAlerts")} value={String(alerts)} valueTone={alerts > 0 ? "red" : undefined} line={alerts > 0 ? t("needAttention") : t("allClear")} tip={t("teamAlertsTip")} />
      </div>
    </section>
  );
}

export function PolicySummary({ policy }: { policy: ShiftPolicy }) {
  const { t } = useTranslation("shifts");
  const rows: [string, string][] = [
    [t("policyStandardHoursWeek"), formatHours(policy.standard_hours_per_week)],
    [t("policyMaxHoursWeek"), formatHours(policy.max_hours_per_week)],
    [t("policyMinRestBetweenShifts"), formatHours(policy.min_rest_between_shifts_hours)],
    [t("policyMaxConsecutiveDays"), `${policy.max_consecutive_work_days} ${t("daysLabel")}`],
    [t("policyOvertimeRegular"), `${policy.overtime_rate_regular}x`],
    [t("policyOvertimeWeekend"), `${policy.overtime_rate_weekend}x`],
    [t("policyOvertimeHoliday"), `${policy.overtime_rate_holiday}x`],
  ];
  return (
    <section className="flex flex-col gap-2">
      <h3 className="text-sm font-semibold text-foreground">{t("companyPolicySummary")}</h3>
      <dl className="grid grid-cols-1 gap-x-6 gap-y-1 rounded-md border border-border bg-muted/30 px-3 py-2 text-xs sm:grid-cols-2">
        {rows.map(([label, value]) => (
          <div key={label} className="flex items-center justify-between gap-2">
            <dt className="text-muted-foreground">{label}</dt>
            <dd className="font-medium tabular-nums text-foreground">{value}</dd>
          </div>
        ))}
      </dl>
    </section>
  );
}
