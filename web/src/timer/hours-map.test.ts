import { describe, expect, it } from "vitest";

import { capEntitySeconds, creditHours, mergeHourRecords, mergeHoursMaps, totalsFromHours, type HourStateEntry, type HoursMap } from "./hours-map";
import { dateInZone, hourInZone, tzOffsetMinutes, zonedTimeToInstant } from "./time-zone";

const SOFIA = "Europe/Sofia";
const at = (date: string, wall: string, zone = SOFIA) => {
  const [hm, s = "0"] = [wall.slice(0, 5), wall.slice(6)];
  return zonedTimeToInstant(date, hm, zone)! + Number(s) * 1000;
};
const task = { level: "task", entityId: "A", projectId: "P" };

describe("creditHours", () => {
  const cases: Array<{ name: string; state: string; from: number; to: number; zone?: string; want: Record<string, number> }> = [
    { name: "one hour", state: "productive", from: at("2026-06-10", "10:15:00"), to: at("2026-06-10", "10:20:30"), want: { "10": 330 } },
    {
      name: "across two hour edges",
      state: "productive",
      from: at("2026-06-10", "10:59:30"),
      to: at("2026-06-10", "12:00:10"),
      want: { "10": 30, "11": 3600, "12": 10 },
    },
    {
      name: "across midnight wraps to hour 0",
      state: "idle",
      from: at("2026-06-10", "23:59:50"),
      to: at("2026-06-11", "00:00:05"),
      want: { "23": 10, "0": 5 },
    },
    // Sofia skips 03:00-04:00 on 29 March 2026: no second lands in hour 3.
    {
      name: "spring-forward day skips the missing hour",
      state: "productive",
      from: at("2026-03-29", "02:59:30"),
      to: at("2026-03-29", "04:00:10"),
      want: { "2": 30, "4": 10 },
    },
    // Sofia repeats 03:00-04:00 on 25 October 2026: both go to hour 3.
    {
      name: "fall-back day counts the repeated hour twice",
      state: "productive",
      from: at("2026-10-25", "02:59:00"),
      to: at("2026-10-25", "02:59:00") + 7_260_000,
      want: { "2": 60, "3": 7200 },
    },
    { name: "half-hour zone", state: "productive", zone: "Asia/Kolkata", from: at("2026-06-10", "10:59:00", "Asia/Kolkata"), to: at("2026-06-10", "11:01:00", "Asia/Kolkata"), want: { "10": 60, "11": 60 } },
    { name: "off-work is never credited", state: "off_work", from: at("2026-06-10", "10:00:00"), to: at("2026-06-10", "11:00:00"), want: {} },
    { name: "sub-second span credits nothing", state: "productive", from: 1000, to: 1999, want: {} },
  ];
  it.each(cases)("$name", ({ state, from, to, zone, want }) => {
    const map = creditHours({}, state, from, to, "auto", task, zone ?? SOFIA);
    const got = Object.fromEntries(Object.entries(map).map(([h, rec]) => [h, rec[state]!.duration]));
    expect(got).toEqual(want);
  });

  it("writes entity maps only on productive and overtime", () => {
    const from = at("2026-06-10", "10:00:00");
    for (const state of ["productive", "overtime", "idle", "break"]) {
      const rec = creditHours({}, state, from, from + 60_000, "auto", task, SOFIA)["10"]![state]!;
      expect(rec.task_time, state).toEqual(state === "productive" || state === "overtime" ? { A: 60 } : undefined);
    }
  });

  it("turns the source mixed when manual time lands on automatic time, and leaves its input alone", () => {
    const from = at("2026-06-10", "10:00:00");
    const first = creditHours({}, "productive", from, from + 60_000, "auto", null, SOFIA);
    const second = creditHours(first, "productive", from + 60_000, from + 90_000, "manual", null, SOFIA);
    expect(second["10"]!.productive).toEqual({ duration: 90, source: "mixed" });
    expect(first["10"]!.productive).toEqual({ duration: 60, source: "auto" });
  });
});

describe("time zones", () => {
  it("gives offsets across a daylight-saving change and falls back to the machine zone", () => {
    expect(tzOffsetMinutes(SOFIA, Date.UTC(2026, 0, 10))).toBe(120);
    expect(tzOffsetMinutes(SOFIA, Date.UTC(2026, 6, 10))).toBe(180);
    expect(tzOffsetMinutes("Not/AZone", 0)).toBeNull();
    expect(dateInZone(Date.UTC(2026, 5, 10, 22, 30), SOFIA)).toBe("2026-06-11");
    expect(dateInZone(Date.UTC(2026, 5, 10, 22, 30), "Not/AZone")).toBe(dateInZone(Date.UTC(2026, 5, 10, 22, 30)));
  });

  // The timer reads the zone every second and the offset is kept for the
  // minute it was read in: readings a second apart, in order and back again,
  // across daylight-saving edges and a midnight must each see their own side.
  it.each([
    { zone: SOFIA, edge: Date.UTC(2026, 2, 29, 1), before: 120, after: 180, dates: ["2026-03-29", "2026-03-29"], hours: [2, 4] },
    { zone: SOFIA, edge: Date.UTC(2026, 9, 25, 1), before: 180, after: 120, dates: ["2026-10-25", "2026-10-25"], hours: [3, 3] },
    { zone: "Asia/Kathmandu", edge: Date.UTC(2026, 5, 10, 18, 15), before: 345, after: 345, dates: ["2026-06-10", "2026-06-11"], hours: [23, 0] },
    { zone: "Australia/Lord_Howe", edge: Date.UTC(2026, 9, 3, 15, 30), before: 630, after: 660, dates: ["2026-10-04", "2026-10-04"], hours: [1, 2] },
    { zone: "America/New_York", edge: Date.UTC(2026, 10, 1, 6), before: -240, after: -300, dates: ["2026-11-01", "2026-11-01"], hours: [1, 1] },
  ])("reads $zone a second either side of $edge", ({ zone, edge, before, after, dates, hours }) => {
    for (const at of [edge - 61_000, edge - 1000, edge, edge + 1000, edge - 1000, edge + 59_000, edge]) {
      const side = at < edge ? 0 : 1;
      expect(tzOffsetMinutes(zone, at), `${zone} at ${at - edge}`).toBe(side === 0 ? before : after);
      if (Math.abs(at - edge) <= 1000) {
        expect(dateInZone(at, zone)).toBe(dates[side]);
        expect(hourInZone(at, zone)).toBe(hours[side]);
      }
    }
  });

  it("places wall times on both sides of a daylight-saving edge", () => {
    expect(zonedTimeToInstant("2026-03-29", "02:30", SOFIA)).toBe(Date.UTC(2026, 2, 29, 0, 30));
    expect(zonedTimeToInstant("2026-03-29", "05:00", SOFIA)).toBe(Date.UTC(2026, 2, 29, 2, 0));
    expect(zonedTimeToInstant("2026-02-30", "05:00", SOFIA)).toBeNull();
    expect(zonedTimeToInstant("2026-03-29", "24:00", SOFIA)).toBeNull();
  });
});

describe("mergeHoursMaps", () => {
  it.each<{ name: string; a: HourStateEntry; b: HourStateEntry; want: HourStateEntry }>([
    {
      name: "manual beats a longer automatic record",
      a: { duration: 600, source: "manual" as const },
      b: { duration: 900, source: "auto" as const },
      want: { duration: 600, source: "manual" },
    },
    {
      name: "the longer automatic record with summed, capped task seconds",
      a: { duration: 900, source: "auto", task_time: { T: 500 } },
      b: { duration: 600, source: "auto", task_time: { T: 400 } },
      want: { duration: 900, source: "auto", task_time: { T: 900 } },
    },
    {
      name: "two tasks scaled to their shares",
      a: { duration: 900, source: "auto", task_time: { A: 600 } },
      b: { duration: 600, source: "auto", task_time: { B: 500 } },
      want: { duration: 900, source: "auto", task_time: { A: 490, B: 409 } },
    },
    {
      name: "both manual: the longer",
      a: { duration: 300, source: "corrected" as const },
      b: { duration: 400, source: "manual" as const },
      want: { duration: 400, source: "manual" },
    },
  ])("$name", ({ a, b, want }) => {
    expect(mergeHourRecords(a, b)).toEqual(want);
  });

  it("merges hour by hour and keeps hours only one side has", () => {
    const a: HoursMap = { "9": { productive: { duration: 100 } } };
    const b: HoursMap = { "9": { idle: { duration: 20 } }, "10": { break: { duration: 5 } } };
    expect(mergeHoursMaps(a, b)).toEqual({ "9": { productive: { duration: 100 }, idle: { duration: 20 } }, "10": { break: { duration: 5 } } });
    expect(totalsFromHours(mergeHoursMaps(a, b))).toMatchObject({ productive: 100, idle: 20, break: 5 });
  });

  it("drops entity values and maps that the cap turns into nothing", () => {
    expect(capEntitySeconds({ duration: 10, task_time: { A: 1000 }, project_time: { P: 1 } })).toEqual({ duration: 10, task_time: { A: 9 } });
  });
});

describe("a full day's flush body", () => {
  it("stays under 16 KiB with every hour worked on several tasks and projects", () => {
    let map: HoursMap = {};
    const start = at("2026-06-10", "00:00:00");
    const states = ["productive", "idle", "break", "overtime"];
    for (let minute = 0; minute < 24 * 60; minute++) {
      const state = states[minute % states.length]!;
      const entity = { level: minute % 3 === 0 ? "project" : "task", entityId: `65f0c0ffee00${String(minute % 8).padStart(12, "0")}`, projectId: null };
      map = creditHours(map, state, start + minute * 60_000, start + (minute + 1) * 60_000, minute % 5 === 0 ? "manual" : "auto", entity, SOFIA);
    }
    const body = JSON.stringify({ hours: map });
    expect(Object.keys(map)).toHaveLength(24);
    const bytes = new TextEncoder().encode(body).length;
    expect(bytes).toBeLessThan(16 * 1024);
  });
});
