// Writing a corrected day: one time entry keeps the day's hours and every
// other entry of that date is removed, then every window hears of it (a
// running timer of that person adopts the corrected day). A colleague whose
// timer is running is refused before anything is written: their timer
// writes the whole day it holds on its next flush and would put the old
// figures back. A removal that fails does not undo the save; it is counted,
// so the caller can say so and show the day as the service now holds it.
import { ApiError } from "../../../../api/api-error";
import type { Employee } from "../../../../api/records/people";
import { entityId } from "../../../../api/records/identity";
import type { HoursMap, TimeEntry } from "../../../../api/records/time";
import { employeesApi } from "../../../../api/resources/people/organisation";
import { timeEntriesApi } from "../../../../api/resources/time/time-entries";
import { sendWindowEvent } from "../../../../windows/window-events";
import { isTrackingNow } from "../../use-task-time-save";

export type SaveDayInput = {
  date: string;
  userId: string;
  // The signed-in employee.
  selfId: string | null;
  selfTeamId: string | null;
  entries: readonly TimeEntry[];
  hours: HoursMap;
};

export type SaveDayOutcome =
  | { kind: "tracking" }
  | { kind: "saved"; entryId: string; failedRemovals: number };

async function readEmployee(id: string): Promise<Employee | null> {
  try {
    return await employeesApi.getById(id);
  } catch {
    return null;
  }
}

export async function saveDay({ date, userId, selfId, selfTeamId, entries, hours }: SaveDayInput): Promise<SaveDayOutcome> {
  const colleague = userId !== selfId ? await readEmployee(userId) : null;
  if (isTrackingNow(colleague)) return { kind: "tracking" };

  const kept = entries.find((e) => e.date === date);
  let entryId: string;
  if (kept) {
    entryId = entityId(kept);
    await timeEntriesApi.update(entryId, { hours });
  } else {
    const teamId = userId === selfId ? selfTeamId : colleague?.team_id ? String(colleague.team_id) : null;
    const created = await timeEntriesApi.create({ date, user_id: userId, ...(teamId ? { team_id: teamId } : {}), hours });
    entryId = entityId(created);
  }

  let failedRemovals = 0;
  for (const entry of entries) {
    if (entry === kept) continue;
    try {
      await timeEntriesApi.delete(entityId(entry));
    } catch (error) {
      // Already gone is what was wanted.
      if (!(error instanceof ApiError && error.status === 404)) failedRemovals += 1;
    }
  }

  sendWindowEvent("time-entry-edited", { date, hours, entryId, userId });
  return { kind: "saved", entryId, failedRemovals };
}
