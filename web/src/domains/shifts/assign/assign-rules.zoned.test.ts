// Runs under several time zones (scripts/test-zones.mjs): the days below
// cross the spring daylight-saving change of 2026-03-29.
import { describe, expect, it } from "vitest";

import type { LeaveByEmployee, LeaveDay, RosterDepartment, RosterTeam } from "../page-records";
import type { ShiftTemplateView, ShiftView } from "../shift-views";
import {
  bulkBody,
  existingShiftCount,
  existingShiftNotes,
  initialTemplateId,
  leaveConflicts,
  leaveTrimPlan,
  offeredTeams,
  offeredTemplates,
  restFindings,
  restFindingText,
} from "./assign-rules";

const shift = (employee_id: string, date: string, start_time: string, end_time: string, more: Partial<ShiftView> = {}): ShiftView => ({
  id: `${employee_id}-${date}-${start_time}`, employee_id, employee_name: employee_id, shift_template_id: "t", template_name: "T", date, start_time, end_time,
  start_hour: Number(start_time.slice(0, 2)), end_hour: Number(end_time.slice(0, 2)), break_duration: 30, breaks: [], color: "blue", status: "scheduled", notes: "", violations: [], ...more,
});
const template = (id: string, name: string, start_time: string, is_active = true) => ({ id, name, start_time, is_active }) as ShiftTemplateView;
const names = (id: string) => ({ ana: "Ana", bo: "Bo" })[id] ?? id;
const t = (key: string, v?: Record<string, unknown>) => `${key} ${JSON.stringify(v)}`;

describe("teams and templates offered", () => {
  const teams: RosterTeam[] = [{ id: "t1", name: "A", members: [] }, { id: "t2", name: "B", members: [] }, { id: "t3", name: "C", members: [] }];
  const departments: RosterDepartment[] = [{ id: "d1", name: "D", teams: [teams[0]!, teams[1]!] }, { id: "d2", name: "E", teams: [teams[2]!] }];
  it.each([
    ["owner", "t3", ["t1", "t2", "t3"]],
    ["cLevel", "", ["t1", "t2", "t3"]],
    ["mLevel", "t2", ["t1", "t2"]],
    ["mLevel", "nowhere", ["t1", "t2", "t3"]],
    ["teamLeader", "t2", ["t2"]],
    ["member", "t2", []],
  ] as const)("%s of team %s is offered %j", (tier, teamId, want) => {
    expect(offeredTeams(tier, teamId, teams, departments).map((x) => x.id)).toEqual(want);
  });

  it("offers active templates by start then name, and starts on the first, else any", () => {
    const all = [template("late", "Late", "14:00"), template("b", "Beta", "07:00"), template("a", "Alpha", "07:00"), template("off", "Off", "06:00", false)];
    expect(offeredTemplates(all).map((x) => x.id)).toEqual(["a", "b", "late"]);
    expect(initialTemplateId(all)).toBe("a");
    expect(initialTemplateId([template("off", "Off", "06:00", false)])).toBe("off");
    expect(initialTemplateId([])).toBe("");
  });
});

describe("existing shifts and leave on the chosen days", () => {
  const shifts = [
    shift("ana", "2026-03-02", "09:00", "17:00"),
    shift("ana", "2026-03-03", "09:00", "17:00", { status: "cancelled" }),
    shift("bo", "2026-03-03", "00:00", "06:00", { _isContinuation: true, _originalId: "x" }),
    shift("bo", "2026-03-04", "09:00", "17:00"),
  ];
  it.each([
    [["ana"], ["2026-03-02", "2026-03-03"], 1],
    [["ana", "bo"], ["2026-03-04", "2026-03-03", "2026-03-02"], 3],
    [[], ["2026-03-02"], 0],
  ])("%j on %j count %i", (ids, days, want) => expect(existingShiftCount(shifts, ids, days)).toBe(want));

  it("names the days in the order they were chosen, cancelled shifts left out", () => {
    expect(existingShiftNotes(shifts, ["ana", "bo"], ["2026-03-04", "2026-03-03", "2026-03-02"], names)).toEqual([
      { employeeId: "ana", name: "Ana", dates: ["2026-03-02"] },
      { employeeId: "bo", name: "Bo", dates: ["2026-03-04", "2026-03-03"] },
    ]);
  });

  it("counts approved leave only", () => {
    const day = (pending: boolean) => ({ pending }) as LeaveDay;
    const leave: LeaveByEmployee = new Map([["ana", new Map([["2026-03-02", day(false)], ["2026-03-03", day(true)]])]]);
    expect(leaveConflicts(leave, ["ana", "bo"], ["2026-03-03", "2026-03-02"], names)).toEqual([{ employeeId: "ana", name: "Ana", dates: ["2026-03-02"] }]);
  });
});

describe("rest check", () => {
  const base = { employeeIds: ["ana"], minRest: 11, nameOf: names, replace: false };
  it.each([
    ["a night before a morning", [shift("ana", "2026-03-02", "22:00", "06:00")], { start_time: "09:00", end_time: "17:00" }, "2026-03-03", [{ side: "after", rest: 3 }]],
    ["a late shift before a morning", [shift("ana", "2026-03-02", "14:00", "22:00")], { start_time: "07:00", end_time: "15:00" }, "2026-03-03", [{ side: "after", rest: 9 }]],
    ["a morning after a late shift", [shift("ana", "2026-03-04", "06:30", "14:30")], { start_time: "14:00", end_time: "22:00" }, "2026-03-03", [{ side: "before", rest: 8.5 }]],
    ["a night before next day's late shift", [shift("ana", "2026-03-04", "14:00", "22:00")], { start_time: "22:00", end_time: "06:00" }, "2026-03-03", [{ side: "before", rest: 8 }]],
    ["enough rest", [shift("ana", "2026-03-02", "07:00", "15:00")], { start_time: "09:00", end_time: "17:00" }, "2026-03-03", []],
    ["an overlap is not reported", [shift("ana", "2026-03-02", "20:00", "10:00")], { start_time: "09:00", end_time: "17:00" }, "2026-03-03", []],
    ["a cancelled neighbour", [shift("ana", "2026-03-02", "22:00", "06:00", { status: "cancelled" })], { start_time: "09:00", end_time: "17:00" }, "2026-03-03", []],
    ["across the clock change", [shift("ana", "2026-03-28", "22:00", "06:00")], { start_time: "09:00", end_time: "17:00" }, "2026-03-29", [{ side: "after", rest: 3 }]],
  ])("%s", (_name, shifts, tpl, day, want) => {
    const found = restFindings({ ...base, template: tpl, days: [day], shifts });
    expect(found.map((f) => ({ side: f.side, rest: f.rest }))).toEqual(want);
  });

  it("leaves chosen days out as neighbours only when they are replaced", () => {
    const shifts = [shift("ana", "2026-03-02", "22:00", "06:00")];
    const input = { ...base, template: { start_time: "09:00", end_time: "17:00" }, days: ["2026-03-02", "2026-03-03"], shifts };
    expect(restFindings({ ...input, replace: false })).toHaveLength(1);
    expect(restFindings({ ...input, replace: true })).toEqual([]);
    // A neighbour outside the chosen days still counts when replacing.
    expect(restFindings({ ...input, days: ["2026-03-03"], replace: true })).toHaveLength(1);
  });

  it("describes a finding with the neighbour's range and day", () => {
    const [finding] = restFindings({ ...base, template: { start_time: "09:00", end_time: "17:00" }, days: ["2026-03-03"], shifts: [shift("ana", "2026-03-02", "22:00", "06:00")] });
    expect(restFindingText(finding!, t)).toBe(`restFindingAfter ${JSON.stringify({ name: "Ana", day: "Mar 3", rest: "3h", range: "10 PM - 6 AM", other: "Mar 2" })}`);
  });
});

describe("leave trimming and the bulk body", () => {
  const approved = [
    { _id: "four", employee_id: "ana", requested_dates: ["2026-03-02", "2026-03-03", "2026-03-04", "2026-03-05"] },
    { _id: "one", employee_id: "bo", requested_dates: ["2026-03-03"] },
    { _id: "range", employee_id: "bo", start_date: "2026-03-02", end_date: "2026-03-04" },
    { _id: "other", employee_id: "cy", requested_dates: ["2026-03-03"] },
    { _id: "untouched", employee_id: "ana", requested_dates: ["2026-03-20"] },
  ];
  it("keeps the other days, deletes an emptied request, in employee order", () => {
    expect(leaveTrimPlan(approved, ["bo", "ana"], ["2026-03-03", "2026-03-04", "2026-03-09"])).toEqual([
      { kind: "delete", id: "one", removed: 1 },
      { kind: "update", id: "four", requested_dates: ["2026-03-02", "2026-03-05"], removed: 2 },
    ]);
  });

  it.each([
    ["notes kept", "cover", true, { employeeIds: ["a"], templateId: "t", dates: ["d"], notes: "cover", replaceExisting: true }],
    ["blank notes left out", "  ", false, { employeeIds: ["a"], templateId: "t", dates: ["d"], replaceExisting: false }],
  ])("%s", (_name, notes, replace, want) => {
    expect(bulkBody({ templateId: "t", employeeIds: ["a"], dates: ["d"], notes, replace })).toEqual(want);
  });
});
