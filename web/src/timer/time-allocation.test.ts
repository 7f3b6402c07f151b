import { describe, expect, it } from "vitest";

import type { HourStateEntry, HoursMap } from "../api/records/time";
import {
  allocateUnassigned,
  bucketAttribution,
  distributeMinutesOverDays,
  entriesByDate,
  mergeDayHours,
  reassignBlock,
  reassignEntity,
  sameDayHours,
  taskTimeBlocks,
  unattributedSeconds,
} from "./time-allocation";

const A = { kind: "task", id: "A" } as const;
const B = { kind: "task", id: "B" } as const;

describe("mergeDayHours", () => {
  it("adds separate entries of a day, marks mixed sources and keeps off-work out", () => {
    const merged = mergeDayHours([
      { hours: { "9": { productive: { duration: 1200, task_time: { A: 600 } }, off_work: { duration: 900 } } } },
      { hours: { "09": { productive: { duration: 600, source: "manual", task_time: { A: 300, B: 200, C: 0 } } } } },
      { hours: { "10": { idle: { duration: 0 } }, x: { productive: { duration: 60 } } } },
      {},
    ]);
    expect(merged).toEqual({ "9": { productive: { duration: 1800, source: "mixed", task_time: { A: 900, B: 200 } } } });
  });

  it("leaves the entries it read untouched", () => {
    const entry = { hours: { "9": { productive: { duration: 60, task_time: { A: 60 } } } } };
    const copy = structuredClone(entry);
    const merged = mergeDayHours([entry, entry]);
    expect(entry).toEqual(copy);
    expect(merged["9"]!.productive).toEqual({ duration: 120, source: "auto", task_time: { A: 120 } });
  });
});

describe("bucket attribution", () => {
  const cases: Array<[name: string, bucket: HourStateEntry, attributed: number, scale: number, free: number]> = [
    ["50 minutes with 60 booked reads as fully booked", { duration: 3000, task_time: { A: 2400 }, subtask_time: { S: 1200 } }, 3000, 5 / 6, 0],
    ["half booked leaves the rest free", { duration: 3600, task_time: { A: 1800 } }, 1800, 1, 1800],
    ["nothing booked", { duration: 600 }, 0, 1, 600],
    ["negative and broken values count as nothing", { duration: 600, task_time: { A: -50, B: Number.NaN, C: 100 } }, 100, 1, 500],
  ];
  it.each(cases)("%s", (_name, bucket, attributed, scale, free) => {
    const got = bucketAttribution(bucket);
    expect(got.attributed).toBeCloseTo(attributed, 6);
    expect(got.scale).toBeCloseTo(scale, 6);
    expect(unattributedSeconds(bucket)).toBeCloseTo(free, 6);
  });
});

describe("taskTimeBlocks", () => {
  const p = (duration: number, tasks: Record<string, number> = {}, extra: Partial<HourStateEntry> = {}) => ({
    productive: { duration, task_time: tasks, ...extra },
  });
  const cases: Array<{ name: string; hours: HoursMap; blocks: Array<[string, number, number, number]>; unassigned: number }> = [
    {
      name: "a task in hours 9, 10 and 14 gives two blocks",
      hours: { "9": p(3600, { A: 3600 }), "10": p(3600, { A: 3600 }), "14": p(1800, { A: 1800 }) },
      blocks: [["task:A", 9, 10, 7200], ["task:A", 14, 14, 1800]],
      unassigned: 0,
    },
    {
      name: "an over-booked hour is shared in proportion",
      hours: { "9": p(3600, { A: 2400, B: 1800 }) },
      blocks: [["task:A", 9, 9, (2400 * 3600) / 4200], ["task:B", 9, 9, (1800 * 3600) / 4200]],
      unassigned: 0,
    },
    { name: "half an hour booked leaves half free", hours: { "9": p(3600, { A: 1800 }) }, blocks: [["task:A", 9, 9, 1800]], unassigned: 1800 },
    {
      name: "overtime of the same hour joins the block; idle and break are never booked",
      hours: { "17": { ...p(600, { A: 600 }), overtime: { duration: 900, task_time: { A: 300 } }, idle: { duration: 300, task_time: { A: 300 } } } },
      blocks: [["task:A", 17, 17, 900]],
      unassigned: 600,
    },
    {
      name: "blocks are ordered by kind, then by their first hour",
      hours: {
        "8": { productive: { duration: 3600, project_time: { P: 1800 }, change_time: { C: 600 } } },
        "9": { productive: { duration: 3600, task_time: { A: 600 }, subtask_time: { S: 600 }, incident_time: { I: 600 } } },
        "11": p(600, { B: 600 }),
      },
      blocks: [["task:A", 9, 9, 600], ["task:B", 11, 11, 600], ["subtask:S", 9, 9, 600], ["project:P", 8, 8, 1800], ["incident:I", 9, 9, 600], ["change:C", 8, 8, 600]],
      unassigned: 1200 + 1800,
    },
    { name: "an empty map", hours: {}, blocks: [], unassigned: 0 },
  ];
  it.each(cases)("$name", ({ hours, blocks, unassigned }) => {
    const got = taskTimeBlocks(hours);
    const round = (n: number) => Math.round(n * 1e6) / 1e6;
    expect(got.blocks.map((b) => [`${b.kind}:${b.id}`, b.startHour, b.endHour, round(b.seconds)])).toEqual(
      blocks.map(([k, s, e, sec]) => [k, s, e, round(sec)]),
    );
    expect(got.unassignedSeconds).toBeCloseTo(unassigned, 6);
  });

  it("shows the over-booked hour as 34 and 25 whole minutes", () => {
    const { blocks } = taskTimeBlocks({ "9": { productive: { duration: 3600, task_time: { A: 2400, B: 1800 } } } });
    expect(blocks.map((b) => Math.floor(b.seconds / 60))).toEqual([34, 25]);
  });
});

describe("moving an entity's time", () => {
  const day = (): HoursMap => ({
    "9": { productive: { duration: 3600, source: "auto", task_time: { A: 3000 } }, overtime: { duration: 600, task_time: { A: 600 } } },
    "10": { productive: { duration: 3600, task_time: { A: 1800, B: 600 } } },
    "14": { productive: { duration: 1800, task_time: { A: 1800 } } },
  });

  it("reassigns one block's hours to another task and leaves the rest", () => {
    const before = day();
    const after = reassignBlock(before, { ...A, startHour: 9, endHour: 10 }, B);
    expect(after["9"]).toEqual({ productive: { duration: 3600, source: "auto", task_time: { B: 3000 } }, overtime: { duration: 600, task_time: { B: 600 } } });
    expect(after["10"]!.productive!.task_time).toEqual({ B: 2400 });
    expect(after["14"]).toBe(before["14"]);
    expect(before).toEqual(day());
  });

  it("moves time across kinds and removes a map left empty when unassigning", () => {
    const toSubtask = reassignBlock(day(), { ...A, startHour: 14, endHour: 14 }, { kind: "subtask", id: "S" });
    expect(toSubtask["14"]!.productive).toEqual({ duration: 1800, subtask_time: { S: 1800 } });
    const unassigned = reassignBlock(day(), { ...A, startHour: 14, endHour: 14 }, null);
    expect(unassigned["14"]!.productive).toEqual({ duration: 1800 });
  });

  it("reassigns an entity over the whole day and tells how much moved", () => {
    const { hours, moved } = reassignEntity(day(), A, null);
    expect(moved).toBe(3000 + 600 + 1800 + 1800);
    expect(taskTimeBlocks(hours).blocks.map((b) => b.id)).toEqual(["B"]);
    expect(reassignEntity(day(), { kind: "task", id: "Z" }, B)).toEqual({ hours: day(), moved: 0 });
  });
});

describe("allocateUnassigned", () => {
  const day = (): HoursMap => ({
    "9": { productive: { duration: 3600, task_time: { A: 600 } } },
    "17": { productive: { duration: 600 }, overtime: { duration: 1200, task_time: { A: 200 } }, idle: { duration: 900 } },
  });
  const cases: Array<[name: string, seconds: number, allocated: number, perHour: Record<string, Record<string, number>>]> = [
    ["takes the latest hour first, productive before overtime", 900, 900, { "17": { productive: 600, overtime: 300 } }],
    ["walks back to earlier hours for the rest", 2000, 2000, { "17": { productive: 600, overtime: 1000 }, "9": { productive: 400 } }],
    ["takes no more than is free", 99_999, 4600, { "17": { productive: 600, overtime: 1000 }, "9": { productive: 3000 } }],
    ["takes nothing for nothing", 0, 0, {}],
  ];
  it.each(cases)("%s", (_name, seconds, allocated, perHour) => {
    const before = day();
    const result = allocateUnassigned(before, B, seconds);
    expect(result.allocated).toBe(allocated);
    const taken: Record<string, Record<string, number>> = {};
    for (const [hour, states] of Object.entries(result.hours)) {
      for (const [state, bucket] of Object.entries(states)) {
        const b = bucket.task_time?.B;
        if (b) (taken[hour] ??= {})[state] = b;
      }
    }
    expect(taken).toEqual(perHour);
    expect(before).toEqual(day());
  });

  it("finds nothing to take in a fully booked day", () => {
    const full: HoursMap = { "9": { productive: { duration: 3000, task_time: { A: 3600 } } } };
    expect(allocateUnassigned(full, B, 600)).toEqual({ hours: full, allocated: 0 });
  });
});

describe("distributeMinutesOverDays", () => {
  const days = [
    { date: "2026-12-14", unassigned_minutes: 45 },
    { date: "2026-12-15", unassigned_minutes: 60 },
    { date: "2026-12-13", unassigned_minutes: 0 },
    { date: "2026-12-12", unassigned_minutes: 20 },
  ];
  const cases: Array<[name: string, minutes: number, takes: Array<[string, number]>]> = [
    ["90 minutes take 60 from the newest day and 30 from the one before", 90, [["2026-12-15", 60], ["2026-12-14", 30], ["2026-12-12", 0]]],
    ["more than there is takes everything", 500, [["2026-12-15", 60], ["2026-12-14", 45], ["2026-12-12", 20]]],
    ["nothing wanted keeps every day as a row", 0, [["2026-12-15", 0], ["2026-12-14", 0], ["2026-12-12", 0]]],
    ["a negative or broken amount wants nothing", Number.NaN, [["2026-12-15", 0], ["2026-12-14", 0], ["2026-12-12", 0]]],
    ["a fraction of a minute is dropped", 60.9, [["2026-12-15", 60], ["2026-12-14", 0], ["2026-12-12", 0]]],
  ];
  it.each(cases)("%s", (_name, minutes, takes) => {
    expect(distributeMinutesOverDays(days, minutes).map((r) => [r.date, r.takeMinutes])).toEqual(takes);
  });
});

describe("telling stored days apart", () => {
  it("groups entries by date and compares bookings, not sources", () => {
    const grouped = entriesByDate([{ date: "2026-12-15T00:00:00.000Z", _id: "1" }, { date: "2026-12-15", _id: "2" }, { date: "2026-12-14", _id: "3" }, { _id: "4" }]);
    expect([...grouped].map(([date, list]) => [date, list.map((e) => e._id)])).toEqual([["2026-12-15", ["1", "2"]], ["2026-12-14", ["3"]]]);
    const hours: HoursMap = { "9": { productive: { duration: 600, task_time: { A: 600 } } } };
    expect(sameDayHours(hours, { "9": { productive: { duration: 600, source: "manual", task_time: { A: 600, B: 0 } } } })).toBe(true);
    expect(sameDayHours(hours, { "9": { productive: { duration: 600, task_time: { B: 600 } } } })).toBe(false);
    expect(sameDayHours(hours, { "9": { productive: { duration: 600, task_time: { A: 600 } }, idle: { duration: 60 } } })).toBe(false);
    expect(sameDayHours({}, null)).toBe(true);
  });
});
