// Writing the engine's day to the service: finding or creating the day's
// time entry, crediting the open span and sending the whole hours map with
// the timer-agent header, keeping every unsent day locally and replaying it
// at the next start, the midnight rollover, the suspect-span hold that waits
// for the resume settlement, and the activity status. The cursor moves before
// any write is awaited, so overlapping flushes credit a span once. Single
// event loop.
import { employeesApi } from "../../api/resources/people/organisation";
import { timeEntriesApi } from "../../api/resources/time/time-entries";
import type { TimeEntry } from "../../api/records/time";
import { sendWindowEvent } from "../windows/window-events";
import { employeeZone, timerEmployee, todayInEmployeeZone } from "./employee";
import { engine, SUSPECT_SPAN_MS } from "./engine-state";
import { env } from "./environment";
import { creditHours, mergeHoursMaps, totalsFromHours, type HoursMap } from "./hours-map";
import { dropPendingHours, listPendingHours, readPendingHours, savePendingHours } from "./pending-hours";
import { timerCreditSource, useTimerStore, type TimerState } from "./timer-store";
import { forgetPreJumpCursor, trustedNow } from "./trusted-clock";

const SUSPECT_HOLD_MS = 90_000;

const NOT_SAVING =
  "[Timer] Time is NOT being saved to the server — the daily entry could not be created/updated. The timer will keep retrying. If this persists, check the API connection and that this account is permitted to write its own time entries.";

const store = () => useTimerStore.getState();
const patch = (partial: Partial<TimerState>) => useTimerStore.setState(partial);

function entryId(entry: TimeEntry | null | undefined): string | null {
  const id = entry?.id ?? entry?._id;
  return id === undefined || id === null || id === "" ? null : String(id);
}

export async function findDayEntry(userId: string, date: string): Promise<TimeEntry | null> {
  try {
    env.log("[Timer] findTodayEntry: querying user_id=", userId, "date=", date);
    const entries = await timeEntriesApi.getAll({ user_id: userId, date_from: date, date_to: date });
    env.log("[Timer] findTodayEntry: found", entries.length);
    const first = entries[0];
    if (!first) return null;
    return first.id === undefined && first._id !== undefined ? { ...first, id: first._id } : first;
  } catch (error) {
    env.warn("[Timer] findTodayEntry failed:", error);
    return null;
  }
}

async function createDayEntry(date: string): Promise<string | null> {
  const employee = timerEmployee();
  if (!employee) return null;
  const created = await timeEntriesApi.agentCreate({ date, user_id: employee.id, team_id: employee.teamId, hours: {} });
  return entryId(created);
}

export async function ensureDayEntry(): Promise<string | null> {
  const s = store();
  if (s.activeEntryId) return s.activeEntryId;
  const employee = timerEmployee();
  if (!employee) return null;
  const date = s.activeEntryDate ?? todayInEmployeeZone();
  const existing = await findDayEntry(employee.id, date);
  const id = entryId(existing);
  if (existing && id) {
    env.log("[Timer] Found existing entry for", date);
    const hours = existing.hours && typeof existing.hours === "object" ? existing.hours : {};
    // What was credited in memory before the entry was found stays.
    const merged = mergeHoursMaps(hours, store().hoursAccumulator);
    patch({ activeEntryId: id, activeEntryDate: date, hoursAccumulator: merged, accumulatedSeconds: totalsFromHours(merged) });
    return id;
  }
  env.log("[Timer] No entry found for", date, "— creating new entry");
  const created = await createDayEntry(date);
  if (created) {
    env.log("[Timer] Created entry:", created);
    patch({ activeEntryId: created, activeEntryDate: date });
  }
  return created;
}

// Writes one kept or settled day to its entry on the service: the entry's
// hours merged with `hours`. Answers the entry id and the merged map.
export async function writeOtherDay(date: string, hours: HoursMap): Promise<{ id: string; hours: HoursMap } | null> {
  const employee = timerEmployee();
  if (!employee) return null;
  const existing = await findDayEntry(employee.id, date);
  const id = entryId(existing) ?? (await createDayEntry(date));
  if (!id) return null;
  const merged = mergeHoursMaps(existing?.hours ?? {}, hours);
  await timeEntriesApi.agentUpdate(id, { hours: merged });
  return { id, hours: merged };
}

export async function replayPendingHours(): Promise<void> {
  const employee = timerEmployee();
  if (!employee) return;
  for (const kept of listPendingHours(employee.id)) {
    if (kept.date === store().activeEntryDate) {
      const merged = mergeHoursMaps(store().hoursAccumulator, kept.hours);
      patch({ hoursAccumulator: merged, accumulatedSeconds: totalsFromHours(merged) });
      continue;
    }
    try {
      const written = await writeOtherDay(kept.date, kept.hours);
      if (!written) continue;
      dropPendingHours(employee.id, kept.date);
      env.log("[Timer] Replayed offline hours for past day", kept.date);
    } catch (error) {
      env.warn("[Timer] Could not replay pending hours for", kept.date, "(will retry next launch):", error);
    }
  }
}

export function reportActivityStatus(state: string, always = false): void {
  if (!always && engine.lastStatus === state) return;
  engine.lastStatus = state;
  employeesApi.updateActivityStatus(state).catch(() => undefined);
}

async function rollOverMidnight(employeeId: string, now: number, today: string): Promise<void> {
  const s = store();
  const oldDate = s.activeEntryDate!;
  const oldId = s.activeEntryId;
  env.log("[Timer] Midnight crossed! Old date:", oldDate, "New date:", today);
  const oldMap = creditHours(
    s.hoursAccumulator, s.activityState, s.lastAccumulatorUpdate ?? now, now, timerCreditSource(), s.currentAttribution, employeeZone(),
  );
  savePendingHours(employeeId, oldDate, oldMap);
  // The new day starts now, before any write is awaited.
  patch({
    hoursAccumulator: {},
    accumulatedSeconds: totalsFromHours({}),
    activeEntryId: null,
    activeEntryDate: today,
    lastAccumulatorUpdate: now,
    currentStateStartTime: s.activityState === "off_work" ? null : now,
  });
  if (oldId) {
    try {
      await timeEntriesApi.agentUpdate(oldId, { hours: oldMap });
      dropPendingHours(employeeId, oldDate);
    } catch (error) {
      env.warn("[Timer] midnight flush PATCH failed:", error);
    }
  }
  try {
    const kept = readPendingHours(employeeId, today);
    const existing = await findDayEntry(employeeId, today);
    let id = entryId(existing);
    let base: HoursMap;
    if (existing && id) {
      env.log("[Timer] Midnight: found existing entry for", today);
      base = mergeHoursMaps(existing.hours ?? {}, kept?.hours ?? {});
    } else {
      env.log("[Timer] Midnight: creating new entry for", today);
      id = await createDayEntry(today);
      env.log("[Timer] Midnight: created entry:", id);
      base = kept?.hours ?? {};
    }
    if (store().activeEntryDate !== today) return;
    const merged = mergeHoursMaps(base, store().hoursAccumulator);
    patch({ activeEntryId: id, hoursAccumulator: merged, accumulatedSeconds: totalsFromHours(merged) });
  } catch {
    // The next flush finds or creates the day through ensureDayEntry.
  }
}

export async function flushTimer(releasing = false): Promise<void> {
  if (!store().isRunning || engine.settling) return;
  const employee = timerEmployee();
  if (!employee) return;
  if (!store().activeEntryId) {
    try {
      await ensureDayEntry();
    } catch (error) {
      env.warn("[Timer] flush: could not establish time entry, will retry next cycle:", error);
    }
    if (!store().activeEntryId) {
      if (!engine.notSavingWarned) env.warn(NOT_SAVING);
      engine.notSavingWarned = true;
      return;
    }
  }
  if (engine.settling || !store().isRunning) return;
  const now = trustedNow();
  const cursor = store().lastAccumulatorUpdate ?? now;
  let released = false;
  if (now - cursor > SUSPECT_SPAN_MS) {
    if (releasing) {
      env.log("[Timer] flush: releasing suspect span on stop");
      released = true;
    } else {
      engine.suspectHoldSince ??= now;
      if (engine.suspectHoldSince === now) env.log("[Timer] flush: suspect suspend span — holding credit for the resume settlement");
      if (now - engine.suspectHoldSince < SUSPECT_HOLD_MS) return;
      env.log("[Timer] flush: no system-resumed arrived — releasing suspect hold");
      released = true;
    }
  }
  engine.suspectHoldSince = null;
  if (released) {
    forgetPreJumpCursor();
    engine.deferredOwner = null;
  }
  const today = todayInEmployeeZone();
  const s = store();
  if (s.activeEntryDate && s.activeEntryDate !== today) {
    if (engine.rollingOver) return;
    engine.rollingOver = true;
    try {
      await rollOverMidnight(employee.id, now, today);
    } finally {
      engine.rollingOver = false;
    }
    return;
  }
  if (cursor > now) {
    env.warn("[Timer] flush: backward clock step — re-anchoring cursor");
    patch({ lastAccumulatorUpdate: now });
    return;
  }
  const seconds = Math.floor((now - cursor) / 1000);
  const attribution = released ? null : s.currentAttribution;
  let hours = creditHours(s.hoursAccumulator, s.activityState, cursor, cursor + seconds * 1000, timerCreditSource(), attribution, employeeZone());
  patch({ hoursAccumulator: hours, lastAccumulatorUpdate: cursor + seconds * 1000 });
  if (released) {
    patch({ accumulatedSeconds: totalsFromHours(hours), currentStateStartTime: s.activityState === "off_work" ? null : now });
  }
  const date = s.activeEntryDate ?? today;
  const id = s.activeEntryId!;
  hours = store().hoursAccumulator;
  savePendingHours(employee.id, date, hours);
  try {
    await timeEntriesApi.agentUpdate(id, { hours });
    engine.notSavingWarned = false;
    // A newer flush may have kept a longer copy meanwhile; only ours goes.
    if (store().hoursAccumulator === hours) dropPendingHours(employee.id, date);
    sendWindowEvent("timer-flushed", {});
  } catch (error) {
    env.warn("[Timer] flush PATCH failed:", error);
    if (!engine.notSavingWarned) env.warn(NOT_SAVING);
    engine.notSavingWarned = true;
  }
  if (store().isRunning) reportActivityStatus(store().activityState);
}
