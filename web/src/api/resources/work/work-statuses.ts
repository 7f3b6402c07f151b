// The statuses a project, task, milestone or subtask can be in, each list
// in its `order`.
import { useQuery } from "@tanstack/react-query";

import type { WorkStatus } from "../../records/work";
import type { QueryParams } from "../../url";
import { byOrder, crudHooks, type ReadOptions, type RootKey } from "../query-factories";
import { pagedResource } from "../rest-resource";

export const projectStatusKeys = { all: ["projectStatuses"] } as const;
export const taskStatusKeys = { all: ["taskStatuses"] } as const;
export const milestoneStatusKeys = { all: ["milestoneStatuses"] } as const;
export const subtaskStatusKeys = { all: ["subtaskStatuses"] } as const;

export const projectStatusesApi = pagedResource<WorkStatus>("/project-statuses");
export const taskStatusesApi = pagedResource<WorkStatus>("/task-statuses");
export const subtaskStatusesApi = pagedResource<WorkStatus>("/subtask-statuses");
export const milestoneStatusesApi = pagedResource<WorkStatus>("/milestone-statuses");

function statusHooks(root: RootKey, api: typeof projectStatusesApi) {
  const crud = crudHooks(root, api);
  function useStatuses(params?: QueryParams, options: ReadOptions = {}) {
    return useQuery({
      queryKey: [...root, params],
      queryFn: () => api.getAll(params),
      select: (statuses: WorkStatus[]) => byOrder(statuses),
      enabled: options.enabled ?? true,
    });
  }
  return { useStatuses, ...crud };
}

const projectStatuses = statusHooks(projectStatusKeys.all, projectStatusesApi);
export const useProjectStatuses = projectStatuses.useStatuses;
export const useCreateProjectStatus = projectStatuses.useCreate;
export const useUpdateProjectStatus = projectStatuses.useUpdate;
export const useDeleteProjectStatus = projectStatuses.useDelete;

const taskStatuses = statusHooks(taskStatusKeys.all, taskStatusesApi);
export const useTaskStatuses = taskStatuses.useStatuses;
export const useCreateTaskStatus = taskStatuses.useCreate;
export const useUpdateTaskStatus = taskStatuses.useUpdate;
export const useDeleteTaskStatus = taskStatuses.useDelete;

const milestoneStatuses = statusHooks(milestoneStatusKeys.all, milestoneStatusesApi);
export const useMilestoneStatuses = milestoneStatuses.useStatuses;
export const useCreateMilestoneStatus = milestoneStatuses.useCreate;
export const useUpdateMilestoneStatus = milestoneStatuses.useUpdate;
export const useDeleteMilestoneStatus = milestoneStatuses.useDelete;

const subtaskStatuses = statusHooks(subtaskStatusKeys.all, subtaskStatusesApi);
export const useSubtaskStatuses = subtaskStatuses.useStatuses;
export const useCreateSubtaskStatus = subtaskStatuses.useCreate;
export const useUpdateSubtaskStatus = subtaskStatuses.useUpdate;
export const useDeleteSubtaskStatus = subtaskStatuses.useDelete;
