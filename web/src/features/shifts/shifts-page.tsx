// `ShiftsPage`, the route `shifts`: the signed-in employee's own shifts, the
// team's, all departments' and the shift templates, each on a tab shown by
// the user's rights, with the summary cards and the export of the active tab.
import { addDays, endOfDay, endOfMonth, startOfDay, startOfMonth } from "date-fns";
import { AlertTriangle, BarChart3, CalendarPlus, Download, Palmtree, Scale } from "lucide-react";
import { useCallback, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { shiftQueryWindow, visibleTabs, type Period, type ShiftsTab } from "../../domains/shifts/page-records";
import { ShiftsPageContext } from "../../domains/shifts/shifts-page-context";
import { ShiftsReadinessBanner } from "../../domains/shifts/shifts-readiness-banner";
import { shiftsBlockedItems, useShiftsReadiness } from "../../domains/shifts/shifts-readiness";
import { mondayOf } from "../../domains/shifts/shift-time";
import { originalShift, type ShiftTemplateView, type ShiftView } from "../../domains/shifts/shift-views";
import { dateLocale } from "../../lib/date-locale";
import { useAuthStore } from "../../stores/auth-store";
import { InlineLoadFailedAlert } from "../../ui/blocks/inline-load-failed-alert";
import { LoadFailedState } from "../../ui/blocks/load-failed-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { StatCard, StatGrid } from "../../ui/blocks/stat-grid";
import { TabbedPageHeader } from "../../ui/frame/tabbed-page-header";
import { MyShiftsTab, type MyView } from "./my-shifts-tab";
import { hasShiftExport, shiftCards, shiftExport } from "./shift-figures";
import { ShiftsDialogs, type ShiftsDialog } from "./shifts-dialogs";
import { PendingTimeOffSection } from "./time-off-slot";
import { TemplatesTab } from "./templates-tab";
import { ShiftScopeTable } from "./team-table/scope-table";
import { useDeleteShift } from "./use-delete-shift";
import { useShiftsData } from "./use-shifts-data";
import { useShiftsRights } from "./use-shifts-rights";

const TAB_KEY: Record<ShiftsTab, string> = { "my-shifts": "tabMyShifts", "team-shifts": "tabMyTeam", "all-departments": "tabAllDepartments", templates: "tabTemplates" };
const CARD_ICON = [CalendarPlus, BarChart3, Scale, AlertTriangle] as const;
const thisWeek = (): Period => ({ start: mondayOf(new Date()), end: endOfDay(addDays(mondayOf(new Date()), 6)) });

export function ShiftsPage() {
  const { t } = useTranslation(["shifts", "common"]);
  const employee = useAuthStore((s) => s.employee);
  const userId = employee?.id ?? "";
  const teamId = employee?.team_id ?? "";
  const { rights, tier } = useShiftsRights();
  const readiness = useShiftsReadiness();
  const [tab, setTab] = useState<ShiftsTab>("my-shifts");
  const [view, setView] = useState<MyView>("week");
  const [week, setWeek] = useState(() => mondayOf(new Date()));
  const [month, setMonth] = useState(() => startOfMonth(new Date()));
  const [teamPeriod, setTeamPeriod] = useState<Period>(thisWeek);
  const [allPeriod, setAllPeriod] = useState<Period>(thisWeek);
  const [dialog, setDialog] = useState<ShiftsDialog>({ kind: "none" });
  const [templateSearch, setTemplateSearch] = useState("");
  const [shownTemplates, setShownTemplates] = useState<readonly ShiftTemplateView[] | null>(null);

  const myPeriod: Period = useMemo(() => (view === "week" ? { start: week, end: endOfDay(addDays(week, 6)) } : { start: month, end: endOfDay(endOfMonth(month)) }), [view, week, month]);
  const window = shiftQueryWindow([{ start: week, end: addDays(week, 6) }, { start: month, end: endOfMonth(month) }, teamPeriod, allPeriod]);
  const data = useShiftsData({ userId, teamId, canAssign: rights.canAssign, window });
  const tabs = visibleTabs(rights);
  const activeTab = tabs.includes(tab) ? tab : "my-shifts";
  const deleteShift = useDeleteShift();
  const onTeamPeriod = useCallback((p: Period) => setTeamPeriod({ start: startOfDay(p.start), end: p.end }), []);
  const onAllPeriod = useCallback((p: Period) => setAllPeriod({ start: startOfDay(p.start), end: p.end }), []);

  // The cards and the export go over every shift of the window: worked out
  // again only when what they show changes, not on every drawing of the page.
  const { leaveByEmployee, allEmployees, teams, departments } = data.context;
  const locale = dateLocale();
  const { cards, figures, canExport } = useMemo(() => {
    const figures = { tab: activeTab, shifts: data.shifts, myPeriod, teamPeriod, allPeriod, leave: leaveByEmployee, allEmployees, teams, departments, templates: data.templates, shownTemplates: shownTemplates ?? data.templates, userId, teamId, locale };
    return { cards: shiftCards(figures, t), figures, canExport: hasShiftExport(figures) };
  }, [activeTab, data.shifts, myPeriod, teamPeriod, allPeriod, leaveByEmployee, allEmployees, teams, departments, data.templates, shownTemplates, userId, teamId, locale, t]);
  const exporting = dialog.kind === "export";
  const exportSetup = useMemo(() => (exporting ? shiftExport(figures, t) : null), [exporting, figures, t]);
  const blocked = shiftsBlockedItems(readiness);
  const blockedReason = blocked ? t("shiftsBlockedTooltip", { items: blocked.map((key) => t(`shiftsReadinessIssue_${key}_label`)).join(", ") }) : null;
  const myShifts = useMemo(() => {
    const from = myPeriod.start.getTime();
    const to = myPeriod.end.getTime();
    return data.shifts.filter((s) => {
      const at = new Date(`${s.date}T12:00:00`).getTime();
      return s.employee_id === userId && at >= from && at <= to;
    });
  }, [data.shifts, userId, myPeriod]);
  // The team table is memoised: a period it reports redraws the page (its
  // cards), and with stable handlers the table's drawn month is not drawn
  // a second time for it.
  const shifts = data.shifts;
  const openShift = useCallback((s: ShiftView) => setDialog({ kind: "shift-detail", shift: originalShift(s, shifts) }), [shifts]);
  const openStatistics = useCallback((employeeId: string) => setDialog({ kind: "statistics", employeeId }), []);
  const openDay = useCallback((date: Date, employeeId: string) => setDialog({ kind: "day-detail", date, employeeId }), []);

  const actions = [
    ...(rights.canAssign ? [{ key: "assign-shifts", label: t("btnAssignShifts"), icon: CalendarPlus, primary: true, disabled: Boolean(blockedReason), onClick: () => setDialog({ kind: "assign-shift" }) }] : []),
    { key: "request-time-off", label: t("btnRequestTimeOff"), icon: Palmtree, onClick: () => setDialog({ kind: "time-off" }) },
    ...(rights.canViewLeaveBalances ? [{ key: "leave-balances", label: t("btnLeaveBalances"), icon: Scale, onClick: () => setDialog({ kind: "leave-stats" }) }] : []),
    ...(rights.canViewStatistics ? [{ key: "statistics", label: t("btnStatistics"), icon: BarChart3, onClick: () => setDialog({ kind: "statistics" }) }] : []),
    ...(canExport ? [{ key: "export", label: t("btnExport"), icon: Download, separatorAbove: true, onClick: () => setDialog({ kind: "export" }) }] : []),
  ];
  const thirdTabLabel = data.realDepartments > 1 ? t("tabAllDepartments") : t("tabAllTeams");

  return (
    <ShiftsPageContext.Provider value={data.context}>
      <div className="flex min-h-full flex-col gap-4 px-6 pb-8 xl:px-8" data-testid="shifts-page" data-tier={tier}>
        <TabbedPageHeader
          title={t("pageTitle")}
          subtitle={t("pageSubtitle")}
          overflowItems={actions}
          tabsTour="shifts-tabs"
          tabIds={tabs}
          tabLabel={(id) => (id === "all-departments" ? thirdTabLabel : t(TAB_KEY[id]))}
          activeTab={activeTab}
          onTabChange={setTab}
        />
        {rights.canAssign || rights.canEditTemplates ? <ShiftsReadinessBanner readiness={readiness} /> : null}
        {data.shiftsFailed ? <InlineLoadFailedAlert message={t("loadShiftsError")} retryLabel={t("common:retry")} onRetry={data.retryShifts} /> : null}
        <StatGrid data-tour="shifts-stats">
          {cards.map((card, i) => (
            <StatCard key={card.key} title={card.title} value={card.value} subtitle={card.subtitle} icon={CARD_ICON[i]} />
          ))}
        </StatGrid>
        {rights.canAssign ? <PendingTimeOffSection /> : null}
        {data.peopleLoading || data.shiftsLoading ? (
          <LoadingState message={t("loadingShifts")} />
        ) : data.peopleFailed ? (
          <LoadFailedState message={t("loadPeopleError")} onRetry={data.retryPeople} />
        ) : activeTab === "my-shifts" ? (
          <MyShiftsTab view={view} week={week} month={month} shifts={myShifts} onView={setView} onWeek={setWeek} onMonth={setMonth} onShiftClick={openShift} onDayClick={(date) => setDialog({ kind: "day-detail", date })} />
        ) : activeTab === "templates" ? (
          data.templatesFailed ? <LoadFailedState message={t("loadShiftsError")} onRetry={data.retryTemplates} /> : (
            <TemplatesTab templates={data.templates} canEdit={rights.canEditTemplates} blockedReason={blockedReason} search={templateSearch} onSearch={setTemplateSearch} onShownChange={setShownTemplates} />
          )
        ) : (
          <ShiftScopeTable
            key={activeTab}
            allShifts={data.shifts}
            scope={activeTab === "team-shifts" ? "my-team" : "all-departments"}
            onShiftClick={openShift}
            onEmployeeClick={openStatistics}
            onDayClick={openDay}
            onPeriodChange={activeTab === "team-shifts" ? onTeamPeriod : onAllPeriod}
          />
        )}
        <ShiftsDialogs dialog={dialog} set={setDialog} shifts={data.shifts} canAssign={rights.canAssign} exportSetup={exportSetup} onDeleteShift={deleteShift} openShift={openShift} />
      </div>
    </ShiftsPageContext.Provider>
  );
}
