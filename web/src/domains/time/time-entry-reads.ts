// The time entries of an employee from one date to another, every page.
// The upper bound carries the end of the day, as the service expects it.
import type { TimeEntry } from "../../api/records/time";
import { timeEntriesApi } from "../../api/resources/time/time-entries";

export const endOfDayBound = (date: string) => `${date.slice(0, 10)}T23:59:59.999Z`;

export function readTimeEntries(userId: string, from: string, to: string): Promise<TimeEntry[]> {
  return timeEntriesApi.getAll({ user_id: userId, date_from: from.slice(0, 10), date_to: endOfDayBound(to) });
}
