// Settling a sleep gap reported by `system-resumed`: the gap is placed on the
// service's clock, cut at shift edges and local midnights, the slept time
// inside a shift is credited as break to its own day, nothing outside a shift
// is credited, and the engine resumes in the reported state. Settlements run
// one after another on the engine's chain with the settling flag raised; one
// queued under an earlier run gives up. Single event loop.
import { apiClient } from "../api/client";
import { sendWindowEvent } from "../windows/window-events";
import { employeeZone, timerEmployee } from "./employee";
import { env } from "./environment";
import { flushTimer, writeOtherDay } from "./flush";
import { beginSettlement, endSettlement, resumeAfterGap } from "./flush-steps";
import { creditHours, isActivityState, mergeHoursMaps, type ActivityState, type HourSource, type HoursMap } from "./hours-map";
import { dropPendingHours, readPendingHours, savePendingHours } from "./pending-hours";
import { abortableWait, type EngineHandle } from "./runner";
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
import { addDaysToDate, dateInZone, zonedTimeToInstant } from "./time-zone";
import { reanchorTrustedClock, takePreJumpCursor, trustedNow } from "./trusted-clock";
import { creditSource } from "./transitions";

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

export type GapCredit = {
  // The engine's day as it stands, and the day it belongs to.
  working: HoursMap;
  day: string;
  owner: ActivityState;
  creditStart: number | null;
  gapStart: number;
  gapEnd: number;
  gapState: ActivityState;
  segments: GapSegment[];
  now: number;
  source: HourSource;
  zone: string | null;
};

// What a settled gap credits: the owner's tail before the gap (at most 70 s),
// the in-shift parts of the gap as break to their own days, and the short
// span since the wake in the reported state. Pure.
export function creditGap(g: GapCredit): { working: HoursMap; others: Map<string, HoursMap>; inShiftMs: number } {
  const { day, zone } = g;
  let working = g.working;
  const others = new Map<string, HoursMap>();
  if (g.creditStart !== null) {
    const tailFrom = Math.max(g.creditStart, g.gapStart - PRE_GAP_TAIL_MS);
    working = creditHours(working, g.owner, tailFrom, g.gapStart, g.source, null, zone);
  }
  let inShiftMs = 0;
  for (const seg of g.segments) {
    if (!seg.inShift) continue;
    inShiftMs += seg.to - seg.from;
    if (seg.date === day) working = creditHours(working, "break", seg.from, seg.to, "auto", null, zone);
    else others.set(seg.date, creditHours(others.get(seg.date) ?? {}, "break", seg.from, seg.to, "auto", null, zone));
  }
  const { now, gapEnd } = g;
  if (now - gapEnd > 0 && now - gapEnd <= POST_GAP_MAX_MS) {
    const todayStart = zonedTimeToInstant(dateInZone(now, zone), "0:00", zone);
    const parts: Array<[number, number]> =
      todayStart !== null && todayStart > gapEnd && todayStart < now ? [[gapEnd, todayStart], [todayStart, now]] : [[gapEnd, now]];
    for (const [from, to] of parts) {
      const date = dateInZone(from, zone);
      if (date === day) working = creditHours(working, g.gapState, from, to, g.source, null, zone);
      else others.set(date, creditHours(others.get(date) ?? {}, g.gapState, from, to, g.source, null, zone));
    }
  }
  return { working, others, inShiftMs };
}

// The gap cut at shift edges: from the service when it answers (three tries
// for a retryable failure), else from the cached windows, else as one piece
// whose label the native side's reported state decides.
async function gapSegments(
  employeeId: string,
  gap: { from: number; to: number; gapState: ActivityState },
  zone: string | null,
  aborted: () => boolean,
): Promise<GapSegment[]> {
  const first = addDaysToDate(dateInZone(gap.from, zone), -1);
  const last = dateInZone(gap.to, zone);
  for (let attempt = 0; attempt < FETCH_WAITS_MS.length && !aborted(); attempt++) {
    await abortableWait(FETCH_WAITS_MS[attempt] ?? 0, aborted);
    if (aborted()) break;
    try {
      const windows = await fetchShiftWindows(employeeId, first, last);
      const segments = splitGapAtShiftEdges(gap.from, gap.to, windowsToIntervals(windows, zone), zone);
      writeShiftCacheRange(employeeId, first, last, windows, trustedNow());
      return segments;
    } catch (error) {
      if (!isRetryableFailure(error)) {
        env.warn("[Timer] resume: shift fetch failed (non-retryable):", error);
        break;
      }
      env.warn("[Timer] resume: shift fetch attempt", attempt + 1, "failed:", error);
    }
  }
  const cached: Map<string, ShiftWindow[]> | null = readCachedShiftWindows(employeeId, first, last);
  if (cached) {
    env.log("[Timer] resume: offline — segmenting gap against cached shift windows");
    return splitGapAtShiftEdges(gap.from, gap.to, windowsToIntervals(cached, zone), zone);
  }
  env.log("[Timer] resume: no shift data reachable or cached — single-label gap fallback");
  return gap.to > gap.from ? [{ from: gap.from, to: gap.to, inShift: gap.gapState === "break", date: dateInZone(gap.from, zone) }] : [];
}

export async function settleResumeGap(h: EngineHandle, payload: SystemResumedPayload, runId: number | null): Promise<void> {
  const sameRun = () => h.state().sessionStartTime === runId && h.state().isRunning;
  if (!sameRun()) return;
  const employee = timerEmployee();
  if (!employee) return;
  const preJump = takePreJumpCursor();
  const cursor = h.state().lastAccumulatorUpdate;
  const { owner } = h.apply(beginSettlement, undefined);
  const candidates = [cursor, preJump].filter((v): v is number => typeof v === "number");
  const creditStart = candidates.length > 0 ? Math.min(...candidates) : null;
  const source = creditSource(h.state());
  const zone = employeeZone();
  const gapState: ActivityState = isActivityState(payload.gap_state) ? payload.gap_state : "off_work";
  const aborted = () => h.state().stopped || h.state().sessionStartTime !== runId;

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
    const segments = await gapSegments(employee.id, { from: segStart, to: gapEnd, gapState }, zone, aborted);

    const day = h.state().activeEntryDate ?? dateInZone(gapEnd, zone);
    const at = { now: trustedNow(), zone };
    const credit = creditGap({
      working: sameRun() ? h.state().hoursAccumulator : {},
      day,
      owner,
      creditStart,
      gapStart,
      gapEnd,
      gapState,
      segments,
      now: at.now,
      source,
      zone,
    });
    let working = credit.working;
    const kept = readPendingHours(employee.id, day);
    if (kept) working = mergeHoursMaps(working, kept.hours);
    savePendingHours(employee.id, day, working);
    if (sameRun()) {
      h.apply(resumeAfterGap, { gapState, hours: working }, at);
    } else {
      env.log("[Timer] settlement finished after stop/restart — pushing gap credit to the day entry");
      await pushGapHours(day, working, employee.id);
    }
    env.log(
      "[Timer] System resume handled:", payload.gap_seconds, "s gap,", Math.floor(credit.inShiftMs / 1000), "s in-shift as break, live state", gapState,
    );
    for (const [date, hours] of credit.others) await pushGapHours(date, hours, employee.id);
  } finally {
    h.apply(endSettlement, undefined);
  }
  if (sameRun()) await flushTimer(h, false);
}
