// Writing the engine's day to the service: finding or creating the day's
// time entry, sending the whole hours map with the timer-agent header,
// keeping every unsent day locally and replaying it at the next start, and
// the midnight rollover. What each flush credits and decides is a step of
// flush-steps.ts; this side makes the service calls and feeds their answers
// back as steps. Single event loop.
import { timeEntriesApi } from "../api/resources/time/time-entries";
import type { TimeEntry } from "../api/records/time";
import { timerEmployee } from "./employee";
import { env } from "./environment";
import {
  adoptCreatedEntry,
  adoptFoundEntry,
  adoptNewDay,
  endRollOver,
  flushFailed,
  flushSent,
  flushStep,
  mergeKeptDay,
  noteNotSaving,
} from "./flush-steps";
import { mergeHoursMaps, type HoursMap } from "./hours-map";
import { dropPendingHours, listPendingHours, readPendingHours } from "./pending-hours";
import type { EngineHandle } from "./runner";
import { dateInZone } from "./time-zone";
import { reportStatus } from "./transitions";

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

export async function ensureDayEntry(h: EngineHandle): Promise<string | null> {
  const s = h.state();
  if (s.activeEntryId) return s.activeEntryId;
  const employee = timerEmployee();
  if (!employee) return null;
  const { now, zone } = h.instant();
  const date = s.activeEntryDate ?? dateInZone(now, zone);
  const existing = await findDayEntry(employee.id, date);
  const id = entryId(existing);
  if (existing && id) {
    const hours = existing.hours && typeof existing.hours === "object" ? existing.hours : {};
    h.apply(adoptFoundEntry, { id, date, hours });
    return id;
  }
  env.log("[Timer] No entry found for", date, "— creating new entry");
  const created = await createDayEntry(date);
  if (created) h.apply(adoptCreatedEntry, { id: created, date });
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

export async function replayPendingHours(h: EngineHandle): Promise<void> {
  const employee = timerEmployee();
  if (!employee) return;
  for (const kept of listPendingHours(employee.id)) {
    if (kept.date === h.state().activeEntryDate) {
      h.apply(mergeKeptDay, kept.hours);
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

// The old day, kept locally by the roll-over step, goes to its entry; the new
// day's entry is found or made and taken with its kept copy.
async function finishRollOver(h: EngineHandle, employeeId: string, old: { oldId: string | null; oldDate: string; oldMap: HoursMap; today: string }) {
  const { oldId, oldDate, oldMap, today } = old;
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
    h.apply(adoptNewDay, { today, id, base });
  } catch {
    // The next flush finds or creates the day through ensureDayEntry.
  }
}

// Credits the day up to now and keeps it in the pending hours, with no
// entry to send it to.
function keepUnsentDay(h: EngineHandle, employeeId: string): void {
  const { outcome } = h.apply(flushStep, { releasing: true, employeeId });
  if (outcome.kind === "roll-over") h.apply(endRollOver, undefined);
}

export async function flushTimer(h: EngineHandle, releasing = false): Promise<void> {
  if (!h.state().isRunning || h.state().settling) return;
  const employee = timerEmployee();
  if (!employee) return;
  if (!h.state().activeEntryId) {
    try {
      await ensureDayEntry(h);
    } catch (error) {
      env.warn("[Timer] flush: could not establish time entry, will retry next cycle:", error);
    }
    if (!h.state().activeEntryId) {
      h.apply(noteNotSaving, undefined);
      // A last flush (stop, or the program's end) still keeps the day
      // locally, for the next start to replay.
      if (releasing) keepUnsentDay(h, employee.id);
      return;
    }
  }
  const { outcome } = h.apply(flushStep, { releasing, employeeId: employee.id });
  if (outcome.kind === "roll-over") {
    try {
      await finishRollOver(h, employee.id, outcome);
    } finally {
      h.apply(endRollOver, undefined);
    }
    return;
  }
  if (outcome.kind !== "send") return;
  try {
    await timeEntriesApi.agentUpdate(outcome.id, { hours: outcome.hours });
    h.apply(flushSent, { employeeId: employee.id, date: outcome.date, hours: outcome.hours });
  } catch (error) {
    h.apply(flushFailed, error);
  }
  if (h.state().isRunning) h.apply(reportStatus, { status: h.state().activityState });
}
