import { describe, expect, it } from "vitest";

import type { Goal } from "../../api/records/people";
import type { HoursMap, TimeEntry } from "../../api/records/time";
import type { Task } from "../../api/records/work";
import { employeeStats, hoursAndMinutes, trackedWorkSeconds } from "./employee-stats";

// Wednesday 2026-03-18, mid-afternoon local time; the week began Monday the 16th.
const NOW = new Date(2026, 2, 18, 15, 30);

const HOURS: HoursMap = {
  "9": { productive: { duration: 1800 }, idle: { duration: 600 }, break: { duration: 1200 } },
  "10": { overtime: { duration: 900 }, off_work: { duration: 300 } },
};
const entry = (date: string, hours: HoursMap = HOURS): TimeEntry => ({ id: date, date, hours });

describe("tracked work", () => {
  it("counts productive and overtime time only", () => {
    expect(trackedWorkSeconds(entry("2026-03-18"))).toBe(2700);
  });

  it("ignores missing maps and unusable durations", () => {
    const odd = { "1": { productive: { duration: Number.NaN } }, "2": { overtime: { duration: -50 } } } as HoursMap;
    expect(trackedWorkSeconds({ date: "2026-03-18" })).toBe(0);
    expect(trackedWorkSeconds(entry("2026-03-18", odd))).toBe(0);
  });
});

describe("employee stats", () => {
  const entries = [
    entry("2026-03-15"), // Sunday of the week before
    entry("2026-03-16"),
    entry("2026-03-17T00:00:00.000Z"),
    entry("2026-03-18"),
  ];
  const tasks: Task[] = [
    { id: "a", due_date: "2026-03-18T17:00:00Z" },
    { id: "b", due_date: "2026-03-18" },
    { id: "c", due_date: "2026-03-19" },
    { id: "d" },
  ];
  const goals: Goal[] = [{ status: "on_track" }, { status: "active" }, { status: "at_risk" }];

  it("adds up today and the week from Monday", () => {
    const stats = employeeStats(entries, tasks, goals, NOW);
    expect(stats).toEqual({
      todaySeconds: 2700,
      weekSeconds: 3 * 2700,
      tasksAssigned: 4,
      dueToday: 2,
      goalsPercent: 67,
      goalsOnTrack: 2,
      goalsTotal: 3,
    });
  });

  it("has no goal percentage without goals", () => {
    expect(employeeStats([], [], [], NOW).goalsPercent).toBeNull();
  });

  it("starts the week on Monday when today is a Sunday", () => {
    const sunday = new Date(2026, 2, 22, 10, 0);
    expect(employeeStats([entry("2026-03-16"), entry("2026-03-22"), entry("2026-03-15")], [], [], sunday).weekSeconds).toBe(2 * 2700);
  });
});

describe("hours and minutes", () => {
  it.each([
    [0, "0h 00m"],
    [59, "0h 00m"],
    [2700, "0h 45m"],
    [3600 * 8, "8h 00m"],
    [3600 * 41 + 65, "41h 01m"],
    [-5, "0h 00m"],
  ])("%i s reads %s", (seconds, text) => {
    expect(hoursAndMinutes(seconds, "h", "m")).toBe(text);
  });
});
