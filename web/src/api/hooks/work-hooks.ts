// Query hooks of projects and the work inside them.
import { useQuery } from "@tanstack/react-query";

import { listOf, type Id } from "../services/resource";
import {
  classificationRulesApi,
  milestonesApi,
  milestoneStatusesApi,
  projectAssignmentsApi,
  projectFilesApi,
  projectNotesApi,
  projectPresetsApi,
  projectRolesApi,
  projectsApi,
  projectStatusesApi,
  projectWhiteboardApi,
  subtasksApi,
  subtaskStatusesApi,
  tasksApi,
  taskStatusesApi,
  type InvoiceGeneration,
} from "../services/work";
import type { ProjectNote, ProjectPreset, TaskNote, WorkStatus } from "../records/work";
import type { QueryParams } from "../url";
import {
  byOrder,
  changeHook,
  crudHooks,
  listHook,
  recordHook,
  type ReadOptions,
  type UpdateVariables,
} from "./query-factories";

// --------------------------------------------------------------- projects

export const useProjects = listHook("projects", projectsApi.getAll);
export const useProject = recordHook("projects", projectsApi.getById);
const projects = crudHooks("projects", projectsApi);
export const useCreateProject = projects.useCreate;
export const useUpdateProject = projects.useUpdate;
export const useDeleteProject = projects.useDelete;

export const useGenerateProjectInvoices = changeHook(
  ({ projectId, ...options }: { projectId: Id } & InvoiceGeneration) => projectsApi.generateInvoices(projectId, options),
  [["projects"], ["clientInvoices"]],
);
export const useGeneratePhaseTopUp = changeHook(
  ({ projectId, phaseId, amount }: { projectId: Id; phaseId: Id; amount: number }) =>
    projectsApi.generatePhaseTopUp(projectId, phaseId, amount),
  [["projects"], ["clientInvoices"]],
);

export function useProjectNotes(projectId: Id | null | undefined) {
  return useQuery({
    queryKey: ["projectNotes", projectId],
    queryFn: async () => listOf<ProjectNote>(await projectNotesApi.getAll(projectId as Id)),
    enabled: Boolean(projectId),
  });
}
export const useCreateProjectNote = changeHook(
  ({ projectId, data }: { projectId: Id; data: unknown }) => projectNotesApi.create(projectId, data),
  ({ projectId }) => [["projectNotes", projectId], ["projects"]],
);
export const useDeleteProjectNote = changeHook(
  ({ projectId, noteId }: { projectId: Id; noteId: Id }) => projectNotesApi.delete(projectId, noteId),
  ({ projectId }) => [["projectNotes", projectId], ["projects"]],
);

// ------------------------------------------------------------- statuses

function statusHooks(resource: string, api: typeof projectStatusesApi) {
  const crud = crudHooks(resource, api);
  function useStatuses(params?: QueryParams, options: ReadOptions = {}) {
    return useQuery({
      queryKey: [resource, params],
      queryFn: () => api.getAll(params),
      select: (statuses: WorkStatus[]) => byOrder(statuses),
      enabled: options.enabled ?? true,
    });
  }
  return { useStatuses, ...crud };
}

const projectStatuses = statusHooks("projectStatuses", projectStatusesApi);
export const useProjectStatuses = projectStatuses.useStatuses;
export const useCreateProjectStatus = projectStatuses.useCreate;
export const useUpdateProjectStatus = projectStatuses.useUpdate;
export const useDeleteProjectStatus = projectStatuses.useDelete;

const taskStatuses = statusHooks("taskStatuses", taskStatusesApi);
export const useTaskStatuses = taskStatuses.useStatuses;
export const useCreateTaskStatus = taskStatuses.useCreate;
export const useUpdateTaskStatus = taskStatuses.useUpdate;
export const useDeleteTaskStatus = taskStatuses.useDelete;

const milestoneStatuses = statusHooks("milestoneStatuses", milestoneStatusesApi);
export const useMilestoneStatuses = milestoneStatuses.useStatuses;
export const useCreateMilestoneStatus = milestoneStatuses.useCreate;
export const useUpdateMilestoneStatus = milestoneStatuses.useUpdate;
export const useDeleteMilestoneStatus = milestoneStatuses.useDelete;

const subtaskStatuses = statusHooks("subtaskStatuses", subtaskStatusesApi);
export const useSubtaskStatuses = subtaskStatuses.useStatuses;
export const useCreateSubtaskStatus = subtaskStatuses.useCreate;
export const useUpdateSubtaskStatus = subtaskStatuses.useUpdate;
export const useDeleteSubtaskStatus = subtaskStatuses.useDelete;

// ------------------------------------------------- roles and assignments

export const useProjectRoles = listHook("projectRoles", projectRolesApi.getAll);

export const useProjectAssignments = listHook("projectAssignments", projectAssignmentsApi.getAll);
export const useCreateProjectAssignment = changeHook(
  (body: unknown) => projectAssignmentsApi.create(body),
  [["projectAssignments"], ["projects"]],
);
export const useUpdateProjectAssignment = changeHook(
  ({ id, data }: UpdateVariables) => projectAssignmentsApi.update(id, data),
  [["projectAssignments"], ["projects"]],
);
export const useDeleteProjectAssignment = changeHook(
  (id: Id) => projectAssignmentsApi.delete(id),
  [["projectAssignments"], ["projects"], ["tasks"], ["subtasks"]],
);

// ---------------------------------------------------------------- presets

export function useProjectPresets() {
  return useQuery({
    queryKey: ["project-presets"],
    queryFn: async () => listOf<ProjectPreset>(await projectPresetsApi.getAll()),
  });
}
const presets = crudHooks("project-presets", projectPresetsApi);
export const useCreateProjectPreset = presets.useCreate;
export const useUpdateProjectPreset = presets.useUpdate;
export const useDeleteProjectPreset = presets.useDelete;
export const useResetProjectPresets = changeHook(() => projectPresetsApi.resetDefaults(), [["project-presets"]]);
const structureKeys = [["project-presets"], ["projects"], ["milestones"], ["tasks"]] as const;
export const useInstantiateProjectPreset = changeHook((body: unknown) => projectPresetsApi.instantiate(body), structureKeys);
export const useApplyProjectPreset = changeHook((body: unknown) => projectPresetsApi.apply(body), structureKeys);

// ------------------------------------------- tasks, subtasks, milestones

export const useTasks = listHook("tasks", tasksApi.getAll);
const tasks = crudHooks("tasks", tasksApi, [["projects"]]);
export const useCreateTask = tasks.useCreate;
export const useUpdateTask = tasks.useUpdate;
export const useDeleteTask = tasks.useDelete;

export function useTaskNotes(taskId: Id | null | undefined) {
  return useQuery({
    queryKey: ["tasks", taskId, "notes"],
    queryFn: async () => listOf<TaskNote>(await tasksApi.getNotes(taskId as Id)),
    enabled: Boolean(taskId),
  });
}
export const useAddTaskNote = changeHook(
  ({ taskId, content }: { taskId: Id; content: string }) => tasksApi.addNote(taskId, content),
  [["tasks"], ["projects"]],
);
export const useDeleteTaskNote = changeHook(
  ({ taskId, noteId }: { taskId: Id; noteId: Id }) => tasksApi.deleteNote(taskId, noteId),
  [["tasks"], ["projects"]],
);

export const useSubtasks = listHook("subtasks", subtasksApi.getAll);
const subtasks = crudHooks("subtasks", subtasksApi, [["tasks"], ["projects"]]);
export const useCreateSubtask = subtasks.useCreate;
export const useUpdateSubtask = subtasks.useUpdate;
export const useDeleteSubtask = subtasks.useDelete;

export const useMilestones = listHook("milestones", milestonesApi.getAll);
const milestones = crudHooks("milestones", milestonesApi, [["projects"]]);
export const useCreateMilestone = milestones.useCreate;
export const useUpdateMilestone = milestones.useUpdate;
export const useDeleteMilestone = milestones.useDelete;

// ---------------------------------------------------------- project files

export function useProjectFiles(projectId: Id | null | undefined, params?: QueryParams) {
  return useQuery({
    queryKey: ["projectFiles", projectId, params],
    queryFn: () => projectFilesApi.list(projectId as Id, params),
    enabled: Boolean(projectId),
  });
}

export function useProjectFolders(projectId: Id | null | undefined) {
  return useQuery({
    queryKey: ["projectFolders", projectId],
    queryFn: () => projectFilesApi.listFolders(projectId as Id),
    enabled: Boolean(projectId),
  });
}

const filesAndFolders = ({ projectId }: { projectId: Id }) => [
  ["projectFiles", projectId],
  ["projectFolders", projectId],
];
const filesOnly = ({ projectId }: { projectId: Id }) => [["projectFiles", projectId]];

export const useUploadProjectFile = changeHook(
  (v: { projectId: Id; file: Blob & { name?: string }; folderPath?: string | null; description?: string | null }) =>
    projectFilesApi.upload(v.projectId, v.file, v.folderPath, v.description),
  filesAndFolders,
);
export const useDeleteProjectFile = changeHook(
  ({ projectId, fileId }: { projectId: Id; fileId: Id }) => projectFilesApi.delete(projectId, fileId),
  filesOnly,
);
export const useCreateProjectFolder = changeHook(
  ({ projectId, name, parentPath }: { projectId: Id; name: string; parentPath?: string | null }) =>
    projectFilesApi.createFolder(projectId, `${parentPath && parentPath !== "/" ? parentPath : ""}/${name}`),
  filesAndFolders,
);
export const useMoveProjectFile = changeHook(
  ({ projectId, fileId, folderPath }: { projectId: Id; fileId: Id; folderPath: string }) =>
    projectFilesApi.move(projectId, fileId, folderPath),
  filesOnly,
);
export const useSetProjectFileClientVisible = changeHook(
  ({ fileId, clientVisible }: { projectId: Id; fileId: Id; clientVisible: boolean }) =>
    projectFilesApi.setClientVisible(fileId, clientVisible),
  filesOnly,
);
export const useRenameProjectFile = changeHook(
  ({ projectId, fileId, name }: { projectId: Id; fileId: Id; name: string }) =>
    projectFilesApi.rename(projectId, fileId, name),
  filesAndFolders,
);
export const useRenameProjectFolder = changeHook(
  ({ projectId, oldPath, newPath }: { projectId: Id; oldPath: string; newPath: string }) =>
    projectFilesApi.renameFolder(projectId, oldPath, newPath),
  filesAndFolders,
);
export const useDeleteProjectFolder = changeHook(
  ({ projectId, folderPath }: { projectId: Id; folderPath: string }) => projectFilesApi.deleteFolder(projectId, folderPath),
  filesAndFolders,
);

// --------------------------------------------------------- project boards

export function useWhiteboardRevisions(projectId: Id | null | undefined, params?: QueryParams) {
  return useQuery({
    queryKey: ["projectWhiteboardRevisions", projectId, params],
    queryFn: () => projectWhiteboardApi.listRevisions(projectId as Id, params),
    enabled: Boolean(projectId),
  });
}

export function useWhiteboardRevision(projectId: Id | null | undefined, revisionId: Id | null | undefined) {
  return useQuery({
    queryKey: ["projectWhiteboardRevision", projectId, revisionId],
    queryFn: () => projectWhiteboardApi.getRevision(projectId as Id, revisionId as Id),
    enabled: Boolean(projectId) && Boolean(revisionId),
    staleTime: Infinity,
  });
}

const revisions = ({ projectId }: { projectId: Id }) => [["projectWhiteboardRevisions", projectId]];
export const useCreateWhiteboardRevision = changeHook(
  ({ projectId, data }: { projectId: Id; data: unknown }) => projectWhiteboardApi.createRevision(projectId, data),
  revisions,
);
export const useRestoreWhiteboardRevision = changeHook(
  ({ projectId, revisionId }: { projectId: Id; revisionId: Id }) =>
    projectWhiteboardApi.restoreRevision(projectId, revisionId),
  revisions,
);
export const useDeleteWhiteboardRevision = changeHook(
  ({ projectId, revisionId }: { projectId: Id; revisionId: Id }) =>
    projectWhiteboardApi.deleteRevision(projectId, revisionId),
  revisions,
);

// --------------------------------------------------- classification rules

export function useClassificationRules(activeOnly = false) {
  return useQuery({
    queryKey: ["classification-rules", { activeOnly }],
    queryFn: async () => listOf(await classificationRulesApi.getAll(activeOnly)),
  });
}
const rules = crudHooks("classification-rules", classificationRulesApi);
export const useCreateClassificationRule = rules.useCreate;
export const useUpdateClassificationRule = rules.useUpdate;
export const useDeleteClassificationRule = rules.useDelete;
