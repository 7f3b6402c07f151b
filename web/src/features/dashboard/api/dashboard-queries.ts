// The dashboard's own reads: projects, tasks, goals, the day's time entries
// and the profit-and-loss report.
import { profitAndLossKeys, reportsApi } from "../../../api/resources/company/finance";
import { listHook } from "../../../api/resources/query-factories";
import { timeEntriesApi, timeEntryKeys } from "../../../api/resources/time/time-entries";
import { projectKeys, projectsApi } from "../../../api/resources/work/projects";
import { taskKeys, tasksApi } from "../../../api/resources/work/tasks";

export const useProjects = listHook(projectKeys.all, projectsApi.getAll);
export const useTasks = listHook(taskKeys.all, tasksApi.getAll);
export { useGoals } from "../../../api/resources/people/goals";
export const useTimeEntries = listHook(timeEntryKeys.all, timeEntriesApi.getAll);
export const useProfitAndLoss = listHook(profitAndLossKeys.all, reportsApi.getProfitAndLoss);
