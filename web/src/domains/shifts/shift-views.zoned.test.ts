// Runs under several time zones (scripts/test-zones.mjs).
import { describe, expect, it } from "vitest";

import {
  annualLeaveBadge, buildHolidays, buildLeaveBalances, buildLeaveByEmployee, buildLeaveTypeMap, buildRoster,
  isManageable, manageableSet, shiftQueryWindow, visibleTabs, type ShiftsRights,
} from "./page-records";
import { buildShiftList, buildTemplateView, originalShift } from "./shift-views";
import { parseDay } from "./shift-time";
import { shiftsReadinessOf } from "./shifts-readiness";

const t = (key: string) => key;
const day = (text: string) => parseDay(text) as Date;

describe("template and shift views", () => {
  const templates = [
    buildTemplateView({ _id: { $oid: "64b0000000000000000000aa" }, name: "Night", startTime: "22:00", endTime: "06:00", break_duration_minutes: 0, color: "purple" }),
    buildTemplateView({ _id: "tpl-bare" }),
  ];
  const names = new Map([["emp-1", "Ana Petrova"]]);

  it("unwraps ids and falls back for missing template fields", () => {
    expect(templates[0]).toMatchObject({ id: "64b0000000000000000000aa", start_hour: 22, end_hour: 6, color: "purple", is_active: true });
    expect(templates[1]).toMatchObject({ name: "", start_time: "09:00", end_time: "17:00", break_duration: 0, color: "blue", breaks: [] });
  });

  it("adds the part after midnight of an overnight shift as a continuation on the next day, not for a cancelled one", () => {
    const list = buildShiftList({
      shifts: [
        { _id: "s1", id: "s1", employeeId: "emp-1", templateId: "64b0000000000000000000aa", date: "2026-03-28", status: "scheduled" },
        { _id: "s2", id: "s2", employeeId: "emp-1", templateId: "64b0000000000000000000aa", date: "2026-03-29", status: "cancelled" },
      ],
      templates, employeeNames: names, today: day("2026-03-01"), t,
    });
    expect(list.map((s) => [s.id, s.date, s.start_time, s.end_time, s.template_name])).toEqual([
      ["s1", "2026-03-28", "22:00", "06:00", "Night"],
      ["s2", "2026-03-29", "22:00", "06:00", "Night"],
      ["s1_cont", "2026-03-29", "00:00", "06:00", "Night (cont.)"],
    ]);
    const cont = list[2];
    expect(cont).toMatchObject({ _isContinuation: true, _originalId: "s1", break_duration: 0, violations: [] });
    expect(originalShift(cont as never, list).id).toBe("s1");
    expect(originalShift(cont as never, list.slice(1)).id).toBe("s1_cont");
  });

  it.each([
    ["2026-03-09", undefined, "completed"],
    ["2026-03-10", undefined, "scheduled"],
    ["2026-03-09", "no-show", "no-show"],
  ])("a shift dated %s with status %s reads %s on 2026-03-10", (date, status, want) => {
    const [view] = buildShiftList({ shifts: [{ id: "x", employeeId: "e", date, status }], templates: [], employeeNames: new Map(), today: day("2026-03-10"), t });
    expect(view?.status).toBe(want);
    expect(view?.employee_name).toBe("e");
  });

  it("takes the shift's own break only when it carries one", () => {
    const base = { id: "a", employeeId: "emp-1", templateId: "64b0000000000000000000aa", date: "2026-03-10" };
    const [own, inherited, none] = buildShiftList({
      shifts: [{ ...base, break_duration_minutes: 45, breaks: [{ start_time: "02:00", duration_minutes: 45, label: "Lunch" }] }, base, { ...base, templateId: "gone" }],
      templates, employeeNames: names, today: day("2026-03-01"), t,
    });
    expect([own?.break_duration, inherited?.break_duration, none?.break_duration]).toEqual([45, 0, 30]);
    expect(own?.breaks).toHaveLength(1);
    expect(none).toMatchObject({ template_name: "", start_time: "09:00", color: "blue" });
  });
});

describe("page records", () => {
  it("keeps active holidays with a readable date and a default category", () => {
    const holidays = buildHolidays({ data: [
      { _id: "h1", name: "Liberation Day", date: "2026-03-03T00:00:00" },
      { _id: "h2", name: "Off", date: "2026-03-04", is_active: false },
      { _id: "h3", name: "Broken", date: "not a date" },
      { name: "No id", date: "2026-05-06", category: "religiousHoliday" },
    ] });
    expect(holidays).toEqual([
      { id: "h1", name: "Liberation Day", date: "2026-03-03", category: "publicHoliday" },
      { id: "2026-05-06", name: "No id", date: "2026-05-06", category: "religiousHoliday" },
    ]);
  });

  it("groups teams under departments, leaving out the system ones, or by department id when there are none", () => {
    const employees = [{ _id: "e1", name: "A", team_id: "t1" }, { _id: "e2", first_name: "B", last_name: "C", team_id: "t2" }];
    const teams = [{ _id: "t1", name: "One", department_id: "d1" }, { _id: "t2", name: "Two" }];
    const roster = buildRoster(employees, teams, [{ _id: "d1", name: "Ops" }, { _id: "du", name: "Unassigned", system_type: "unassigned" }]);
    expect(roster.departments.map((d) => [d.name, d.teams.map((x) => x.name)])).toEqual([["Ops", ["One"]]]);
    expect(roster.teams[1]?.members.map((m) => m.name)).toEqual(["B C"]);
    const fallback = buildRoster(employees, teams, []);
    expect(fallback.departments.map((d) => [d.id, d.name, d.teams.length])).toEqual([["d1", "Department", 1], ["default", "Department", 1]]);
  });

  it("lays leave over days, an approved day never replaced by a pending one", () => {
    const types = buildLeaveTypeMap([{ _id: "lt-sick", code: "SICK", name: "Sick leave", color_hex: "#ef4444" }]);
    const map = buildLeaveByEmployee(
      [{ employee_id: "e1", leave_type_code: "SICK", start_date: "2026-03-28", end_date: "2026-03-30" }],
      [
        { employee_id: "e1", request_type: "vacation", requested_dates: ["2026-03-30", "2026-03-31"] },
        { request_type: "vacation", requested_dates: ["2026-03-30"] },
      ],
      types,
    );
    const days = map.get("e1");
    expect([...(days?.keys() ?? [])]).toEqual(["2026-03-28", "2026-03-29", "2026-03-30", "2026-03-31"]);
    expect(days?.get("2026-03-30")).toEqual({ requestType: "vacation", leaveTypeName: "Sick leave", leaveTypeCode: "SICK", color: "#ef4444", pending: false });
    expect(days?.get("2026-03-31")).toEqual({ requestType: "vacation", leaveTypeName: "Vacation", leaveTypeCode: "", color: "#10b981", pending: true });
  });

  it("totals balances and shows the annual badge with nothing below zero", () => {
    const { leaveBalanceRawByEmployee, leaveBalancesByEmployee } = buildLeaveBalances([
      { _id: "b1", employee_id: "e1", balances: [{ leave_type_code: "annual", leave_type_name: "Annual leave", total_days: 20, used_days: 23 }, { leave_type_code: "SICK", total_days: 10, used_days: 1 }] },
      { _id: "b2", balances: [] },
    ]);
    expect(leaveBalancesByEmployee.get("e1")).toEqual({ total: 30, used: 24, remaining: 6 });
    expect(annualLeaveBadge(leaveBalanceRawByEmployee.get("e1"))).toEqual({ remaining: 0, tooltip: "Annual leave: 0d remaining of 20d (23d used)" });
    expect(annualLeaveBadge({ docId: "", balances: [{ leave_type_code: "VACATION", leave_type_name: "", total_days: 0, used_days: 0, pending_days: 0, carried_over_days: 0 }] })).toBeNull();
    expect(leaveBalanceRawByEmployee.size).toBe(1);
  });

  const roster = buildRoster(
    [{ _id: "me", team_id: "t1" }, { _id: "mate", team_id: "t1" }, { _id: "other", team_id: "t2" }, { _id: "far", team_id: "t3" }],
    [{ _id: "t1", department_id: "d1" }, { _id: "t2", department_id: "d1" }, { _id: "t3", department_id: "d2" }],
    [{ _id: "d1" }, { _id: "d2" }],
  );
  it.each([
    ["owner", "t1", null],
    ["cLevel", "t1", null],
    ["mLevel", "t1", ["me", "mate", "other"]],
    ["mLevel", "t-lonely", ["me"]],
    ["teamLeader", "t1", ["me", "mate"]],
    ["teamLeader", "", ["me"]],
    ["member", "t1", ["me"]],
  ] as const)("a %s in team %s manages %j", (tier, team, want) => {
    const set = manageableSet(tier, "me", team, roster.departments, roster.allEmployees);
    expect(set === null ? null : [...set]).toEqual(want);
    expect(isManageable(set, "me", "me")).toBe(true);
  });

  it("spans one query window over every period with a week either side", () => {
    const win = shiftQueryWindow([
      { start: day("2026-03-23"), end: day("2026-03-29") },
      { start: day("2026-03-01"), end: day("2026-03-31") },
      { start: day("2026-04-06"), end: day("2026-04-06") },
    ]);
    expect(win).toEqual({ date_from: "2026-02-22", date_to: "2026-04-13" });
  });

  const none: ShiftsRights = { canAssign: false, canEditTemplates: false, canViewTeam: false, canViewOtherDepartments: false, canViewTemplates: false, canViewLeaveBalances: false, canViewStatistics: false };
  it.each([
    [{}, ["my-shifts"]],
    [{ canViewTeam: true }, ["my-shifts", "team-shifts"]],
    [{ canAssign: true, canViewTemplates: true }, ["my-shifts", "all-departments", "templates"]],
    [{ canViewOtherDepartments: true, canEditTemplates: true, canViewTeam: true }, ["my-shifts", "team-shifts", "all-departments", "templates"]],
  ])("rights %o show tabs %j", (rights, want) => expect(visibleTabs({ ...none, ...rights })).toEqual(want));
});

describe("shifts readiness", () => {
  it.each([
    [[{ standard_hours_per_day: 8, standard_hours_per_week: 40 }], false, true, 0],
    [{ data: { standard_hours_per_day: 8, standard_hours_per_week: 0 } }, false, false, 1],
    [{ standard_hours_per_day: 8 }, false, false, 1],
    [{ standard_hours_per_day: 8, standard_hours_per_week: "" }, false, false, 1],
    [{ standard_hours_per_day: 8, standard_hours_per_week: "40" }, false, true, 0],
    [{ standard_hours_per_day: -2, standard_hours_per_week: 40 }, false, true, 0],
    [[], false, false, 1],
    [{ data: [] }, false, false, 1],
    [undefined, true, false, 0],
  ])("settings %j (loading %s): ready %s with %i issues", (data, loading, ready, count) => {
    const r = shiftsReadinessOf(data, loading);
    expect([r.isReady, r.issues.length, r.isLoading]).toEqual([ready, count, loading]);
    if (count) expect(r.issues[0]).toEqual({ key: "workingHours", settingsSubTab: "general" });
  });
});
