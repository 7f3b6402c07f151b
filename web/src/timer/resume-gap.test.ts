// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { setUpEngine, tearDownEngine, type EngineFixture } from "./testing/engine-fixture";

const fake = await vi.hoisted(async () => (await import("./testing/fake-service")).mockEngineServices());

const { useTimerStore } = await import("./timer-store");
const { zonedTimeToInstant } = await import("./time-zone");
const { runner } = await import("./runner");
const { writeShiftCache, readCachedShiftWindows, splitGapAtShiftEdges, windowsToIntervals } = await import("./shift-windows");

const SOFIA = "Europe/Sofia";
const at = (date: string, wall: string) => zonedTimeToInstant(date, wall, SOFIA)!;
const store = () => useTimerStore.getState();
let fx: EngineFixture;

// Runs the engine up to `from`, sleeps to `to` and reports the resume.
async function sleepThrough(from: number, to: number, gapState: "break" | "off_work") {
  await store().start();
  store().updateClassification({ timer_state: "productive", confidence: 0.9 });
  fx.advance(from - fx.now());
  await store().flush();
  fx.sleep(to - from);
  fake.state.clockMs = fx.now();
  store().handleSystemResume({ gap_start_ms: from, gap_end_ms: to, gap_seconds: (to - from) / 1000, gap_state: gapState });
  await runner.chain;
}

const hourDurations = (state: string) =>
  Object.fromEntries(Object.entries(store().hoursAccumulator).flatMap(([h, r]) => (r[state] ? [[h, r[state]!.duration]] : [])));

beforeEach(() => fake.reset());

afterEach(() => {
  vi.useRealTimers();
  tearDownEngine();
});

describe("settleResumeGap", () => {
  it("credits a sleep inside the shift as break and resumes in break", async () => {
    fx = setUpEngine(at("2026-06-10", "12:09"));
    fake.state.shifts = [{ _id: "s1", date: "2026-06-10", startTime: "9:00", endTime: "17:00" }];
    await sleepThrough(at("2026-06-10", "12:10"), at("2026-06-10", "12:50"), "break");
    expect(hourDurations("break")).toEqual({ "12": 2400 });
    expect(hourDurations("productive")).toEqual({ "12": 60 });
    expect(store().activityState).toBe("break");
  });

  it("credits only the part inside the shift and resumes off-work", async () => {
    fx = setUpEngine(at("2026-06-10", "16:29"));
    fake.state.shifts = [{ _id: "s1", date: "2026-06-10", startTime: "09:00", endTime: "17:00" }];
    await sleepThrough(at("2026-06-10", "16:30"), at("2026-06-10", "18:00"), "off_work");
    expect(hourDurations("break")).toEqual({ "16": 1800 });
    expect(store().activityState).toBe("off_work");
  });

  it("pushes the part after midnight of an overnight shift to the next day's entry", async () => {
    fx = setUpEngine(at("2026-06-10", "23:29"));
    fake.state.shifts = [{ _id: "s1", date: "2026-06-10", templateId: "night" }];
    fake.state.templates = [{ _id: "night", start_time: "22:00", end_time: "06:00" }];
    await sleepThrough(at("2026-06-10", "23:30"), at("2026-06-11", "00:30"), "break");
    // The flush after the settlement rolls the engine over to the new day.
    const old = fake.state.entries.find((e) => e.date === "2026-06-10");
    expect(old?.hours["23"]?.break).toEqual({ duration: 1800, source: "auto" });
    expect(store().activeEntryDate).toBe("2026-06-11");
    expect(hourDurations("break")).toEqual({ "0": 1800 });
    const next = fake.state.entries.find((e) => e.date === "2026-06-11");
    expect(next?.hours).toEqual({ "0": { break: { duration: 1800, source: "auto" } } });
  });

  it.each([
    { name: "a cached day without shifts keeps the whole gap out", cache: [] as string[], gapState: "break" as const, want: {} },
    { name: "nothing cached: the reported break decides", cache: null, gapState: "break" as const, want: { "12": 2400 } },
  ])("offline: $name", async ({ cache, gapState, want }) => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    fx = setUpEngine(at("2026-06-10", "12:09"));
    if (cache) for (const d of ["2026-06-09", "2026-06-10"]) writeShiftCache("emp-1", d, cache, fx.now());
    await store().start();
    store().updateClassification({ timer_state: "productive", confidence: 0.9 });
    fx.advance(60_000);
    await store().flush();
    fake.state.offline = true;
    fx.sleep(40 * 60_000);
    store().handleSystemResume({ gap_start_ms: at("2026-06-10", "12:10"), gap_end_ms: at("2026-06-10", "12:50"), gap_seconds: 2400, gap_state: gapState });
    await vi.advanceTimersByTimeAsync(40_000);
    await runner.chain;
    expect(hourDurations("break")).toEqual(want);
    expect(store().activityState).toBe(gapState);
  });
});

describe("shift windows", () => {
  it("cuts a gap at shift edges and midnights", () => {
    const intervals = windowsToIntervals(new Map([["2026-06-10", [{ start: "22:00", end: "6:00" }]]]), SOFIA);
    const segs = splitGapAtShiftEdges(at("2026-06-10", "21:00"), at("2026-06-11", "07:00"), intervals, SOFIA);
    expect(segs.map((s) => [s.inShift, s.date, (s.to - s.from) / 3_600_000])).toEqual([
      [false, "2026-06-10", 1],
      [true, "2026-06-10", 2],
      [true, "2026-06-11", 6],
      [false, "2026-06-11", 1],
    ]);
  });

  it("writes only whole window lists to the cache and tells uncached from shiftless days", () => {
    fx = setUpEngine(at("2026-06-10", "08:00"));
    writeShiftCache("emp-1", "2026-06-10", ["9:00-17:00"], fx.now());
    writeShiftCache("emp-1", "2026-06-11", ["9:00-17:00", "18-20:00"], fx.now());
    writeShiftCache("emp-1", "2026-06-12", [], fx.now());
    expect(readCachedShiftWindows("emp-1", "2026-06-10", "2026-06-12")).toEqual(new Map([["2026-06-10", [{ start: "9:00", end: "17:00" }]]]));
    expect(readCachedShiftWindows("emp-1", "2026-06-11", "2026-06-11")).toBeNull();
    expect(readCachedShiftWindows("emp-1", "2026-06-12", "2026-06-12")).toEqual(new Map());
  });
});
