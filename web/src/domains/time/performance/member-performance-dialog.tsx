// `MemberPerformanceDialog`: another employee's (or a whole team's) tracked
// time for a day, week, month or year — tiles, the stacked chart, a table of
// the buckets — with the day edit and the task time for a member and an
// export of what it shows. The pages about team members open it.
import { Download, PencilLine } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { usePerformanceSummary, useTeamPerformanceSummary } from "../../../api/resources/time/time-entries";
import { dateLocale } from "../../../lib/date-locale";
import { hoursText } from "./hours-text";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { buttonSecondary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { cn } from "../../../lib/cn";
import { BreakdownChart } from "./breakdown-chart";
import { bucketLabeler } from "./bucket-labels";
import { PerformanceDialogs, type PerformanceDialog } from "./performance-dialogs";
import { PeriodNavigator } from "./period-navigator";
import { PeriodSwitch } from "./period-switch";
import { isoDate, periodText, type PerformancePeriod } from "./performance-period";
import { TaskTimePanel } from "./task-time/task-time-panel";
import { buildMemberSummary, hasTrackedTime, SUMMARY_STATES, type PerformanceSummary } from "./performance-summary";

export type PerformanceMember = { id: string; name: string };

export type MemberPerformanceDialogProps = {
  open: boolean;
  onClose: () => void;
  member: PerformanceMember | null;
  teamId?: string | null;
  entityLabel?: string;
};

export function MemberPerformanceDialog(props: MemberPerformanceDialogProps) {
  if (!props.open) return null;
  return <OpenMemberPerformance {...props} />;
}

function OpenMemberPerformance({ onClose, member, teamId, entityLabel }: MemberPerformanceDialogProps) {
  const { t } = useTranslation("performance");
  const [period, setPeriod] = useState<PerformancePeriod>("day");
  const [date, setDate] = useState(() => new Date());
  const [dialog, setDialog] = useState<PerformanceDialog>(null);
  const forTeam = Boolean(teamId);
  const memberQuery = usePerformanceSummary(forTeam ? null : member?.id, isoDate(date), period);
  const teamQuery = useTeamPerformanceSummary(forTeam ? teamId : null, isoDate(date), period);
  const query = forTeam ? teamQuery : memberQuery;
  const summary = buildMemberSummary(query.data, period, date, bucketLabeler(period, t));
  const dateLabel = periodText(date, period, dateLocale());
  const name = member?.name ?? "";
  const labels = { day: t("actionDay"), week: t("actionWeek"), month: t("actionMonth"), year: t("actionYear") };

  return (
    <Modal
      open
      onClose={onClose}
      size="xl"
      title={t("dialogViewPerformanceTitle")}
      description={t("perfOverviewFor", { entity: entityLabel ? `${entityLabel} ` : "", name })}
      headerActions={
        <>
          {!forTeam && member ? (
            <button type="button" className={cn(buttonSecondary, "h-8 px-3")} onClick={() => setDialog("edit")}>
              <PencilLine aria-hidden="true" className="h-4 w-4" />
              {t("timeEdit.action")}
            </button>
          ) : null}
          <button type="button" className={cn(buttonSecondary, "h-8 px-3")} onClick={() => setDialog("export")}>
            <Download aria-hidden="true" className="h-4 w-4" />
            {t("export")}
          </button>
        </>
      }
      headerBelow={
        <div className="flex flex-wrap items-center gap-2 px-5 pb-3">
          <PeriodSwitch value={period} onChange={setPeriod} labels={labels} ariaLabel={t("periodSwitch")} />
          <PeriodNavigator period={period} date={date} onChange={setDate} previousLabel={t("previousPeriod")} nextLabel={t("nextPeriod")} />
        </div>
      }
    >
      {query.isLoading ? (
        <LoadingState message={t("loadingPerformanceData")} />
      ) : !hasTrackedTime(summary) ? (
        <EmptyState title={t("noPerformanceDataAvailable")} description={t("noPerformanceDataHint")} />
      ) : (
        <MemberFigures summary={summary} period={period} />
      )}
      {!forTeam && member ? (
        <div className="mt-4">
          <TaskTimePanel userId={member.id} date={isoDate(date)} period={period} />
        </div>
      ) : null}
      <PerformanceDialogs
        dialog={dialog}
        onClose={() => setDialog(null)}
        editUserId={!forTeam && member ? member.id : null}
        summary={summary}
        period={period}
        date={date}
        dateLabel={dateLabel}
        entityName={name || entityLabel}
      />
    </Modal>
  );
}

function MemberFigures({ summary, period }: { summary: PerformanceSummary; period: PerformancePeriod }) {
  const { t } = useTranslation("performance");
  const tiles: [string, string][] = [
    [t("productivity"), `${summary.productivityRate}%`],
    [t("state.productive"), hoursText(summary.productiveSeconds)],
    [t("state.idle"), hoursText(summary.idleSeconds)],
    [t("state.break"), hoursText(summary.breakSeconds)],
  ];
  const title = t(period === "day" ? "hourlyBreakdown" : period === "year" ? "monthlyBreakdown" : "dailyBreakdown");
  return (
    <div className="flex flex-col gap-4">
      <dl className="grid grid-cols-2 gap-3 sm:grid-cols-4">
        {tiles.map(([term, value]) => (
          <div key={term} className="rounded-md border border-border bg-muted/40 px-3 py-2">
            <dt className="text-xs text-muted-foreground">{term}</dt>
            <dd className="text-lg font-semibold tabular-nums text-foreground">{value}</dd>
          </div>
        ))}
      </dl>
      <BreakdownChart rows={summary.dailyBreakdown} label={title} height={220} />
      <table className="w-full text-sm">
        <caption className="sr-only">{title}</caption>
        <thead>
          <tr className="border-b border-border text-left text-xs text-muted-foreground">
            <th scope="col" className="py-1.5 font-medium">
              {t("bucket")}
            </th>
            {SUMMARY_STATES.map((state) => (
              <th key={state} scope="col" className="py-1.5 text-right font-medium">
                {t(`state.${state}`)}
              </th>
            ))}
            <th scope="col" className="py-1.5 text-right font-medium">
              {t("total")}
            </th>
          </tr>
        </thead>
        <tbody>
          {summary.dailyBreakdown.map((row, i) => {
            const total = row.productive + row.idle + row.break + row.overtime;
            if (total <= 0) return null;
            return (
              <tr key={i} className="border-b border-border/60">
                <th scope="row" className="py-1.5 text-left font-normal text-foreground">
                  {row.tooltipLabel ?? row.label}
                  {row.edited ? <span className="ml-1 font-bold">*</span> : null}
                </th>
                {SUMMARY_STATES.map((state) => (
                  <td key={state} className="py-1.5 text-right tabular-nums text-muted-foreground">
                    {hoursText(row[state])}
                  </td>
                ))}
                <td className="py-1.5 text-right tabular-nums text-foreground">{hoursText(total)}</td>
              </tr>
            );
          })}
        </tbody>
        <tfoot>
          <tr className="font-medium text-foreground">
            <th scope="row" className="py-1.5 text-left">
              {t("total")}
            </th>
            {SUMMARY_STATES.map((state) => (
              <td key={state} className="py-1.5 text-right tabular-nums">
                {hoursText({ productive: summary.productiveSeconds, idle: summary.idleSeconds, break: summary.breakSeconds, overtime: summary.overtimeSeconds }[state])}
              </td>
            ))}
            <td className="py-1.5 text-right tabular-nums">{hoursText(summary.totalSeconds)}</td>
          </tr>
        </tfoot>
      </table>
    </div>
  );
}
