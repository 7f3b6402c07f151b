// Tasks and their notes; the people assigned to tasks are read by pages
// still to come.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { Task, TaskNote } from "../../records/work";
import { seg } from "../../url";
import { changeHook, crudHooks, listHook } from "../query-factories";
import { listOf, pagedResource, type Id, type PageReply } from "../rest-resource";
import { projectKeys } from "./projects";

export const taskKeys = { all: ["tasks"] } as const;
export const taskAssignmentKeys = { all: ["taskAssignments"] } as const;

export const tasksApi = {
  ...pagedResource<Task>("/tasks"),
  getNotes: (id: Id) => apiClient.get<PageReply<TaskNote>>(`/tasks/${seg(id)}/notes`),
  addNote: (id: Id, content: string) => apiClient.post<TaskNote>(`/tasks/${seg(id)}/notes`, { content }),
  deleteNote: (id: Id, noteId: Id) => apiClient.delete(`/tasks/${seg(id)}/notes/${seg(noteId)}`),
};

export const useTasks = listHook(taskKeys.all, tasksApi.getAll);

const tasks = crudHooks(taskKeys.all, tasksApi, [projectKeys.all]);
export const useCreateTask = tasks.useCreate;
export const useUpdateTask = tasks.useUpdate;
export const useDeleteTask = tasks.useDelete;

export function useTaskNotes(taskId: Id | null | undefined) {
  return useQuery({
    queryKey: [...taskKeys.all, taskId, "notes"],
    queryFn: async () => listOf<TaskNote>(await tasksApi.getNotes(taskId as Id)),
    enabled: Boolean(taskId),
  });
}
export const useAddTaskNote = changeHook(
  ({ taskId, content }: { taskId: Id; content: string }) => tasksApi.addNote(taskId, content),
  [taskKeys.all, projectKeys.all],
);
export const useDeleteTaskNote = changeHook(
  ({ taskId, noteId }: { taskId: Id; noteId: Id }) => tasksApi.deleteNote(taskId, noteId),
  [taskKeys.all, projectKeys.all],
);
