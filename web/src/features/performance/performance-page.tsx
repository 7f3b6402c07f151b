// `PerformancePage` (/performance): the signed-in employee's tracked time for
// a day, week, month or year — totals per state, the productivity rate, where
// the time came from, charts and the per-bucket breakdown, and the time booked
// to tasks. The day edit and the export open from the header's menu.
import { Clock, Download, Moon, PauseCircle, PencilLine, Settings2, TrendingUp } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { LoadingState } from "../../ui/blocks/loading-state";
import { SettingsMissingBanner } from "../../ui/blocks/settings-missing-banner";
import { StatCard, StatGrid } from "../../ui/blocks/stat-grid";
import { PageHeader } from "../../ui/frame/page-header";
import { BreakdownChart } from "../../domains/time/performance/breakdown-chart";
import { bucketLabeler } from "../../domains/time/performance/bucket-labels";
import { PerformanceDialogs, type PerformanceDialog } from "../../domains/time/performance/performance-dialogs";
import { PeriodNavigator } from "../../domains/time/performance/period-navigator";
import { PeriodSwitch } from "../../domains/time/performance/period-switch";
import { isoDate, periodHoldsToday, periodText, type PerformancePeriod } from "../../domains/time/performance/performance-period";
import { buildPerformanceSummary, hasTrackedTime } from "../../domains/time/performance/performance-summary";
import { TimeSourceLine } from "./time-source-line";
import { TaskTimePanel } from "../../domains/time/performance/task-time/task-time-panel";
import { usePerformanceSummary } from "../../api/resources/time/time-entries";
import { dateLocale } from "../../lib/date-locale";
import { useFinanceReadiness } from "../../domains/company/finance-readiness";
import { hoursText } from "../../domains/time/performance/hours-text";
import { useAuthStore } from "../../stores/auth-store";
import { CategoriesPanel, DistributionPanel, MetricsPanel } from "./summary-panels";
import { Panel } from "./panel";

const THIS_PERIOD = { day: "periodLabelToday", week: "periodLabelThisWeek", month: "periodLabelThisMonth", year: "periodLabelThisYear" } as const;
const BREAKDOWN_TITLE = { day: "hourlyBreakdown", week: "dailyBreakdown", month: "dailyBreakdown", year: "monthlyBreakdown" } as const;

export function PerformancePage() {
  const { t } = useTranslation("performance");
  const employeeId = useAuthStore((s) => s.employee?.id ?? null);
  const [period, setPeriod] = useState<PerformancePeriod>("day");
  const [date, setDate] = useState(() => new Date());
  const [dialog, setDialog] = useState<PerformanceDialog>(null);
  const readiness = useFinanceReadiness();
  const query = usePerformanceSummary(employeeId, isoDate(date), period);
  const summary = buildPerformanceSummary(query.data, period, date, bucketLabeler(period, t));
  const dateLabel = periodText(date, period, dateLocale());
  const labels = { day: t("periodDay"), week: t("periodWeek"), month: t("periodMonth"), year: t("periodYear") };

  return (
    <div className="@container/page flex min-h-full flex-col px-6 pb-8 xl:px-8">
      <PageHeader
        title={t("pageTitle")}
        subtitle={t("pageSubtitle")}
        actions={
          <>
            <PeriodNavigator
              period={period}
              date={date}
              onChange={setDate}
              previousLabel={t("previousPeriod")}
              nextLabel={t("nextPeriod")}
              data-tour="performance-date-nav"
            />
            <PeriodSwitch value={period} onChange={setPeriod} labels={labels} ariaLabel={t("periodSwitch")} data-tour="performance-period" />
          </>
        }
        overflowItems={[
          { key: "edit", label: t("timeEdit.action"), icon: PencilLine, onClick: () => setDialog("edit") },
          { key: "export", label: t("export"), icon: Download, onClick: () => setDialog("export") },
        ]}
      />
      <div className="flex flex-col gap-4 pt-4">
        {!readiness.isLoading && !readiness.hasWorkingHours ? (
          <SettingsMissingBanner
            icon={Settings2}
            title={t("settingsSoftTitle")}
            message={t("settingsSoftWorkingHoursMessage")}
            ctaLabel={t("settingsSoftCta")}
            settingsSubTab="general"
          />
        ) : null}
        {query.isLoading ? (
          <LoadingState message={t("loadingPerformanceData")} />
        ) : (
          <>
            <StatGrid cols={4} data-tour="performance-summary">
              <StatCard
                title={t("totalHours")}
                value={hoursText(summary.totalSeconds)}
                subtitle={periodHoldsToday(date, period) ? t(THIS_PERIOD[period]) : dateLabel}
                icon={Clock}
                variant="primary"
              />
              <StatCard
                title={t("productiveHours")}
                value={hoursText(summary.productiveSeconds)}
                trend={{ isPositive: summary.productivityRate >= 70, value: summary.productivityRate }}
                icon={TrendingUp}
                variant="success"
              />
              <StatCard title={t("idleHours")} value={hoursText(summary.idleSeconds)} subtitle={t("inactiveTimeTracked")} icon={Moon} variant="warning" />
              <StatCard title={t("breakHours")} value={hoursText(summary.breakSeconds)} subtitle={t("breaksDetected")} icon={PauseCircle} variant="danger" />
            </StatGrid>
            <TimeSourceLine sources={summary.sourceBreakdown} />
            <div className="grid grid-cols-1 gap-4 @min-[900px]/page:grid-cols-3" data-tour="performance-charts">
              <DistributionPanel summary={summary} />
              <CategoriesPanel summary={summary} />
              <MetricsPanel summary={summary} period={period} />
            </div>
            <div data-tour="performance-breakdown">
              <Panel title={t(BREAKDOWN_TITLE[period])}>
                {hasTrackedTime(summary) ? (
                  <BreakdownChart rows={summary.dailyBreakdown} label={t(BREAKDOWN_TITLE[period])} />
                ) : (
                  <p className="py-10 text-center text-sm text-muted-foreground">{t("noTimeInPeriod")}</p>
                )}
              </Panel>
            </div>
            {employeeId ? <TaskTimePanel userId={employeeId} date={isoDate(date)} period={period} /> : null}
          </>
        )}
      </div>
      <PerformanceDialogs dialog={dialog} onClose={() => setDialog(null)} editUserId={employeeId} summary={summary} period={period} date={date} dateLabel={dateLabel} />
    </div>
  );
}
