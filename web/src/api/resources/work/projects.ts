// Projects, the invoices generated from them and their notes.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { Project, ProjectNote } from "../../records/work";
import { seg, type QueryParams } from "../../url";
import { clientInvoiceKeys } from "../clients/client-invoices";
import { changeHook, crudHooks, listHook, recordHook } from "../query-factories";
import { listOf, pagedResource, type Id, type PageReply } from "../rest-resource";

export const projectKeys = { all: ["projects"] } as const;
export const projectNoteKeys = { all: ["projectNotes"] } as const;

// A project whose budget arrives as a structure is also read with it as `budget`.
export function normalizeProject<T extends Project>(project: T): T {
  if (!project || typeof project !== "object") return project;
  const structure = project.budget_structure;
  if (structure === null || typeof structure !== "object" || Array.isArray(structure)) return project;
  return { ...project, budget: structure as Project["budget"] };
}

const projects = pagedResource<Project>("/projects");

export type InvoiceGeneration = { mode?: string; milestoneIds?: string[]; phaseIds?: string[] };

export const projectsApi = {
  ...projects,
  getAll: async (params?: QueryParams) => (await projects.getAll(params)).map(normalizeProject),
  getById: async (id: Id) => normalizeProject(await projects.getById(id)),
  generateInvoices: (id: Id, options: InvoiceGeneration = {}) => {
    const body: Record<string, unknown> = { mode: options.mode ?? "whole" };
    if (options.milestoneIds) body.milestone_ids = options.milestoneIds;
    if (options.phaseIds) body.phase_ids = options.phaseIds;
    return apiClient.post<{ count?: number }>(`/projects/${seg(id)}/generate-invoices`, body);
  },
  generatePhaseTopUp: (projectId: Id, phaseId: Id, amount: number) =>
    apiClient.post<{ count?: number }>(`/projects/${seg(projectId)}/phases/${seg(phaseId)}/top-up`, { amount }),
};

const notesPath = (projectId: Id) => `/projects/${seg(projectId)}/notes`;

export const projectNotesApi = {
  getAll: (projectId: Id) => apiClient.get<PageReply<ProjectNote>>(notesPath(projectId)),
  create: (projectId: Id, body: unknown) => apiClient.post<ProjectNote>(notesPath(projectId), body),
  delete: (projectId: Id, noteId: Id) => apiClient.delete(`${notesPath(projectId)}/${seg(noteId)}`),
};

export const useProjects = listHook(projectKeys.all, projectsApi.getAll);
export const useProject = recordHook(projectKeys.all, projectsApi.getById);
const crud = crudHooks(projectKeys.all, projectsApi);
export const useCreateProject = crud.useCreate;
export const useUpdateProject = crud.useUpdate;
export const useDeleteProject = crud.useDelete;

export const useGenerateProjectInvoices = changeHook(
  ({ projectId, ...options }: { projectId: Id } & InvoiceGeneration) => projectsApi.generateInvoices(projectId, options),
  [projectKeys.all, clientInvoiceKeys.all],
);
export const useGeneratePhaseTopUp = changeHook(
  ({ projectId, phaseId, amount }: { projectId: Id; phaseId: Id; amount: number }) =>
    projectsApi.generatePhaseTopUp(projectId, phaseId, amount),
  [projectKeys.all, clientInvoiceKeys.all],
);

export function useProjectNotes(projectId: Id | null | undefined) {
  return useQuery({
    queryKey: [...projectNoteKeys.all, projectId],
    queryFn: async () => listOf<ProjectNote>(await projectNotesApi.getAll(projectId as Id)),
    enabled: Boolean(projectId),
  });
}
export const useCreateProjectNote = changeHook(
  ({ projectId, data }: { projectId: Id; data: unknown }) => projectNotesApi.create(projectId, data),
  ({ projectId }) => [[...projectNoteKeys.all, projectId], projectKeys.all],
);
export const useDeleteProjectNote = changeHook(
  ({ projectId, noteId }: { projectId: Id; noteId: Id }) => projectNotesApi.delete(projectId, noteId),
  ({ projectId }) => [[...projectNoteKeys.all, projectId], projectKeys.all],
);
