import { describe, expect, it } from "vitest";

import { prepareBody } from "../../../api/request-body";
import { snapColorFields } from "../../../lib/palette";
import { SHIFT_COLOR_NAMES } from "../shift-colors";
import { buildTemplateView, type ShiftTemplateView } from "../shift-views";
import {
  canSaveTemplate,
  duplicateBody,
  editorReducer,
  filterTemplates,
  openEditor,
  templateBody,
  templateCardNetHours,
  templateChecks,
  templateHours,
  type EditorAction,
  type EditorState,
} from "./template-form";
import { templatePolicyOf, type TemplatePolicy } from "./template-policy";

const POLICY = templatePolicyOf([{}]) as TemplatePolicy;
const plan = (s: EditorState) => s.form.breaks.map((b) => `${b.label} ${b.start_time} ${b.duration_minutes}`);
const run = (state: EditorState, ...actions: EditorAction[]) => actions.reduce(editorReducer, state);
const fresh = (policy: TemplatePolicy | null = POLICY) => openEditor(null, policy);
const timed = (start: string, end: string, policy: TemplatePolicy | null = POLICY) => run(fresh(policy), { type: "start", value: start }, { type: "end", value: end });
const checksOf = (s: EditorState) => templateChecks(templateHours(s.form.start_time, s.form.end_time, s.form.breaks), s.policy).map((c) => c.key);

const template = (more: Record<string, unknown> = {}): ShiftTemplateView =>
  buildTemplateView({ _id: "t1", name: "Morning Shift", startTime: "07:00", endTime: "15:00", color: "#C77A91", description: "Early", is_active: false, ...more });

describe("the company policy of the template editor", () => {
  it.each([
    ["no record", [], null],
    ["a record without fields takes every default", [{}], { standardHoursPerDay: 8, standardHoursPerWeek: 40, breakRequiredAfterHours: 6, breakDurationMinutes: 30, minRestBetweenShiftsHours: 11, maxConsecutiveWorkDays: 6 }],
    ["texts are read as numbers, unreadable ones take the default", { data: [{ standard_hours_per_day: "7.5", break_duration_minutes: "abc", max_consecutive_work_days: 5 }] }, { standardHoursPerDay: 7.5, breakDurationMinutes: 30, maxConsecutiveWorkDays: 5 }],
  ])("%s", (_, reply, expected) => {
    const policy = templatePolicyOf(reply);
    if (expected === null) expect(policy).toBeNull();
    else expect(policy).toMatchObject(expected);
  });
});

describe("the automatic break plan, its hours and checks", () => {
  it.each([
    ["a new template", "09:00", "17:00", POLICY, ["Lunch 12:45 30"], { gross: 8, breakMinutes: 30, net: 7.5, overnight: false }, []],
    ["six hours, at the threshold", "08:00", "14:00", POLICY, ["Rest 11:00 15"], { gross: 6, breakMinutes: 15, net: 5.75 }, []],
    ["past the threshold", "08:00", "14:30", POLICY, ["Lunch 11:00 30"], { gross: 6.5 }, []],
    ["four hours", "08:00", "12:00", POLICY, [], { gross: 4, net: 4 }, []],
    ["twelve hours", "07:00", "19:00", POLICY, ["Rest 09:53 15", "Lunch 12:45 30", "Rest 16:08 15"], { gross: 12, breakMinutes: 60, net: 11 }, ["warningExceedsStandard"]],
    ["overnight", "22:00", "06:00", POLICY, ["Lunch 01:45 30"], { gross: 8, overnight: true }, ["warningOvernight"]],
    ["equal times make 24 hours", "09:00", "09:00", POLICY, ["Rest 14:53 15", "Lunch 20:45 30", "Rest 03:08 15"], { gross: 24, net: 23, overnight: true }, ["warningExceedsStandard", "warningGrossOver12", "warningOvernight"]],
    ["no policy: default plan, no checks", "07:00", "19:00", null, ["Rest 09:53 15", "Lunch 12:45 30", "Rest 16:08 15"], { net: 11 }, []],
    ["a policy's own threshold and lunch", "08:00", "14:00", { ...POLICY, breakRequiredAfterHours: 5, breakDurationMinutes: 45 }, ["Lunch 10:38 45"], { breakMinutes: 45 }, []],
  ])("%s", (_, start, end, policy, breaks, hours, checks) => {
    const state = timed(start, end, policy);
    expect(plan(state)).toEqual(breaks);
    expect(templateHours(start, end, state.form.breaks)).toMatchObject(hours);
    expect(checksOf(state)).toEqual(checks);
  });

  it("removing the only break of a nine-hour template blocks saving and stops the plan", () => {
    const removed = run(fresh(), { type: "name", value: "Day" }, { type: "end", value: "18:00" }, { type: "removeBreak", index: 0 });
    expect(checksOf(removed)).toEqual(["warningExceedsStandard", "errorInsufficientBreak", "errorNoBreak"]);
    expect(canSaveTemplate(removed.form, templateChecks(templateHours("09:00", "18:00", []), POLICY))).toBe(false);
    expect(removed.auto).toBe(false);
    expect(plan(run(removed, { type: "end", value: "19:00" }))).toEqual([]);
  });

  it("names the numbers in the messages", () => {
    const short = templateChecks(templateHours("08:00", "20:30", [{ start_time: "12:00", duration_minutes: 20, label: "Rest" }]), POLICY);
    expect(short).toEqual([
      { kind: "warning", key: "warningExceedsStandard", values: { hours: "12.2", standard: 8 } },
      { kind: "warning", key: "warningGrossOver12", values: { hours: "12.5" } },
      { kind: "error", key: "errorInsufficientBreak", values: { required: 30, threshold: 6, current: 20 } },
    ]);
  });

  it.each([
    ["a blank name", "   ", [], false],
    ["a name and only warnings", "Night", [{ kind: "warning" as const, key: "warningOvernight", values: {} }], true],
    ["an error", "Night", [{ kind: "error" as const, key: "errorNoBreak", values: {} }], false],
  ])("saving with %s", (_, name, checks, allowed) => {
    expect(canSaveTemplate({ ...fresh().form, name }, checks)).toBe(allowed);
  });
});

describe("keeping the automatic plan", () => {
  it.each<[string, EditorState, EditorAction[], string[], boolean]>([
    ["new times bring a new plan", fresh(), [{ type: "end", value: "14:00" }], ["Rest 11:30 15"], true],
    ["a policy that arrives later replans", fresh(null), [{ type: "policy", policy: { ...POLICY, breakDurationMinutes: 60 } }], ["Lunch 12:30 60"], true],
    ["a changed break turns the plan off and stays", fresh(), [{ type: "changeBreak", index: 0, change: { duration_minutes: 45 } }, { type: "end", value: "18:00" }], ["Lunch 12:45 45"], false],
    ["an added break goes at the middle, unsorted", fresh(), [{ type: "addBreak" }], ["Lunch 12:45 30", "Rest 13:00 15"], false],
    ["an added break of a short shift goes an hour in", run(fresh(), { type: "end", value: "10:00" }), [{ type: "addBreak" }], ["Rest 10:00 15"], false],
    ["turning the plan on replaces hand-made breaks", fresh(), [{ type: "removeBreak", index: 0 }, { type: "auto", on: true }], ["Lunch 12:45 30"], true],
    ["a policy change leaves a hand-made plan", fresh(), [{ type: "addBreak" }, { type: "policy", policy: null }], ["Lunch 12:45 30", "Rest 13:00 15"], false],
  ])("%s", (_, start, actions, breaks, auto) => {
    const state = run(start, ...actions);
    expect(plan(state)).toEqual(breaks);
    expect(state.auto).toBe(auto);
  });

  it("opens an existing template with its own breaks, or a plan when it has none, and the plan off", () => {
    const own = openEditor(template({ breaks: [{ start_time: "10:00", duration_minutes: 20, label: "Rest" }] }), POLICY);
    expect(plan(own)).toEqual(["Rest 10:00 20"]);
    expect(own.auto).toBe(false);
    expect(own.form).toMatchObject({ name: "Morning Shift", color: "rose", description: "Early", is_active: false });
    expect(plan(openEditor(template(), POLICY))).toEqual(["Lunch 10:45 30"]);
  });
});

describe("the template body", () => {
  it("carries the form in the service's names", () => {
    const state = run(fresh(), { type: "name", value: " Late " }, { type: "start", value: "14:30" }, { type: "end", value: "23:00" }, { type: "color", value: "amber" }, { type: "description", value: "Bar" }, { type: "addBreak" });
    expect(templateBody(state.form)).toEqual({
      name: " Late ",
      startTime: "14:30",
      endTime: "23:00",
      description: "Bar",
      break_duration_minutes: 45,
      breaks: [
        { start_time: "18:30", duration_minutes: 30, label: "Lunch" },
        { start_time: "18:45", duration_minutes: 15, label: "Rest" },
      ],
      break_start_time: "18:30",
      total_hours: 7.75,
      color: "amber",
      is_overnight: false,
      is_active: true,
    });
  });

  it.each([
    ["no breaks", "09:00", "13:20", [], { break_start_time: "", break_duration_minutes: 0, total_hours: 4.33, is_overnight: false }],
    ["overnight", "22:00", "06:00", [{ start_time: "01:45", duration_minutes: 30, label: "Lunch" }], { total_hours: 7.5, is_overnight: true }],
  ])("with %s", (_, start_time, end_time, breaks, expected) => {
    expect(templateBody({ ...fresh().form, start_time, end_time, breaks })).toMatchObject(expected);
  });

  it("duplicates with the copy's name and the original's times, breaks, colour and flag", () => {
    const breaks = [{ start_time: "11:00", duration_minutes: 30, label: "Lunch" }];
    expect(duplicateBody(template({ breaks }))).toMatchObject({ name: "Morning Shift (Copy)", startTime: "07:00", endTime: "15:00", breaks, color: "rose", is_active: false, total_hours: 7.5 });
  });

  it("keeps the break length of an original stored without a list of breaks", () => {
    expect(duplicateBody(template({ break_duration_minutes: 45, break_start_time: "11:00" }))).toMatchObject({ breaks: [], break_duration_minutes: 45, break_start_time: "11:00", total_hours: 7.25 });
  });

  // The service client writes every colour field as a palette hex, both
  // ways; the colour the editor chose must be the one the template reads.
  it.each(SHIFT_COLOR_NAMES.map((name) => [name]))("%s comes back as the colour chosen", (color) => {
    const sent = prepareBody("POST", templateBody({ ...fresh().form, name: "X", color })) as Record<string, unknown>;
    expect(sent.color).toMatch(/^#[0-9A-F]{6}$/);
    const stored = snapColorFields({ ...sent, _id: "n" }) as Record<string, unknown>;
    expect(buildTemplateView(stored).color).toBe(color);
    expect(openEditor(buildTemplateView(stored), POLICY).form.color).toBe(color);
  });
});

describe("the templates list", () => {
  const list = [
    { name: "Day shift", description: "Some night work too", is_active: true },
    { name: "Late", description: "", is_active: false },
    { name: "Early", description: "", is_active: true },
  ];
  it.each([
    ["", false, ["Day shift", "Early"]],
    ["", true, ["Day shift", "Late", "Early"]],
    ["NIGHT", false, ["Day shift"]],
    ["lat", false, []],
    ["lat", true, ["Late"]],
  ])("search %j with inactive shown %s", (search, inactive, names) => {
    expect(filterTemplates(list, search, inactive).map((x) => x.name)).toEqual(names);
  });

  it.each([
    ["09:30", "18:00", 30, 8],
    ["08:30", "17:00", 30, 8],
    ["22:00", "06:00", 0, 8],
    ["09:00", "10:00", 90, 0],
  ])("%s-%s less %i min is %d h net", (start_time, end_time, break_duration, net) => {
    expect(templateCardNetHours({ start_time, end_time, break_duration })).toBe(net);
  });
});
