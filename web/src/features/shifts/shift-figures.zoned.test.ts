// Runs under several time zones (scripts/test-zones.mjs); the month below
// holds the spring daylight-saving change of 2026-03-29.
import { describe, expect, it } from "vitest";

import { buildLeaveByEmployee } from "../../domains/shifts/page-records";
import { buildShiftList, buildTemplateView } from "../../domains/shifts/shift-views";
import { parseDay } from "../../domains/shifts/shift-time";
import { expectedHours, hasShiftExport, periodLabel, shiftCards, shiftExport, shiftNetHours, statusText, type FigureInput } from "./shift-figures";

const day = (text: string) => parseDay(text) as Date;
const t = (key: string, values?: Record<string, unknown>) => (values ? `${key}${JSON.stringify(values)}` : key);
const week = { start: day("2026-03-23"), end: day("2026-03-29") };
const leave = buildLeaveByEmployee([{ employee_id: "e2", requested_dates: ["2026-03-28"] }], [{ employee_id: "e1", requested_dates: ["2026-03-24"] }], new Map());

describe("hours", () => {
  it("counts a shift's net hours by its minutes", () => {
    expect(shiftNetHours({ start_time: "08:30", end_time: "17:00", break_duration: 30 })).toBe(8);
    expect(shiftNetHours({ start_time: "22:00", end_time: "06:00", break_duration: 0 })).toBe(8);
  });

  it.each([
    [week, ["e1"], 40],
    [week, ["e1", "e2"], 72], // the Saturday leave day still lowers the expectation
    [{ start: day("2026-03-01"), end: day("2026-03-31") }, ["e1"], 176],
  ])("expected hours over %o for %j", (period, group, want) => expect(expectedHours(period, group, leave)).toBe(want));

  it.each([
    [week, "Mar 23 – 29"],
    [{ start: day("2026-03-30"), end: day("2026-04-05") }, "Mar 30 – Apr 5"],
    [{ start: day("2026-03-30"), end: day("2026-03-30") }, "Mar 30"],
  ])("labels the period %o", (period, want) => expect(periodLabel(period)).toBe(want));

  it.each([["in-progress", "In progress"], ["no-show", "No show"], ["scheduled", "Scheduled"]])("status %s reads %s", (s, want) => expect(statusText(s)).toBe(want));
});

describe("cards and exports", () => {
  const templates = [buildTemplateView({ _id: "tpl", name: "Day", startTime: "08:30", endTime: "17:00", break_duration_minutes: 30 }), buildTemplateView({ _id: "off", is_active: false })];
  const shifts = buildShiftList({
    shifts: [
      { id: "a", employeeId: "e1", templateId: "tpl", date: "2026-03-23" },
      { id: "b", employeeId: "e1", templateId: "tpl", date: "2026-03-28" },
      { id: "c", employeeId: "e2", templateId: "tpl", date: "2026-03-24", status: "cancelled" },
      { id: "d", employeeId: "e2", templateId: "tpl", date: "2026-03-24", startTime: "22:00", endTime: "06:00", break_duration_minutes: 0 },
      { id: "e", employeeId: "e3", templateId: "tpl", date: "2026-03-25", status: "in-progress" },
    ],
    templates, employeeNames: new Map([["e1", "Ana"], ["e2", "Boris"]]), today: day("2026-03-01"), t,
  });
  const teams = [{ id: "t1", name: "Desk", members: [{ id: "e1", name: "Ana", team_id: "t1" }, { id: "e2", name: "Boris", team_id: "t1" }] }];
  const input: FigureInput = {
    tab: "my-shifts", shifts, myPeriod: week, teamPeriod: week, allPeriod: week, leave,
    allEmployees: [...(teams[0]?.members ?? []), { id: "e3", name: "Vera", team_id: "" }], teams,
    departments: [{ id: "d1", name: "Ops", teams }], templates, shownTemplates: templates, userId: "e1", teamId: "t1",
  };
  const values = (tab: FigureInput["tab"]) => shiftCards({ ...input, tab }, t).map((c) => [c.value, c.subtitle]);

  it("counts the user's week", () => {
    expect(values("my-shifts")).toEqual([
      ["2", "Mar 23 – 29"],
      ["16h", "effectiveHours{\"hours\":40}"],
      ["0h", "withinLimits"],
      ["allClear", "policyViolations"],
    ]);
  });

  it("counts the team without cancelled shifts or continuations, with approved leave days", () => {
    expect(values("team-shifts")).toEqual([
      ["3", "membersLabel{\"count\":2} · Mar 23 – 29"],
      ["24h", "avgHours{\"hours\":12} · 1 effectiveLeave{\"leave\":\"\"}"],
      ["0h", "teamTotal"],
      ["alerts{\"count\":1}", "policyViolations"], // the night shift without a break
    ]);
  });

  it("counts weekend shifts across the company and always clears templates", () => {
    expect(values("all-departments")[1]).toEqual(["32h", "weekendShifts{\"count\":1}"]);
    expect(values("templates")).toEqual([["2", "totalTemplates"], ["1", "readyToAssign"], ["1", "disabledTemplates"], ["allClear", "policyViolations"]]);
  });

  it("exports each tab's rows, and nothing for a period without shifts", () => {
    const all = shiftExport({ ...input, tab: "all-departments" }, t);
    expect(all?.filename).toBe("all-department-shifts");
    expect(all?.rows.map((r) => [r.id, r._department, r._team, r.status, r._hours])).toEqual([
      ["a", "Ops", "Desk", "Scheduled", "8h"],
      ["b", "Ops", "Desk", "Scheduled", "8h"],
      ["d", "Ops", "Desk", "Scheduled", "8h"],
      ["e", "", "", "In progress", "8h"],
    ]);
    expect(shiftExport({ ...input, tab: "my-shifts" }, t)?.rows.map((r) => r.id)).toEqual(["a", "b"]);
    const empty = { start: day("2026-05-04"), end: day("2026-05-10") };
    expect(shiftExport({ ...input, tab: "team-shifts", teamPeriod: empty }, t)).toBeNull();
    expect(shiftExport({ ...input, tab: "templates" }, t)?.rows[0]).toMatchObject({ break_duration: "minutesSuffix{\"minutes\":30}", is_active: "active" });
  });

  // The page offers the export by this check and builds the rows only when
  // the user exports: the two must agree on every tab.
  it.each([
    { tab: "my-shifts" as const, period: {} },
    { tab: "team-shifts" as const, period: {} },
    { tab: "team-shifts" as const, period: { teamPeriod: { start: day("2026-05-04"), end: day("2026-05-10") } } },
    { tab: "all-departments" as const, period: {} },
    { tab: "templates" as const, period: {} },
    { tab: "templates" as const, period: { shownTemplates: [] } },
  ])("offers the $tab export exactly when it has rows", ({ tab, period }) => {
    const figures = { ...input, tab, ...period };
    expect(hasShiftExport(figures)).toBe(shiftExport(figures, t) !== null);
  });
});
