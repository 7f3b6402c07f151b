// `SchedulePage`, the route `schedule`: one person's, one team's or all teams'
// calendar. It merges the service's events, the breaks of assigned shifts and
// the days of time off into one list, draws the shifts as bands behind them,
// and owns whose calendar is shown, the period, the export and the dialogs.
import { addDays, format, isWithinInterval, startOfDay } from "date-fns";
import { Download, Plus } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import type { Employee } from "../../api/records/people";
import { entityId, idText } from "../../api/records/identity";
import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { listOf } from "../../api/resources/rest-resource";
import { useCompanyHolidays } from "../../api/resources/time/company-holidays";
import { useEvents } from "../../api/resources/time/events";
import { useLeaveTypes, useTimeOffRequests } from "../../api/resources/time/leave";
import { useAssignedShifts, useShiftTemplates } from "../../api/resources/time/shifts";
import { usePageSearchParams } from "../../lib/page-search-params";
import { LoadingState } from "../../ui/blocks/loading-state";
import { ShiftsReadinessBanner } from "../../domains/shifts/shifts-readiness-banner";
import { Tooltip } from "../../ui/blocks/tooltip";
import { ExportDialog } from "../../ui/export/export-dialog";
import { PageHeader } from "../../ui/frame/page-header";
import { Tabs } from "../../ui/frame/tabs";
import { dateLocale } from "../../lib/date-locale";
import { usePermissionScope } from "../../domains/people/permissions/permission-scope";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import {
  breakEntries,
  buildShiftBands,
  canManageEmployee,
  departmentGroups,
  employeePasses,
  entryShown,
  eventEntries,
  holidaysByDay,
  scheduleTabs,
  teamsWithMembers,
  timeOffEntries,
  type ScheduleEntry,
  type ScheduleTab,
  type Visibility,
} from "./entries";
import { loadedWindow, stepPeriod, type ScheduleView } from "./time-format";
import { useShiftsReadiness } from "../../domains/shifts/shifts-readiness";
import { useAuthStore } from "../../stores/auth-store";
import { ScheduleDialogs, type ScheduleDialog } from "./dialogs/schedule-dialogs";
import { eventKindStyle, HOLIDAY_ROSE, tint } from "./grids/event-kinds";
import { PeriodNavigator, ScheduleLegend, ScheduleViewToggle } from "./grids/grid-parts";
import { DayGrid, WeekGrid } from "./grids/hour-grids";
import { MonthGrid } from "./grids/month-grid";
import { TeamSchedule } from "./grids/team-schedule";
import { ScheduleContext, type ScheduleContextValue } from "./schedule-context";
import { TeamFilter } from "./team-filter";

const iso = (d: Date) => format(d, "yyyy-MM-dd");
const two = (n: number) => String(n).padStart(2, "0");

// The days whose holidays the header counts: the month without its
// neighbours' days that the grid shows.
function periodBounds(date: Date, view: ScheduleView): { start: Date; end: Date } {
  if (view === "month") return { start: new Date(date.getFullYear(), date.getMonth(), 1), end: new Date(date.getFullYear(), date.getMonth() + 1, 0) };
  const { start, end } = loadedWindow(date, view);
  return { start: startOfDay(start), end: startOfDay(end) };
}

export function SchedulePage() {
  const { t } = useTranslation("schedule");
  const me = useAuthStore((s) => s.employee);
  const permissions = usePermissions();
  const canEditEvents = permissions.hasEditAny("shifts.events");
  const { scope } = usePermissionScope("shifts.events");
  const userId = me?.id ?? "";
  const [params, setParams] = usePageSearchParams();

  const [view, setView] = useState<ScheduleView>("week");
  const [tab, setTab] = useState<ScheduleTab>("my");
  const [date, setDate] = useState(() => new Date());
  const [teamFilter, setTeamFilter] = useState("all");
  const [dialog, setDialog] = useState<ScheduleDialog>(null);
  const [exporting, setExporting] = useState(false);

  const window_ = loadedWindow(date, view);
  const eventsQuery = useEvents({ date_from: iso(addDays(window_.start, -2)), date_to: iso(addDays(window_.end, 2)) });
  const shiftsQuery = useAssignedShifts({ date_from: iso(addDays(window_.start, -1)), date_to: iso(addDays(window_.end, 1)) });
  const templatesQuery = useShiftTemplates();
  const approvedQuery = useTimeOffRequests({ status: "approved" });
  const pendingQuery = useTimeOffRequests(
    { status: "pending", limit: 100, ...(canEditEvents ? {} : { employee_id: userId }) },
    { enabled: canEditEvents || Boolean(userId) },
  );
  const leaveTypesQuery = useLeaveTypes();
  const holidaysQuery = useCompanyHolidays({ limit: 100 });
  const employeesQuery = useEmployees();
  const teamsQuery = useTeams();
  const departmentsQuery = useDepartments();
  const readiness = useShiftsReadiness();

  const employees = useMemo(() => listOf<Employee>(employeesQuery.data), [employeesQuery.data]);
  const teamRecords = useMemo(() => listOf<import("../../api/records/people").Team>(teamsQuery.data), [teamsQuery.data]);
  const departments = useMemo(() => listOf<import("../../api/records/people").Department>(departmentsQuery.data), [departmentsQuery.data]);
  const teams = useMemo(() => teamsWithMembers(teamRecords, employees), [teamRecords, employees]);
  const groups = useMemo(
    () => departmentGroups(departments, teams.map((team, i) => ({ ...team, departmentId: idText(teamRecords[i]?.department_id) })), t("allTeams")),
    [departments, teams, teamRecords, t],
  );
  const bands = useMemo(() => buildShiftBands(listOf(shiftsQuery.data), listOf(templatesQuery.data)), [shiftsQuery.data, templatesQuery.data]);
  const user = useMemo(() => ({ id: userId, name: me?.name ?? "" }), [userId, me?.name]);
  const entries = useMemo<ScheduleEntry[]>(
    () => [
      ...eventEntries(listOf(eventsQuery.data), employees, user),
      ...breakEntries(bands, employees),
      ...timeOffEntries(listOf(approvedQuery.data), listOf(pendingQuery.data), listOf(leaveTypesQuery.data), employees),
    ],
    [eventsQuery.data, employees, user, bands, approvedQuery.data, pendingQuery.data, leaveTypesQuery.data],
  );
  const holidays = useMemo(() => holidaysByDay(listOf(holidaysQuery.data)), [holidaysQuery.data]);

  const tabs = scheduleTabs(scope);
  const shownTab: ScheduleTab = tabs.includes(tab) ? tab : "my";
  useEffect(() => {
    if (shownTab !== tab) setTab(shownTab);
  }, [shownTab, tab]);

  const meRecord = useMemo(() => employees.find((e) => entityId(e) === userId) ?? (me as unknown as Employee | null), [employees, userId, me]);
  const context = useMemo<ScheduleContextValue>(
    () => ({
      currentUserId: userId,
      currentUserName: me?.name ?? "",
      currentUserTeamId: idText(me?.team_id),
      allEmployees: employees.map((e) => ({ id: entityId(e), name: e.name ?? "", team_id: idText(e.team_id) })),
      teams,
      departments: groups,
      canEditEvents,
      canManageEmployee: (id) => (meRecord ? canManageEmployee({ ...meRecord, _id: userId }, id, employees, teamRecords) : id === userId),
      holidays,
    }),
    [userId, me, employees, teams, groups, canEditEvents, meRecord, teamRecords, holidays],
  );

  const visibility = useMemo<Visibility>(
    () => ({ tab: shownTab, userId, userTeamId: idText(me?.team_id), teamFilter, teams }),
    [shownTab, userId, me?.team_id, teamFilter, teams],
  );
  const shownEntries = useMemo(() => entries.filter((e) => entryShown(e, visibility, employees)), [entries, visibility, employees]);
  const shownBands = useMemo(() => bands.filter((b) => employeePasses(b.employeeId, visibility, employees)), [bands, visibility, employees]);

  // `?new=meeting` opens the new-event dialog once and leaves the address.
  useEffect(() => {
    if (params.get("new") !== "meeting") return;
    setDialog({ kind: "event-create" });
    const next = new URLSearchParams(params);
    next.delete("new");
    setParams(next, { replace: true });
  }, [params, setParams]);

  const period = periodBounds(date, view);
  const periodHolidays = [...holidays]
    .filter(([day]) => isWithinInterval(new Date(`${day}T00:00:00`), period))
    .sort(([a], [b]) => a.localeCompare(b));

  const tabLabel = (id: ScheduleTab) => t(id === "my" ? "tabMySchedule" : id === "team" ? "tabMyTeam" : "tabAllTeams");
  const teamOf = (employeeId: string) => teams.find((team) => team.members.some((m) => entityId(m) === employeeId))?.name ?? "";
  const exportRows = shownEntries.map((e) => ({
    title: e.pending ? `${e.title} (${t("pendingSuffix")})` : e.title,
    type: t(eventKindStyle(e.type).labelKey),
    date: e.date,
    start_time: `${two(e.startHour)}:${two(e.startMinute)}`,
    end_time: `${two(e.endHour)}:${two(e.endMinute)}`,
    employee_name: e.employeeName || context.allEmployees.find((x) => x.id === e.employeeId)?.name || "",
    team_name: teamOf(e.employeeId),
    location: e.location ?? "",
    description: e.description,
  }));

  const members =
    shownTab === "team"
      ? context.allEmployees.filter((e) => e.team_id && e.team_id === context.currentUserTeamId)
      : teamFilter === "all"
        ? context.allEmployees
        : context.allEmployees.filter((e) => e.team_id === teamFilter);
  const gridTeams = shownTab === "all" ? teams : teams.filter((team) => team.id === context.currentUserTeamId);

  const openEntry = (entry: ScheduleEntry) => setDialog({ kind: "event-detail", entry });
  const loading = eventsQuery.isLoading && shiftsQuery.isLoading;

  const subtitle = (
    <span className="inline-flex flex-wrap items-center gap-2">
      {t("pageSubtitle")}
      {periodHolidays.length ? (
        <Tooltip
          content={
            <div className="text-xs">
              <p className="font-medium">{t("holidaysThisPeriodLabel")}</p>
              {periodHolidays.map(([day, h]) => (
                <p key={day}>
                  {h.name} · {format(new Date(`${day}T00:00:00`), "MMM d", { locale: dateLocale() })}
                </p>
              ))}
            </div>
          }
        >
          <span className="rounded-full px-2 py-0.5 text-xs" style={{ color: HOLIDAY_ROSE, backgroundColor: tint(HOLIDAY_ROSE, 0.12) }}>
            {t("holidayCountInline", { count: periodHolidays.length })}
          </span>
        </Tooltip>
      ) : null}
    </span>
  );

  return (
    <ScheduleContext.Provider value={context}>
      <div className="@container/page flex min-h-full flex-col gap-4 px-6 pb-8 xl:px-8">
        <PageHeader
          title={t("pageTitle")}
          subtitle={subtitle}
          actions={
            <div className="flex flex-wrap items-center gap-2">
              <PeriodNavigator date={date} view={view} onNavigate={(dir) => setDate((d) => stepPeriod(d, view, dir))} onDateChange={setDate} />
              <ScheduleViewToggle view={view} onViewChange={setView} />
            </div>
          }
          overflowItems={[
            { key: "new", label: t("newEvent"), icon: Plus, primary: true, onClick: () => setDialog({ kind: "event-create" }) },
            { key: "export", label: t("btnExport"), icon: Download, onClick: () => setExporting(true) },
          ]}
        />
        <Tabs data-tour="schedule-tabs" tabs={tabs.map((id) => ({ id, label: tabLabel(id) }))} activeTab={shownTab} onTabChange={(id) => setTab(id as ScheduleTab)} />
        {canEditEvents ? <ShiftsReadinessBanner readiness={readiness} /> : null}
        {shownTab === "all" ? <TeamFilter groups={groups} value={teamFilter} onChange={setTeamFilter} /> : null}
        <ScheduleLegend />
        <div data-tour="schedule-calendar" className="min-h-0 flex-1">
          {loading ? (
            <LoadingState message={t("loading")} />
          ) : shownTab === "my" ? (
            view === "month" ? (
              <MonthGrid date={date} events={shownEntries} shiftBands={shownBands} onEventClick={openEntry} onDayClick={(day) => setDialog({ kind: "day-detail", date: day, employeeId: userId })} />
            ) : view === "week" ? (
              <WeekGrid date={date} events={shownEntries} shiftBands={shownBands} onEventClick={openEntry} onDayClick={(day) => setDialog({ kind: "day-detail", date: day, employeeId: userId })} />
            ) : (
              <DayGrid date={date} events={shownEntries} shiftBands={shownBands} onEventClick={openEntry} />
            )
          ) : (
            <TeamSchedule
              view={view}
              date={date}
              events={shownEntries}
              shiftBands={shownBands}
              members={members}
              teams={gridTeams}
              scope={shownTab}
              teamFilter={teamFilter}
              onEventClick={openEntry}
              onDayClick={(day, memberId) => setDialog({ kind: "day-detail", date: day, employeeId: memberId })}
            />
          )}
        </div>
        <ScheduleDialogs dialog={dialog} setDialog={setDialog} entries={entries} bands={bands} />
        <ExportDialog
          open={exporting}
          onClose={() => setExporting(false)}
          title={t("exportTitle")}
          description={`Export ${exportRows.length} events from ${tabLabel(shownTab)}.`}
          data={exportRows}
          sections={[
            {
              key: "event-info",
              label: t("exportGroupEventInfo"),
              columns: [
                { key: "title", header: t("exportColumnTitle") },
                { key: "type", header: t("exportColumnType") },
                { key: "date", header: t("exportColumnDate") },
                { key: "start_time", header: t("exportColumnStartTime") },
                { key: "end_time", header: t("exportColumnEndTime") },
              ],
            },
            {
              key: "details",
              label: t("exportGroupDetails"),
              columns: [
                { key: "employee_name", header: t("exportColumnEmployee") },
                { key: "team_name", header: t("exportColumnTeam") },
                { key: "location", header: t("exportColumnLocation") },
                { key: "description", header: t("exportColumnDescription") },
              ],
            },
          ]}
          filename="schedule-export"
          pdfTitle={t("pageTitle")}
          pdfSubtitle={tabLabel(shownTab)}
        />
      </div>
    </ScheduleContext.Provider>
  );
}
