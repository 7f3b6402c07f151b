// Saving rewritten days of an employee's tracked time in one request. A
// colleague whose timer runs is refused before anything is sent: their timer
// would write its own copy of the day over the change. After the request,
// every cached figure of tracked time is read again, so the screen shows
// what the service holds; when the request fails, the days are read back to
// learn which of them were stored after all, and only those are announced.
import { useQueryClient, type QueryClient } from "@tanstack/react-query";
import type { TFunction } from "i18next";
import { useCallback } from "react";
import { useTranslation } from "react-i18next";

import { ApiError } from "../../api/api-error";
import type { Employee } from "../../api/records/people";
import type { HoursMap, TimeEntry } from "../../api/records/time";
import { entityId } from "../../api/records/identity";
import { markStale } from "../../api/resources/query-factories";
import { useSingleRun } from "../../lib/use-single-run";
import { employeesApi } from "../../api/resources/people/organisation";
import { timeEntriesApi, TRACKED_TIME_KEYS } from "../../api/resources/time/time-entries";
import { sendWindowEvent } from "../../windows/window-events";
import { useAuthStore } from "../../stores/auth-store";
import { toast } from "../../ui/toast/toast-store";
import { entriesByDate, mergeDayHours, sameDayHours } from "../../timer/time-allocation";
import { readTimeEntries } from "./time-entry-reads";

// `entries`: what the day was read from, when the caller has it.
export type TaskTimeDay = { date: string; hours: HoursMap; entries?: readonly TimeEntry[] };

export function isTrackingNow(employee: Employee | null | undefined): boolean {
  if (!employee) return false;
  if (employee.kind === "ai") return Boolean(employee.ai?.session_reason);
  const status = employee.activity_status;
  return Boolean(status) && status !== "offline" && status !== "online";
}

type SaveContext = { employeeId: string; ownId: string | null; queryClient: QueryClient; t: TFunction };

// The timer of the signed-in user adopts the new map of its running day.
function announce(employeeId: string, day: TaskTimeDay): void {
  const only = day.entries?.length === 1 ? entityId(day.entries[0]) : "";
  sendWindowEvent("time-entry-edited", { date: day.date, hours: day.hours, userId: employeeId, ...(only ? { entryId: only } : {}) });
}

async function storedDays(employeeId: string, days: TaskTimeDay[]): Promise<TaskTimeDay[]> {
  const dates = days.map((d) => d.date.slice(0, 10)).sort();
  try {
    const byDate = entriesByDate(await readTimeEntries(employeeId, dates[0]!, dates[dates.length - 1]!));
    return days.filter((day) => sameDayHours(mergeDayHours(byDate.get(day.date.slice(0, 10)) ?? []), day.hours));
  } catch {
    return [];
  }
}

export async function saveTaskTimeDays(days: readonly TaskTimeDay[], { employeeId, ownId, queryClient, t }: SaveContext): Promise<boolean> {
  const kept = days.filter((day) => Boolean(day.date));
  if (kept.length === 0) return true;
  if (employeeId !== ownId) {
    const employee = await employeesApi.getById(employeeId).catch(() => null);
    if (isTrackingNow(employee)) {
      toast.error(t("taskTime.trackingNow"));
      return false;
    }
  }
  try {
    await timeEntriesApi.bulkUpdateHours({ user_id: employeeId, days: kept.map(({ date, hours }) => ({ date, hours })) });
    kept.forEach((day) => announce(employeeId, day));
    return true;
  } catch (error) {
    if (error instanceof ApiError && error.status === 403) {
      toast.error(t("taskTime.noPermission"));
      return false;
    }
    const stored = await storedDays(employeeId, kept);
    stored.forEach((day) => announce(employeeId, day));
    if (stored.length === kept.length) return true;
    if (stored.length === 0) toast.error(t("taskTime.saveFailed"));
    else toast.error(t("taskTime.savePartial", { saved: stored.length, total: kept.length, failed: kept.length - stored.length }));
    return false;
  } finally {
    void markStale(queryClient, TRACKED_TIME_KEYS);
  }
}

export function useTaskTimeSave(employeeId: string | null | undefined): { saving: boolean; save: (days: readonly TaskTimeDay[]) => Promise<boolean> } {
  const queryClient = useQueryClient();
  const { t } = useTranslation("performance");
  const ownId = useAuthStore((s) => s.employee?.id ?? null);
  const { running: saving, run } = useSingleRun();
  const save = useCallback(
    async (days: readonly TaskTimeDay[]) => {
      if (!employeeId) return false;
      return (await run(() => saveTaskTimeDays(days, { employeeId, ownId, queryClient, t }))) ?? false;
    },
    [employeeId, ownId, queryClient, t, run],
  );
  return { saving, save };
}
