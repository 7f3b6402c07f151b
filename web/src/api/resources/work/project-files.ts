// A project's files and folders: listed, uploaded, moved, renamed, shown to
// the client, and saved to a path the user picks.
import { useQuery } from "@tanstack/react-query";
import i18n from "i18next";

import { apiClient, uploadMultipart, type Download } from "../../client";
import type { MultipartField } from "../../multipart";
import { chooseSavePath, writeBytes, type FileFilter } from "../../../native/platform-files";
import { withId, type ListMeta } from "../../records/identity";
import type { ProjectFile, ProjectFolder } from "../../records/work";
import { seg, type QueryParams } from "../../url";
import { changeHook } from "../query-factories";
import type { Id, PageReply } from "../rest-resource";

export const projectFileKeys = { all: ["projectFiles"] } as const;
export const projectFolderKeys = { all: ["projectFolders"] } as const;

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

// A name the service gives a file may carry folders ("../x" or "a\\b"); the
// save dialog only ever gets its last segment, so it suggests a place in the
// folder the user picks.
export function lastPathSegment(name: string, fallback: string): string {
  const last = name.split(/[\\/]/).pop()?.trim() ?? "";
  return last === "" || last === "." || last === ".." ? fallback : last;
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
  listFolders: async (projectId: Id): Promise<ProjectFolder[]> => {
    const reply = await apiClient.get<ProjectFolder[] | { data?: ProjectFolder[] } | undefined>(`${filesPath(projectId)}/folders`);
    return Array.isArray(reply) ? reply : (reply?.data ?? []);
  },
  createFolder: (projectId: Id, folderPath: string) =>
    apiClient.post<unknown>(`${filesPath(projectId)}/folders`, { folder_path: folderPath }),
  upload: (projectId: Id, file: Blob & { name?: string }, folderPath?: string | null, description?: string | null) => {
    const fields: MultipartField[] = [{ name: "file", file, fileName: file.name || "file" }];
    if (folderPath && folderPath !== "/") fields.push({ name: "folder_path", value: folderPath });
    if (description) fields.push({ name: "description", value: description });
    return uploadMultipart<ProjectFile>(`${filesPath(projectId)}/upload`, fields);
  },
  download: (projectId: Id, fileId: Id, serviceName: string): Promise<SaveOutcome> => {
    const name = lastPathSegment(serviceName, "download");
    const dot = name.lastIndexOf(".");
    const extension = dot > 0 ? name.slice(dot + 1) : "";
    const filters = extension ? [{ name: extension.toUpperCase(), extensions: [extension] }, allFilesFilter()] : [allFilesFilter()];
    return saveDownload(name, filters, () =>
      apiClient.downloadRaw(`${filesPath(projectId)}/${seg(fileId)}/download`),
    );
  },
  downloadFolderZip: (projectId: Id, folderPath: string, name: string): Promise<SaveOutcome> =>
    saveDownload(
      lastPathSegment(name, "folder.zip"),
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

export function useProjectFiles(projectId: Id | null | undefined, params?: QueryParams) {
  return useQuery({
    queryKey: [...projectFileKeys.all, projectId, params],
    queryFn: () => projectFilesApi.list(projectId as Id, params),
    enabled: Boolean(projectId),
  });
}

export function useProjectFolders(projectId: Id | null | undefined) {
  return useQuery({
    queryKey: [...projectFolderKeys.all, projectId],
    queryFn: () => projectFilesApi.listFolders(projectId as Id),
    enabled: Boolean(projectId),
  });
}

const filesAndFolders = ({ projectId }: { projectId: Id }) => [
  [...projectFileKeys.all, projectId],
  [...projectFolderKeys.all, projectId],
];
const filesOnly = ({ projectId }: { projectId: Id }) => [[...projectFileKeys.all, projectId]];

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
