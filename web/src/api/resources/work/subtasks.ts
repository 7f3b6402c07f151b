// Subtasks of a task.
import type { Subtask } from "../../records/work";
import { crudHooks, listHook, listQuery } from "../query-factories";
import { pagedResource } from "../rest-resource";
import { projectKeys } from "./projects";
import { taskKeys } from "./tasks";

export const subtaskKeys = { all: ["subtasks"] } as const;

export const subtasksApi = pagedResource<Subtask>("/subtasks");

export const subtasksQuery = listQuery(subtaskKeys.all, subtasksApi.getAll);
export const useSubtasks = listHook(subtaskKeys.all, subtasksApi.getAll);
const subtasks = crudHooks(subtaskKeys.all, subtasksApi, [taskKeys.all, projectKeys.all]);
export const useCreateSubtask = subtasks.useCreate;
export const useUpdateSubtask = subtasks.useUpdate;
export const useDeleteSubtask = subtasks.useDelete;
