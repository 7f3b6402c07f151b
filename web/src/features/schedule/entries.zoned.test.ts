import { describe, expect, it } from "vitest";

import type { Employee, Team } from "../../api/records/people";
import {
  breakEntries,
  buildShiftBands,
  canManageEmployee,
  departmentGroups,
  entryKind,
  entryShown,
  eventEntries,
  holidaysByDay,
  scheduleTabs,
  teamsWithMembers,
  timeOffEntries,
  type Visibility,
} from "./entries";

const employees: Employee[] = [
  { _id: "u1", name: "Ana Petrova", team_id: "t1", access_level: 5 },
  { _id: "u2", name: "Ivo Marin", team_id: "t1", access_level: 4 },
  { _id: "u3", name: "Mila Dano", team_id: "t2", access_level: 3 },
  { _id: "u4", name: "Teo Kral", team_id: "t3", access_level: 5 },
];
const teams: Team[] = [
  { _id: "t1", name: "Product", department_id: "d1" },
  { _id: "t2", name: "Design", department_id: "d1" },
  { _id: "t3", name: "Sales", department_id: "d2" },
];
const user = { id: "u1", name: "Ana Petrova" };

describe("shift bands and their breaks", () => {
  const template = { _id: "tpl", name: "Day shift", startTime: "08:00", endTime: "16:00", breaks: [{ start_time: "12:30", duration_minutes: 45, label: "Lunch" }] };

  it.each([
    ["the template's breaks", {}, [{ startHour: 12, startMinute: 30, endHour: 13, endMinute: 15, label: "Lunch" }]],
    ["the shift's own breaks when it carries a break length", { break_duration_minutes: 20, breaks: [{ start_time: "10:00", duration_minutes: 20 }] }, [{ startHour: 10, startMinute: 0, endHour: 10, endMinute: 20, label: "Break" }]],
    ["none when the shift says 0 minutes and lists nothing", { break_duration_minutes: 0 }, []],
    ["a listed break without a length is skipped", { break_duration_minutes: 5, breaks: [{ start_time: "10:00" }] }, []],
  ])("%s", (_name, extra, breaks) => {
    const [band] = buildShiftBands([{ _id: "s1", employeeId: "u1", templateId: "tpl", date: "2026-03-02", ...extra }], [template]);
    expect(band?.breaks).toEqual(breaks);
  });

  it("falls back to the template's times, then to nine to five, and accepts snake_case names", () => {
    const bands = buildShiftBands(
      [
        { _id: "s1", employee_id: "u2", template_id: "tpl", date: "2026-03-02" } as never,
        { _id: "s2", employeeId: "u2", templateId: "gone", date: "2026-03-02", startTime: "late" },
      ],
      [template],
    );
    expect(bands.map((b) => [b.employeeId, b.name, b.startHour, b.endHour, b.color])).toEqual([
      ["u2", "Day shift", 8, 16, "blue"],
      ["u2", "Shift", 9, 17, "blue"],
    ]);
  });

  it("one break past a whole hour names its entry by hour and minute without padding", () => {
    const bands = buildShiftBands([{ _id: "s1", employeeId: "u1", templateId: "tpl", date: "2026-03-02" }], [template]);
    expect(breakEntries(bands, employees)).toMatchObject([{ id: "break-s1-1230", type: "break", employeeName: "Ana Petrova", sourceShiftId: "s1" }]);
  });
});

describe("events", () => {
  it.each([
    ["reminder", "reminder"],
    ["time_off", "time-off"],
    ["webinar", "meeting"],
    [undefined, "meeting"],
  ])("kind %s is kept as %s", (type, kind) => {
    expect(entryKind(type)).toBe(kind);
  });

  it("names an occurrence by series and start, and defaults the end to one hour", () => {
    const [entry] = eventEntries(
      [{ _id: "e1", title: "Standup", start_date: "2026-03-02T09:00:00", recurrence: { rrule: "FREQ=DAILY" } as never, occurrence_start: "2026-03-02T09:00:00Z" }],
      employees,
      user,
    );
    expect(entry).toMatchObject({ id: "e1@2026-03-02T09:00:00Z", seriesId: "e1", recurring: true, rrule: "FREQ=DAILY", startHour: 9, endHour: 10, date: "2026-03-02" });
  });

  it("belongs to the named employee, to the user when nobody is named, and to an unknown name when not listed", () => {
    const entries = eventEntries(
      [
        { _id: "a", start_date: "2026-03-02T09:00:00", organizer_id: "u2" },
        { _id: "b", start_date: "2026-03-02T09:00:00" },
        { _id: "c", start_date: "2026-03-02T09:00:00", user_id: "ghost" },
      ],
      employees,
      user,
    );
    expect(entries.map((e) => [e.employeeId, e.employeeName])).toEqual([["u2", "Ivo Marin"], ["u1", "Ana Petrova"], ["ghost", ""]]);
  });
});

describe("time off", () => {
  it("uses the requested dates when listed, else every day of the span", () => {
    const entries = timeOffEntries(
      [
        { _id: "r1", employee_id: "u1", requested_dates: ["2026-03-02", "2026-03-04", "2026-03-06"], start_date: "2026-03-01", end_date: "2026-03-07" },
        { _id: "r2", employee_id: "u2", start_date: "2026-03-28", end_date: "2026-03-30", request_type: "sick" },
        { _id: "r3", start_date: "2026-03-01", end_date: "2026-03-02" },
      ],
      [{ _id: "r4", employee_id: "u3", start_date: "2026-03-02", end_date: "bad" }],
      [{ _id: "lt", code: "SICK", name: "Sick leave" }],
      employees,
    );
    expect(entries.map((e) => [e.id, e.title, e.pending])).toEqual([
      ["leave-r1-2026-03-02", "Vacation", false],
      ["leave-r1-2026-03-04", "Vacation", false],
      ["leave-r1-2026-03-06", "Vacation", false],
      // Across the spring daylight-saving change each day still counts once.
      ["leave-r2-2026-03-28", "Sick leave", false],
      ["leave-r2-2026-03-29", "Sick leave", false],
      ["leave-r2-2026-03-30", "Sick leave", false],
    ]);
  });

  it("marks pending requests", () => {
    const [entry] = timeOffEntries([], [{ _id: "p", employee_id: "u1", requested_dates: ["2026-03-02"], leave_type_name: "Vacation" }], [], employees);
    expect(entry).toMatchObject({ pending: true, isAllDay: true, endHour: 23, endMinute: 59 });
  });
});

it("keeps the later of two holidays on one day and skips inactive or undated ones", () => {
  const map = holidaysByDay([
    { _id: "h1", name: "First", date: "2026-03-03" },
    { _id: "h2", name: "Second", date: "2026-03-03" },
    { _id: "h3", name: "Off", date: "2026-03-04", is_active: false },
    { _id: "h4", name: "Undated" },
    { _id: "h5", name: "Bad", date: "soon" },
  ]);
  expect([...map].map(([day, h]) => [day, h.name])).toEqual([["2026-03-03", "Second"]]);
});

describe("who may be managed", () => {
  it.each([
    [1, "u4", true],
    [5, "u2", false],
    [5, "u1", true],
    [4, "u2", true],
    [4, "u3", false],
    [3, "u3", true],
    [3, "u4", false],
    ["x", "u2", false],
  ])("access level %s managing %s: %s", (level, target, expected) => {
    expect(canManageEmployee({ _id: "u1", team_id: "t1", access_level: level }, target, employees, teams)).toBe(expected);
  });
});

describe("tabs and visibility", () => {
  it.each([
    ["none", ["my"]],
    ["own_team", ["my", "team"]],
    ["own_dept", ["my", "team", "all"]],
    ["all", ["my", "team", "all"]],
  ] as const)("scope %s offers %j", (scope, tabs) => {
    expect(scheduleTabs(scope)).toEqual(tabs);
  });

  const withMembers = teamsWithMembers(teams, employees);
  const base: Visibility = { tab: "my", userId: "u1", userTeamId: "t1", teamFilter: "all", teams: withMembers };
  const meeting = { id: "m", title: "", description: "", date: "2026-03-02", startHour: 9, startMinute: 0, endHour: 10, endMinute: 0, type: "meeting" as const, employeeId: "u4", employeeName: "", participants: ["u1"] };

  it.each([
    ["a colleague's meeting the user attends shows on My Schedule", { ...base }, meeting, true],
    ["a colleague's meeting without the user does not", { ...base }, { ...meeting, participants: [] }, false],
    ["My Team shows the team's members", { ...base, tab: "team" as const }, { ...meeting, employeeId: "u2", participants: [] }, true],
    ["All Teams filtered to a team", { ...base, tab: "all" as const, teamFilter: "t3" }, { ...meeting, participants: [] }, true],
    ["All Teams filtered to another team", { ...base, tab: "all" as const, teamFilter: "t2" }, { ...meeting, participants: [] }, false],
  ])("%s", (_name, v, entry, shown) => {
    expect(entryShown(entry, v, employees)).toBe(shown);
  });

  it("groups teams by department, leaving out system and empty departments", () => {
    const groups = departmentGroups(
      [{ _id: "d1", name: "Make" }, { _id: "d2", name: "Sell" }, { _id: "d3", name: "Empty" }, { _id: "dx", name: "Unassigned", system_type: "unassigned" }],
      withMembers.map((t, i) => ({ ...t, departmentId: teams[i]?.department_id ?? undefined })),
      "All Teams",
    );
    expect(groups.map((g) => [g.name, g.teams.map((t) => t.name)])).toEqual([["Make", ["Product", "Design"]], ["Sell", ["Sales"]]]);
    expect(departmentGroups([], withMembers, "All Teams").map((g) => g.name)).toEqual(["All Teams"]);
    expect(departmentGroups([], [], "All Teams")).toEqual([]);
  });
});
