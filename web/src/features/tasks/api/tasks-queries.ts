// The tasks page's own reads: every task and every project.
import { listHook } from "../../../api/resources/query-factories";
import { projectKeys, projectsApi } from "../../../api/resources/work/projects";
import { taskKeys, tasksApi } from "../../../api/resources/work/tasks";

export const useTasks = listHook(taskKeys.all, tasksApi.getAll);
export const useProjects = listHook(projectKeys.all, projectsApi.getAll);
