// The statuses a project, task, milestone or subtask can be in, each list
// in its `order`.
import { useQuery } from "@tanstack/react-query";

import type { WorkStatus } from "../../records/work";
import type { QueryParams } from "../../url";
import { byOrder, crudHooks, listQuery, type ReadOptions, type RootKey } from "../query-factories";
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
  // The cache holds a list as the service sent it; readers put it in order.
  const query = listQuery(root, api.getAll);
  function useStatuses(params?: QueryParams, options: ReadOptions = {}) {
    return useQuery({
      ...query(params),
      select: (statuses: WorkStatus[]) => byOrder(statuses),
      enabled: options.enabled ?? true,
    });
  }
  return { query, useStatuses, ...crud };
}

const projectStatuses = statusHooks(projectStatusKeys.all, projectStatusesApi);
export const useProjectStatuses = projectStatuses.useStatuses;
export const useCreateProjectStatus = projectStatuses.useCreate;
export const useUpdateProjectStatus = projectStatuses.useUpdate;
export const useDeleteProjectStatus = projectStatuses.useDelete;

const taskStatuses = statusHooks(taskStatusKeys.all, taskStatusesApi);
export const useTaskStatuses = taskStatuses.useStatuses;
export const taskStatusesQuery = taskStatuses.query;
export const useCreateTaskStatus = taskStatuses.useCreate;
export const useUpdateTaskStatus = taskStatuses.useUpdate;
export const useDeleteTaskStatus = taskStatuses.useDelete;

const milestoneStatuses = statusHooks(milestoneStatusKeys.all, milestoneStatusesApi);
export const useMilestoneStatuses = milestoneStatuses.useStatuses;
export const milestoneStatusesQuery = milestoneStatuses.query;
export const useCreateMilestoneStatus = milestoneStatuses.useCreate;
export const useUpdateMilestoneStatus = milestoneStatuses.useUpdate;
export const useDeleteMilestoneStatus = milestoneStatuses.useDelete;

const subtaskStatuses = statusHooks(subtaskStatusKeys.all, subtaskStatusesApi);
export const useSubtaskStatuses = subtaskStatuses.useStatuses;
export const subtaskStatusesQuery = subtaskStatuses.query;
export const useCreateSubtaskStatus = subtaskStatuses.useCreate;
export const useUpdateSubtaskStatus = subtaskStatuses.useUpdate;
export const useDeleteSubtaskStatus = subtaskStatuses.useDelete;
