// Resource services of projects and the work inside them: projects, notes,
// statuses, assignments, presets, tasks, subtasks, milestones, project files,
// project boards and classification rules.
import i18n from "i18next";

import { apiClient, uploadMultipart, type Download } from "../client";
import type { MultipartField } from "../multipart";
import { chooseSavePath, writeBytes, type FileFilter } from "../platform-files";
import { withId, type ListMeta } from "../records/identity";
import type {
  ClassificationRule,
  Milestone,
  Project,
  ProjectAssignment,
  ProjectFile,
  ProjectFolder,
  ProjectNote,
  ProjectPreset,
  Subtask,
  Task,
  TaskNote,
  WhiteboardRevision,
  WorkStatus,
} from "../records/work";
import { seg, type QueryParams } from "../url";
import { mapPage, pagedResource, pageResource, type Id, type PageReply } from "./resource";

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

export const projectStatusesApi = pagedResource<WorkStatus>("/project-statuses");
export const projectRolesApi = pagedResource<Record<string, unknown>>("/project-roles");

export const projectAssignmentsApi = {
  ...pagedResource<ProjectAssignment>("/project-assignments"),
  previewRemove: (id: Id) => apiClient.get<unknown>(`/project-assignments/${seg(id)}/preview-remove`),
};

export const projectPresetsApi = {
  ...pageResource<ProjectPreset>("/project-presets"),
  resetDefaults: () => apiClient.post<unknown>("/project-presets/reset-defaults", {}),
  instantiate: (body: unknown) =>
    apiClient.post<{ project?: Project; structure_warning?: string }>("/project-presets/instantiate", body),
  apply: (body: unknown) => apiClient.post<Record<string, unknown>>("/project-presets/apply", body),
};

export const tasksApi = {
  ...pagedResource<Task>("/tasks"),
  getNotes: (id: Id) => apiClient.get<PageReply<TaskNote>>(`/tasks/${seg(id)}/notes`),
  addNote: (id: Id, content: string) => apiClient.post<TaskNote>(`/tasks/${seg(id)}/notes`, { content }),
  deleteNote: (id: Id, noteId: Id) => apiClient.delete(`/tasks/${seg(id)}/notes/${seg(noteId)}`),
};

export const subtasksApi = pagedResource<Subtask>("/subtasks");
export const milestonesApi = pagedResource<Milestone>("/milestones");
export const taskStatusesApi = pagedResource<WorkStatus>("/task-statuses");
export const subtaskStatusesApi = pagedResource<WorkStatus>("/subtask-statuses");
export const milestoneStatusesApi = pagedResource<WorkStatus>("/milestone-statuses");

// ------------------------------------------------------------ project files

export type FileList = { data: ProjectFile[]; meta: ListMeta };
export type SaveOutcome = { saved: false } | { saved: true; path: string };

const filesPath = (projectId: Id) => `/project-files/${seg(projectId)}`;

function fileListOf(reply: PageReply<ProjectFile> | undefined): FileList {
  if (Array.isArray(reply)) {
    const data = reply.map(withId);
    return {
      data,
      meta: { total: data.length, page: 1, limit: 50, totalPages: 1, hasNextPage: false, hasPrevPage: false },
    };
  }
  const data = (reply?.data ?? []).map(withId);
  return { data, meta: reply?.meta ?? { total: data.length, page: 1, limit: 50, totalPages: 1, hasNextPage: false, hasPrevPage: false } };
}

function allFilesFilter(): FileFilter {
  return { name: i18n.t("common:fileFilterAll", { defaultValue: "All Files" }), extensions: ["*"] };
}

async function saveDownload(defaultName: string, filters: FileFilter[], fetchIt: () => Promise<Download>): Promise<SaveOutcome> {
  const path = await chooseSavePath(defaultName, filters);
  if (!path) return { saved: false };
  const { blob } = await fetchIt();
  await writeBytes(path, new Uint8Array(await blob.arrayBuffer()));
  return { saved: true, path };
}

export const projectFilesApi = {
  list: async (projectId: Id, params?: QueryParams): Promise<FileList> =>
    fileListOf(await apiClient.get<PageReply<ProjectFile>>(filesPath(projectId), params)),
  listFolders: (projectId: Id) => apiClient.get<ProjectFolder[] | string[]>(`${filesPath(projectId)}/folders`),
  createFolder: (projectId: Id, folderPath: string) =>
    apiClient.post<unknown>(`${filesPath(projectId)}/folders`, { folder_path: folderPath }),
  upload: (projectId: Id, file: Blob & { name?: string }, folderPath?: string | null, description?: string | null) => {
    const fields: MultipartField[] = [{ name: "file", file, fileName: file.name || "file" }];
    if (folderPath && folderPath !== "/") fields.push({ name: "folder_path", value: folderPath });
    if (description) fields.push({ name: "description", value: description });
    return uploadMultipart<ProjectFile>(`${filesPath(projectId)}/upload`, fields);
  },
  download: (projectId: Id, fileId: Id, name: string): Promise<SaveOutcome> => {
    const dot = name.lastIndexOf(".");
    const extension = dot > 0 ? name.slice(dot + 1) : "";
    const filters = extension ? [{ name: extension.toUpperCase(), extensions: [extension] }, allFilesFilter()] : [allFilesFilter()];
    return saveDownload(name, filters, () =>
      apiClient.downloadRaw(`${filesPath(projectId)}/${seg(fileId)}/download`),
    );
  },
  downloadFolderZip: (projectId: Id, folderPath: string, name: string): Promise<SaveOutcome> =>
    saveDownload(
      name,
      [{ name: i18n.t("common:fileFilterZip", { defaultValue: "ZIP archive" }), extensions: ["zip"] }, allFilesFilter()],
      () => apiClient.downloadRaw(`${filesPath(projectId)}/folders/download`, { path: folderPath }),
    ),
  delete: (projectId: Id, fileId: Id) => apiClient.delete(`${filesPath(projectId)}/${seg(fileId)}`),
  move: (projectId: Id, fileId: Id, folderPath: string) =>
    apiClient.patch<ProjectFile>(`${filesPath(projectId)}/${seg(fileId)}`, { folder_path: folderPath }),
  // The service addresses this change by the file alone.
  setClientVisible: (fileId: Id, clientVisible: boolean) =>
    apiClient.patch<ProjectFile>(`/project-files/${seg(fileId)}`, { client_visible: clientVisible }),
  rename: (projectId: Id, fileId: Id, name: string) =>
    apiClient.patch<ProjectFile>(`${filesPath(projectId)}/${seg(fileId)}/rename`, { name }),
  renameFolder: (projectId: Id, oldPath: string, newPath: string) =>
    apiClient.patch<unknown>(`${filesPath(projectId)}/folders/rename`, { old_path: oldPath, new_path: newPath }),
  deleteFolder: (projectId: Id, folderPath: string) =>
    apiClient.post<unknown>(`${filesPath(projectId)}/folders/delete`, { folder_path: folderPath }),
};

// ----------------------------------------------------------- project boards

const boardPath = (projectId: Id) => `/project-whiteboard/${seg(projectId)}`;

export const projectWhiteboardApi = {
  get: (projectId: Id) => apiClient.get<{ board?: unknown; elements?: unknown[] }>(boardPath(projectId)),
  createElements: (projectId: Id, elements: unknown[]) =>
    apiClient.post<{ elements?: unknown[] }>(`${boardPath(projectId)}/elements`, { elements }),
  updateElements: (projectId: Id, elements: unknown[]) =>
    apiClient.patch<{ elements?: unknown[] }>(`${boardPath(projectId)}/elements`, { elements }),
  deleteElement: (projectId: Id, elementId: Id) =>
    apiClient.delete(`${boardPath(projectId)}/elements/${seg(elementId)}`),
  deleteElements: (projectId: Id, elementIds: Id[]) =>
    apiClient.post<unknown>(`${boardPath(projectId)}/elements/delete`, { element_ids: elementIds }),
  clear: (projectId: Id) => apiClient.post<unknown>(`${boardPath(projectId)}/clear`),
  listRevisions: (projectId: Id, params?: QueryParams) =>
    apiClient.get<{ data?: WhiteboardRevision[]; has_more?: boolean }>(`${boardPath(projectId)}/revisions`, params),
  getRevision: (projectId: Id, revisionId: Id) =>
    apiClient.get<{ elements?: unknown[] } & WhiteboardRevision>(`${boardPath(projectId)}/revisions/${seg(revisionId)}`),
  createRevision: (projectId: Id, body: unknown) =>
    apiClient.post<WhiteboardRevision>(`${boardPath(projectId)}/revisions`, body),
  restoreRevision: (projectId: Id, revisionId: Id) =>
    apiClient.post<unknown>(`${boardPath(projectId)}/revisions/${seg(revisionId)}/restore`),
  deleteRevision: (projectId: Id, revisionId: Id) =>
    apiClient.delete(`${boardPath(projectId)}/revisions/${seg(revisionId)}`),
};

// ------------------------------------------------------ classification rules

const rules = pageResource<ClassificationRule>("/classification-rules");

export const classificationRulesApi = {
  getAll: async (activeOnly = false) =>
    mapPage(await rules.getAll(activeOnly ? { active: "true" } : undefined), withId),
  create: rules.create,
  update: rules.update,
  delete: rules.delete,
  getAuditTrail: (id: Id) => apiClient.get<unknown[]>(`/classification-rules/${seg(id)}/audit-trail`),
};
