// Settling a sleep gap reported by `system-resumed`: the gap is placed on the
// service's clock, cut at shift edges and local midnights, the slept time
// inside a shift is credited as break to its own day, nothing outside a shift
// is credited, and the engine resumes in the reported state. Settlements run
// one after another on the engine's chain with the settling flag raised; one
// queued under an earlier run gives up. Single event loop.
import { apiClient } from "../api/client";
import { sendWindowEvent } from "../features/windows/window-events";
import { employeeZone, timerEmployee } from "./employee";
import { abortableWait, engine } from "./engine-state";
import { env } from "./environment";
import { flushTimer, writeOtherDay } from "./flush";
import { creditHours, isActivityState, mergeHoursMaps, totalsFromHours, type ActivityState, type HoursMap } from "./hours-map";
import { dropPendingHours, readPendingHours, savePendingHours } from "./pending-hours";
import {
  fetchShiftWindows,
  isRetryableFailure,
  readCachedShiftWindows,
  splitGapAtShiftEdges,
  windowsToIntervals,
  writeShiftCacheRange,
  type GapSegment,
  type ShiftWindow,
} from "./shift-windows";
import { timerCreditSource, useTimerStore } from "./timer-store";
import { addDaysToDate, dateInZone, zonedTimeToInstant } from "./time-zone";
import { reanchorTrustedClock, takePreJumpCursor, trustedNow } from "./trusted-clock";

export type SystemResumedPayload = {
  gap_start_ms: number;
  gap_end_ms: number;
  gap_seconds?: number;
  gap_state: "break" | "off_work" | string;
};

const PROBE_RETRY_MS = 8_000;
const FETCH_WAITS_MS = [0, 10_000, 20_000];
const PRE_GAP_TAIL_MS = 70_000;
const POST_GAP_MAX_MS = 5 * 60_000;

const store = () => useTimerStore.getState();

async function probeServiceClock(): Promise<boolean> {
  try {
    const reply = await apiClient.get<{ unix_ms?: unknown }>("/time/now");
    if (typeof reply?.unix_ms !== "number" || !Number.isFinite(reply.unix_ms)) return false;
    reanchorTrustedClock(reply.unix_ms);
    // This settlement covers the gap that the re-anchor may just have seen.
    takePreJumpCursor();
    return true;
  } catch {
    return false;
  }
}

export async function pushGapHours(date: string, hours: HoursMap, employeeId: string): Promise<void> {
  const kept = readPendingHours(employeeId, date);
  const local = mergeHoursMaps(kept?.hours ?? {}, hours);
  savePendingHours(employeeId, date, local);
  try {
    const written = await writeOtherDay(date, local);
    if (!written) throw new Error("no entry for the day");
    dropPendingHours(employeeId, date);
    env.log("[Timer] resume-gap break credited to", date);
    sendWindowEvent("time-entry-edited", { date, hours: written.hours, entryId: written.id, userId: employeeId });
  } catch (error) {
    env.warn("[Timer] could not push resume-gap hours for", date, "(kept locally for replay):", error);
  }
}

export async function settleResumeGap(payload: SystemResumedPayload, runId: number | null): Promise<void> {
  if (store().sessionStartTime !== runId || !store().isRunning) return;
  const employee = timerEmployee();
  if (!employee) return;
  engine.suspectHoldSince = null;
  const owner: ActivityState = engine.deferredOwner ?? store().activityState;
  engine.deferredOwner = null;
  const preJump = takePreJumpCursor();
  const cursor = store().lastAccumulatorUpdate;
  const candidates = [cursor, preJump].filter((v): v is number => typeof v === "number");
  const creditStart = candidates.length > 0 ? Math.min(...candidates) : null;
  const source = timerCreditSource();
  const zone = employeeZone();
  const gapState: ActivityState = isActivityState(payload.gap_state) ? payload.gap_state : "off_work";
  const aborted = () => engine.stopped || store().sessionStartTime !== runId;

  engine.settling = true;
  try {
    let probed = await probeServiceClock();
    if (!probed && !aborted()) {
      await abortableWait(PROBE_RETRY_MS, aborted);
      if (!aborted()) probed = await probeServiceClock();
    }
    const length = Math.max(0, Number(payload.gap_end_ms) - Number(payload.gap_start_ms) || 0);
    let gapEnd = Number(payload.gap_end_ms);
    let gapStart = Number(payload.gap_start_ms);
    if (probed) {
      gapEnd = trustedNow() - (env.wallNow() - Number(payload.gap_end_ms));
      gapStart = gapEnd - length;
    }
    const segStart = Math.max(creditStart ?? gapStart, gapStart);
    const first = addDaysToDate(dateInZone(segStart, zone), -1);
    const last = dateInZone(gapEnd, zone);

    let segments: GapSegment[] | null = null;
    for (let attempt = 0; attempt < FETCH_WAITS_MS.length && !aborted(); attempt++) {
      await abortableWait(FETCH_WAITS_MS[attempt] ?? 0, aborted);
      if (aborted()) break;
      try {
        const windows = await fetchShiftWindows(employee.id, first, last);
        segments = splitGapAtShiftEdges(segStart, gapEnd, windowsToIntervals(windows, zone), zone);
        writeShiftCacheRange(employee.id, first, last, windows, trustedNow());
        break;
      } catch (error) {
        if (!isRetryableFailure(error)) {
          env.warn("[Timer] resume: shift fetch failed (non-retryable):", error);
          break;
        }
        env.warn("[Timer] resume: shift fetch attempt", attempt + 1, "failed:", error);
      }
    }
    if (!segments) {
      const cached: Map<string, ShiftWindow[]> | null = readCachedShiftWindows(employee.id, first, last);
      if (cached) {
        env.log("[Timer] resume: offline — segmenting gap against cached shift windows");
        segments = splitGapAtShiftEdges(segStart, gapEnd, windowsToIntervals(cached, zone), zone);
      } else {
        env.log("[Timer] resume: no shift data reachable or cached — single-label gap fallback");
        segments = gapEnd > segStart ? [{ from: segStart, to: gapEnd, inShift: gapState === "break", date: dateInZone(segStart, zone) }] : [];
      }
    }

    const sameRun = () => store().sessionStartTime === runId && store().isRunning;
    const day = store().activeEntryDate ?? dateInZone(gapEnd, zone);
    let working: HoursMap = sameRun() ? store().hoursAccumulator : {};
    const others = new Map<string, HoursMap>();

    if (creditStart !== null) {
      const tailFrom = Math.max(creditStart, gapStart - PRE_GAP_TAIL_MS);
      working = creditHours(working, owner, tailFrom, gapStart, source, null, zone);
    }
    let inShiftMs = 0;
    for (const seg of segments) {
      if (!seg.inShift) continue;
      inShiftMs += seg.to - seg.from;
      if (seg.date === day) working = creditHours(working, "break", seg.from, seg.to, "auto", null, zone);
      else others.set(seg.date, creditHours(others.get(seg.date) ?? {}, "break", seg.from, seg.to, "auto", null, zone));
    }
    const now = trustedNow();
    if (now - gapEnd > 0 && now - gapEnd <= POST_GAP_MAX_MS) {
      const todayStart = zonedTimeToInstant(dateInZone(now, zone), "0:00", zone);
      const parts: Array<[number, number]> =
        todayStart !== null && todayStart > gapEnd && todayStart < now ? [[gapEnd, todayStart], [todayStart, now]] : [[gapEnd, now]];
      for (const [from, to] of parts) {
        const date = dateInZone(from, zone);
        if (date === day) working = creditHours(working, gapState, from, to, source, null, zone);
        else others.set(date, creditHours(others.get(date) ?? {}, gapState, from, to, source, null, zone));
      }
    }

    const kept = readPendingHours(employee.id, day);
    if (kept) working = mergeHoursMaps(working, kept.hours);
    savePendingHours(employee.id, day, working);
    if (sameRun()) {
      useTimerStore.setState({
        activityState: gapState,
        hoursAccumulator: working,
        accumulatedSeconds: totalsFromHours(working),
        currentStateStartTime: gapState === "off_work" ? null : now,
        lastAccumulatorUpdate: now,
      });
    } else {
      env.log("[Timer] settlement finished after stop/restart — pushing gap credit to the day entry");
      await pushGapHours(day, working, employee.id);
    }
    env.log(
      "[Timer] System resume handled:", payload.gap_seconds, "s gap,", Math.floor(inShiftMs / 1000), "s in-shift as break, live state", gapState,
    );
    for (const [date, hours] of others) await pushGapHours(date, hours, employee.id);
  } finally {
    engine.settling = false;
  }
  if (store().sessionStartTime === runId && store().isRunning) await flushTimer(false);
}
