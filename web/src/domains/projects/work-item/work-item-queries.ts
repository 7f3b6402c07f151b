// What the work-item dialog reads and changes beside the shared hooks: the
// task by id (its blockers), the people lists, and the user's notebooks
// linked to the task.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../../api/client";
import type { Identified } from "../../../api/records/identity";
import { roleKeys, rolesApi } from "../../../api/resources/people/roles";
import { listHook, recordHook } from "../../../api/resources/query-factories";
import { listOf, type Id } from "../../../api/resources/rest-resource";
import { taskKeys, tasksApi } from "../../../api/resources/work/tasks";

export const useTaskRecord = recordHook(taskKeys.all, tasksApi.getById);
export const useRoleList = listHook(roleKeys.all, rolesApi.getAll);

export type LinkedNotebook = Identified & { title?: string };

export function useLinkedNotebooks(taskId: Id | null | undefined) {
  return useQuery({
    queryKey: ["notebooks", { linked_to: taskId }],
    queryFn: async () => listOf<LinkedNotebook>(await apiClient.get<unknown>("/notebooks", { linked_to: String(taskId) })),
    enabled: Boolean(taskId),
  });
}
