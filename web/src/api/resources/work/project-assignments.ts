// Who works on which project; removing someone also takes them off the
// project's tasks and subtasks.
import { apiClient } from "../../client";
import type { ProjectAssignment } from "../../records/work";
import { seg } from "../../url";
import { changeHook, listHook, type UpdateVariables } from "../query-factories";
import { pagedResource, type Id } from "../rest-resource";
import { projectKeys } from "./projects";
import { subtaskKeys } from "./subtasks";
import { taskKeys } from "./tasks";

export const projectAssignmentKeys = { all: ["projectAssignments"] } as const;

export const projectAssignmentsApi = {
  ...pagedResource<ProjectAssignment>("/project-assignments"),
  previewRemove: (id: Id) => apiClient.get<unknown>(`/project-assignments/${seg(id)}/preview-remove`),
};

export const useProjectAssignments = listHook(projectAssignmentKeys.all, projectAssignmentsApi.getAll);
export const useCreateProjectAssignment = changeHook(
  (body: unknown) => projectAssignmentsApi.create(body),
  [projectAssignmentKeys.all, projectKeys.all],
);
export const useUpdateProjectAssignment = changeHook(
  ({ id, data }: UpdateVariables) => projectAssignmentsApi.update(id, data),
  [projectAssignmentKeys.all, projectKeys.all],
);
export const useDeleteProjectAssignment = changeHook(
  (id: Id) => projectAssignmentsApi.delete(id),
  [projectAssignmentKeys.all, projectKeys.all, taskKeys.all, subtaskKeys.all],
);
