// What the task time panel reads: the day's entries or the period's
// breakdown, and the records that name the blocks and the picker's entries.
// The lists share their cache keys with every other reader of them.
import { useQuery } from "@tanstack/react-query";

import { useChangeRequests, useIncidents } from "../../../../api/resources/clients/support";
import { listHook } from "../../../../api/resources/query-factories";
import { timeEntryKeys, useAttributionBreakdown } from "../../../../api/resources/time/time-entries";
import { projectKeys, projectsApi } from "../../../../api/resources/work/projects";
import { useSubtasks } from "../../../../api/resources/work/subtasks";
import { taskKeys, tasksApi } from "../../../../api/resources/work/tasks";
import type { Period } from "../../../../lib/period-range";
import { readTimeEntries } from "../../time-entry-reads";
import type { NameBook } from "./task-time-view";

const useTasks = listHook(taskKeys.all, tasksApi.getAll);
const useProjects = listHook(projectKeys.all, projectsApi.getAll);

export function useDayEntries(userId: string, date: string, enabled: boolean) {
  return useQuery({
    queryKey: [...timeEntryKeys.all, "day", userId, date],
    queryFn: () => readTimeEntries(userId, date, date),
    enabled: enabled && userId !== "" && date !== "",
  });
}

export function usePeriodBreakdown(userId: string, from: string, to: string, period: Period) {
  return useAttributionBreakdown(period === "day" ? {} : { user_id: userId, date_from: from, date_to: to });
}

// A list still loading is absent; one that could not be read names nothing.
const loaded = <T,>(query: { data?: T[]; isError: boolean }): T[] | undefined => query.data ?? (query.isError ? [] : undefined);

export function useNameBook(userId: string): NameBook {
  return {
    tasks: loaded(useTasks()),
    subtasks: loaded(useSubtasks({ assignee_id: userId }, { enabled: userId !== "" })),
    projects: loaded(useProjects()),
    incidents: loaded(useIncidents()),
    changes: loaded(useChangeRequests()),
  };
}
