// What the work-item dialog reads and changes beside the shared hooks: the
// task by id (its blockers), the people lists, and the user's notebooks
// linked to the task.
import { useQuery } from "@tanstack/react-query";
import { useMemo } from "react";

import { apiClient } from "../../../api/client";
import type { Identified } from "../../../api/records/identity";
import { roleKeys, rolesApi } from "../../../api/resources/people/roles";
import { listHook, recordHook } from "../../../api/resources/query-factories";
import { listOf, type Id } from "../../../api/resources/rest-resource";
import { taskKeys, tasksApi } from "../../../api/resources/work/tasks";
import type { ProjectAssignment } from "../../../api/records/work";
import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import { useProjectAssignments } from "../../../api/resources/work/project-assignments";
import { isActive, type OrgEmployee } from "../../people/selects/org-records";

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

// Who a task or subtask may be given to, asked for only for those two.
export function useAssigneeChoices(isWork: boolean, projectId: string | undefined) {
  const employeesQuery = useEmployees(undefined, { enabled: isWork });
  const departments = listOf<never>(useDepartments(undefined, { enabled: isWork }).data);
  const teams = listOf<never>(useTeams(undefined, { enabled: isWork }).data);
  const roles = listOf<never>(useRoleList(undefined, { enabled: isWork }).data);
  const assignments = useProjectAssignments(projectId ? { project_id: projectId } : undefined, {
    enabled: isWork && Boolean(projectId),
  }).data;
  const employees = useMemo(() => listOf<OrgEmployee>(employeesQuery.data).filter(isActive), [employeesQuery.data]);
  const projectAssignments = useMemo(() => listOf<never>(assignments) as ProjectAssignment[], [assignments]);
  return { employees, departments, teams, roles, projectAssignments };
}
