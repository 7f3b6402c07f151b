// The four cards above each tab and each tab's export, from the page's shift
// list, periods, leave and people. Pure; the texts come from `t`.
import { format } from "date-fns";
import type { Locale } from "date-fns";

import type { LeaveByEmployee, Period, RosterDepartment, RosterMember, RosterTeam, ShiftsTab } from "../../domains/shifts/page-records";
import { DEFAULT_SHIFT_POLICY } from "../../domains/shifts/policy";
import type { ShiftTemplateView, ShiftView } from "../../domains/shifts/shift-views";
import { countedShifts, shiftNetHours } from "../../domains/shifts/shift-hours";
import { dayKey, daysBetween, isWeekendDay, parseDay } from "../../domains/shifts/shift-time";
import type { ExportRow, ExportSection } from "../../ui/export/export-columns";
import { formatDuration, formatHours, roundTo } from "../../lib/format-duration";

type T = (key: string, values?: Record<string, unknown>) => string;
export type ShiftCard = { key: string; title: string; value: string; subtitle: string };

export { countedShifts, shiftNetHours };

const policy = DEFAULT_SHIFT_POLICY;

export function leaveDaysIn(period: Period, group: Iterable<string>, leave: LeaveByEmployee): number {
  const days = daysBetween(period.start, period.end);
  let count = 0;
  for (const id of group) for (const day of days) if (leave.get(id)?.get(day)?.pending === false) count += 1;
  return count;
}

export function expectedHours(period: Period, group: readonly string[], leave: LeaveByEmployee): number {
  const workdays = daysBetween(period.start, period.end).filter((d) => !isWeekendDay(parseDay(d) as Date, policy.weekend_days)).length;
  return (workdays * group.length - leaveDaysIn(period, group, leave)) * policy.standard_hours_per_day;
}

export function periodLabel(period: Period, locale?: Locale): string {
  const opts = locale ? { locale } : {};
  const start = format(period.start, "MMM d", opts);
  if (dayKey(period.start) === dayKey(period.end)) return start;
  const sameMonth = format(period.start, "yyyy-MM") === format(period.end, "yyyy-MM");
  return `${start} – ${format(period.end, sameMonth ? "d" : "MMM d", opts)}`;
}

const sumHours = (shifts: readonly ShiftView[]) => shifts.reduce((sum, s) => sum + shiftNetHours(s), 0);
const violationsOf = (shifts: readonly ShiftView[]) => shifts.reduce((sum, s) => sum + s.violations.length, 0);

export type FigureInput = {
  tab: ShiftsTab;
  shifts: readonly ShiftView[];
  myPeriod: Period;
  teamPeriod: Period;
  allPeriod: Period;
  leave: LeaveByEmployee;
  allEmployees: readonly RosterMember[];
  teams: readonly RosterTeam[];
  departments: readonly RosterDepartment[];
  templates: readonly ShiftTemplateView[];
  shownTemplates: readonly ShiftTemplateView[];
  userId: string;
  teamId: string;
  locale?: Locale;
};

function complianceCard(shifts: readonly ShiftView[], t: T, subtitle?: string): ShiftCard {
  const count = violationsOf(shifts);
  return { key: "compliance", title: t("compliance"), value: count ? t("alerts", { count }) : t("allClear"), subtitle: subtitle ?? t("policyViolations") };
}

const leaveSuffix = (days: number, t: T) => (days > 0 ? ` · ${days} ${t("effectiveLeave", { leave: "" }).trim()}` : "");

export function teamGroup(input: Pick<FigureInput, "allEmployees" | "teamId">): string[] {
  return input.teamId ? input.allEmployees.filter((e) => e.team_id === input.teamId).map((e) => e.id) : [];
}

export function shiftCards(input: FigureInput, t: T): ShiftCard[] {
  const { tab, leave } = input;
  if (tab === "templates") {
    const active = input.templates.filter((x) => x.is_active).length;
    return [
      { key: "templates", title: t("templates"), value: String(input.templates.length), subtitle: t("totalTemplates") },
      { key: "active", title: t("active"), value: String(active), subtitle: t("readyToAssign") },
      { key: "inactive", title: t("inactive"), value: String(input.templates.length - active), subtitle: t("disabledTemplates") },
      { key: "compliance", title: t("compliance"), value: t("allClear"), subtitle: t("policyViolations") },
    ];
  }
  if (tab === "my-shifts") {
    const group = [input.userId];
    const mine = countedShifts(input.shifts, input.myPeriod, new Set(group));
    const scheduled = sumHours(mine);
    const expected = expectedHours(input.myPeriod, group, leave);
    return [
      { key: "count", title: t("myShifts"), value: String(mine.length), subtitle: periodLabel(input.myPeriod, input.locale) },
      { key: "hours", title: t("scheduled"), value: formatDuration(scheduled), subtitle: t("effectiveHours", { hours: Math.round(expected) }) + leaveSuffix(leaveDaysIn(input.myPeriod, group, leave), t) },
      { key: "overtime", title: t("overtime"), value: formatDuration(Math.max(0, scheduled - expected)), subtitle: scheduled > expected ? t("aboveStandard") : t("withinLimits") },
      complianceCard(mine, t),
    ];
  }
  if (tab === "team-shifts") {
    const group = teamGroup(input);
    const counted = countedShifts(input.shifts, input.teamPeriod, new Set(group));
    const total = sumHours(counted);
    const expected = expectedHours(input.teamPeriod, group, leave);
    return [
      { key: "count", title: t("teamShifts"), value: String(counted.length), subtitle: `${t("membersLabel", { count: group.length })} · ${periodLabel(input.teamPeriod, input.locale)}` },
      { key: "hours", title: t("teamHours"), value: formatDuration(total), subtitle: t("avgHours", { hours: roundTo(total / Math.max(1, group.length), 1) }) + leaveSuffix(leaveDaysIn(input.teamPeriod, group, leave), t) },
      { key: "overtime", title: t("overtime"), value: formatDuration(Math.max(0, total - expected)), subtitle: t("teamTotal") },
      complianceCard(counted, t),
    ];
  }
  const everyone = input.allEmployees.map((e) => e.id);
  const counted = countedShifts(input.shifts, input.allPeriod);
  const total = sumHours(counted);
  const expected = expectedHours(input.allPeriod, everyone, leave);
  const weekend = counted.filter((s) => isWeekendDay(parseDay(s.date) as Date, policy.weekend_days)).length;
  return [
    { key: "count", title: t("allShifts"), value: String(counted.length), subtitle: `${t("employeesLabel", { count: everyone.length })} · ${periodLabel(input.allPeriod, input.locale)}` },
    { key: "hours", title: t("totalHours"), value: formatDuration(total), subtitle: t("weekendShifts", { count: weekend }) },
    { key: "overtime", title: t("overtime"), value: formatDuration(Math.max(0, total - expected)), subtitle: t("companyTotal") },
    complianceCard(counted, t, t("acrossTeams", { count: input.teams.length })),
  ];
}

export type ShiftExport = { rows: ExportRow[]; sections: ExportSection[]; filename: string; title: string; pdfTitle: string };

export const statusText = (status: string) => {
  const spaced = status.replace("-", " ");
  return spaced.charAt(0).toUpperCase() + spaced.slice(1);
};

const shiftRow = (s: ShiftView): ExportRow => ({ ...s, status: statusText(s.status), _hours: formatHours(roundTo(shiftNetHours(s), 1)) });

// The shifts the active tab's export holds (none on the templates tab).
function exportedShifts(input: FigureInput): ShiftView[] {
  if (input.tab === "templates") return [];
  if (input.tab === "my-shifts") {
    const from = dayKey(input.myPeriod.start);
    const to = dayKey(input.myPeriod.end);
    return input.shifts.filter((s) => !s._isContinuation && s.employee_id === input.userId && s.date >= from && s.date <= to);
  }
  if (input.tab === "team-shifts") return countedShifts(input.shifts, input.teamPeriod, new Set(teamGroup(input)));
  return countedShifts(input.shifts, input.allPeriod);
}

// Whether the active tab has anything to export, without formatting its
// rows: a company's month is thousands of them, needed only once the user
// exports.
export function hasShiftExport(input: FigureInput): boolean {
  return input.tab === "templates" ? input.shownTemplates.length > 0 : exportedShifts(input).length > 0;
}

export function shiftExport(input: FigureInput, t: T): ShiftExport | null {
  const shiftSection = (key: string): ExportSection => ({
    key,
    label: t("exportShift"),
    columns: [
      { key: "template_name", header: t("exportColumnShiftTemplate") },
      { key: "date", header: t("exportColumnDate") },
      { key: "start_time", header: t("exportColumnStartTime") },
      { key: "end_time", header: t("exportColumnEndTime") },
    ],
  });
  const statusSection = (withHours: boolean): ExportSection => ({
    key: "status",
    label: t("exportStatus"),
    columns: [{ key: "status", header: t("exportStatus") }, ...(withHours ? [{ key: "_hours", header: t("exportColumnHours") }] : [])],
  });
  const made = (rows: ExportRow[], sections: ExportSection[], filename: string, title: string, pdf: string) =>
    rows.length ? { rows, sections, filename, title: t(title), pdfTitle: t(pdf) } : null;

  if (input.tab === "templates") {
    const rows = input.shownTemplates.map((x) => ({ ...x, break_duration: t("minutesSuffix", { minutes: x.break_duration }), is_active: x.is_active ? t("active") : t("inactive") }));
    const section: ExportSection = {
      key: "template-info",
      label: t("exportTemplateInfo"),
      columns: [
        { key: "name", header: t("exportColumnTemplateName") },
        { key: "start_time", header: t("exportColumnStartTime") },
        { key: "end_time", header: t("exportColumnEndTime") },
        { key: "break_duration", header: t("exportColumnBreak") },
        { key: "is_active", header: t("exportStatus") },
      ],
    };
    return made(rows, [section], "shift-templates", "exportShiftTemplatesTitle", "exportShiftTemplatesPdf");
  }
  if (input.tab === "my-shifts") {
    const rows = exportedShifts(input).map(shiftRow);
    return made(rows, [shiftSection("shift-info"), statusSection(true)], "my-shifts", "exportMyShiftsTitle", "exportMyShiftsPdf");
  }
  const employee = (extra: boolean): ExportSection => ({
    key: "employee",
    label: t("exportEmployee"),
    columns: [
      { key: "employee_name", header: t("exportColumnName") },
      ...(extra ? [{ key: "_department", header: t("exportColumnDepartment") }, { key: "_team", header: t("exportColumnTeam") }] : []),
    ],
  });
  if (input.tab === "team-shifts") {
    const rows = exportedShifts(input).map(shiftRow);
    return made(rows, [employee(false), shiftSection("shift"), statusSection(true)], "team-shifts", "exportTeamShiftsTitle", "exportTeamShiftsPdf");
  }
  // Each person's first team and department, looked up once: searching the
  // company for every one of thousands of shifts made each drawing slow.
  const teamOf = new Map<string, string>();
  for (const team of input.teams) for (const m of team.members) if (!teamOf.has(m.id)) teamOf.set(m.id, team.name);
  const departmentOf = new Map<string, string>();
  for (const d of input.departments) for (const x of d.teams) for (const m of x.members) if (!departmentOf.has(m.id)) departmentOf.set(m.id, d.name);
  const rows = exportedShifts(input).map((s) => ({ ...shiftRow(s), _department: departmentOf.get(s.employee_id) ?? "", _team: teamOf.get(s.employee_id) ?? "" }));
  return made(rows, [employee(true), shiftSection("shift"), statusSection(false)], "all-department-shifts", "exportAllDeptShiftsTitle", "exportAllDeptShiftsPdf");
}
