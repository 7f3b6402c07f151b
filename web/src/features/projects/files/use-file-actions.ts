// The files tab's requests with their toasts. Single changes go through the
// resource's change hooks; a move or delete of a selection sends all its
// requests at once, waits for every one, says how many failed and refreshes
// the lists whatever came of it.
import { useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { ProjectFile } from "../../../api/records/work";
import {
  projectFileKeys,
  projectFilesApi,
  projectFolderKeys,
  useCreateProjectFolder,
  useDeleteProjectFile,
  useDeleteProjectFolder,
  useRenameProjectFile,
  useRenameProjectFolder,
  useSetProjectFileClientVisible,
  useUploadProjectFile,
} from "../../../api/resources/work/project-files";
import { toast } from "../../../ui/toast/toast-store";
import { planMove, reduceSelection } from "./file-listing";
import { childPath, fileDisplayName, folderName, isInternalFile, parentFolderPath, ROOT_PATH, zipFileName, type FolderNode } from "./folder-model";

export function errorMessage(error: unknown, fallback: string): string {
  if (error instanceof Error && error.message.trim() !== "") return error.message;
  return fallback;
}

type BulkOutcome = { total: number; failed: number; firstError: unknown; succeeded: boolean[] };

async function settleAll(requests: (() => Promise<unknown>)[]): Promise<BulkOutcome> {
  const results = await Promise.allSettled(requests.map((send) => send()));
  const failures = results.filter((r): r is PromiseRejectedResult => r.status === "rejected");
  return {
    total: results.length,
    failed: failures.length,
    firstError: failures[0]?.reason,
    succeeded: results.map((r) => r.status === "fulfilled"),
  };
}

export type FileActions = ReturnType<typeof useFileActions>;

export function useFileActions(projectId: string) {
  const { t } = useTranslation("projects");
  const queryClient = useQueryClient();
  const upload = useUploadProjectFile();
  const createFolder = useCreateProjectFolder();
  const renameFolder = useRenameProjectFolder();
  const renameFile = useRenameProjectFile();
  const deleteFile = useDeleteProjectFile();
  const deleteFolder = useDeleteProjectFolder();
  const visibility = useSetProjectFileClientVisible();
  const [bulkRunning, setBulkRunning] = useState(false);

  const failed = (fixed: string, error: unknown, fallback?: string) => toast.error(`${fixed} — ${errorMessage(error, fallback ?? fixed)}`);
  // One request: said to be done, or said to have failed with the reason; true when done.
  const attempt = async (send: () => Promise<unknown>, done: string, fixed: string, fallback?: string): Promise<boolean> => {
    try {
      await send();
      toast.success(done);
      return true;
    } catch (error) {
      failed(fixed, error, fallback);
      return false;
    }
  };
  const bulkFailed = (fixed: string, outcome: BulkOutcome) =>
    toast.error(
      `${fixed} — ${t("filesBulkFailedCount", { defaultValue: "{{failed}} of {{total}} failed", failed: outcome.failed, total: outcome.total })}: ${errorMessage(outcome.firstError, fixed)}`,
    );
  const refreshLists = () =>
    Promise.all([
      queryClient.invalidateQueries({ queryKey: [...projectFileKeys.all, projectId] }),
      queryClient.invalidateQueries({ queryKey: [...projectFolderKeys.all, projectId] }),
    ]);

  const saveFile = async (file: ProjectFile, quiet = false): Promise<boolean> => {
    const name = fileDisplayName(file);
    try {
      const outcome = await projectFilesApi.download(projectId, String(file.id), name);
      if (outcome.saved && !quiet) toast.success(t("fileSavedToast", { defaultValue: "Saved {{name}}", name }));
      return outcome.saved;
    } catch (error) {
      failed(t("failedToDownloadFileToast", { defaultValue: "Failed to download file" }), error);
      return false;
    }
  };

  const saveFolder = async (node: FolderNode, size: number, quiet = false): Promise<boolean> => {
    if (size <= 0) {
      if (!quiet) toast.info(t("folderEmptyToast", { defaultValue: '"{{name}}" is empty — nothing to download', name: node.name }));
      return false;
    }
    const zipName = zipFileName(node.name);
    try {
      const outcome = await projectFilesApi.downloadFolderZip(projectId, node.path, zipName);
      if (outcome.saved && !quiet) toast.success(t("folderSavedToast", { defaultValue: "Saved {{name}}.zip", name: node.name }));
      return outcome.saved;
    } catch (error) {
      failed(t("failedToDownloadFolderToast", { defaultValue: "Failed to download folder" }), error);
      return false;
    }
  };

  return {
    uploading: upload.isPending,
    creatingFolder: createFolder.isPending,
    renamingFolder: renameFolder.isPending,
    renamingFile: renameFile.isPending,
    visibilityPending: visibility.isPending,
    bulkRunning,

    async upload(file: File, folder: string) {
      await attempt(
        () => upload.mutateAsync({ projectId, file, folderPath: folder === ROOT_PATH ? null : folder }),
        t("fileUploadedToast", { defaultValue: "Uploaded {{name}}", name: file.name }),
        t("failedToUploadFileToast", { defaultValue: "Failed to upload file" }),
        "Upload failed",
      );
    },

    async createFolder(current: string, name: string): Promise<boolean> {
      return attempt(
        () => createFolder.mutateAsync({ projectId, name, parentPath: current }),
        t("folderCreatedToast", { defaultValue: 'Created folder "{{name}}"', name }),
        t("failedToCreateFolderToast", { defaultValue: "Failed to create folder" }),
      );
    },

    // Answers the folder's new path, or null when nothing changed.
    async renameFolder(node: FolderNode, name: string): Promise<string | null> {
      const newPath = childPath(parentFolderPath(node.path), name);
      const renamed = await attempt(
        () => renameFolder.mutateAsync({ projectId, oldPath: node.path, newPath }),
        t("folderRenamedToast", { defaultValue: "Folder renamed" }),
        t("failedToRenameFolderToast", { defaultValue: "Failed to rename folder" }),
      );
      return renamed ? newPath : null;
    },

    async renameFile(file: ProjectFile, name: string): Promise<boolean> {
      return attempt(
        () => renameFile.mutateAsync({ projectId, fileId: String(file.id), name }),
        t("fileRenamedToast", { defaultValue: "File renamed" }),
        t("failedToRenameFileToast", { defaultValue: "Failed to rename file" }),
      );
    },

    async toggleVisibility(file: ProjectFile) {
      const clientVisible = isInternalFile(file);
      try {
        await visibility.mutateAsync({ projectId, fileId: String(file.id), clientVisible });
        toast.success(
          clientVisible
            ? t("filesMadeVisibleToast", { defaultValue: "The client can now see this file." })
            : t("filesMadeInternalToast", { defaultValue: "The file is now internal. The client no longer sees it." }),
        );
      } catch (error) {
        toast.error(errorMessage(error, t("filesVisibilityFailed", { defaultValue: "Could not change who sees this file." })));
      }
    },

    async deleteFile(file: ProjectFile) {
      const name = fileDisplayName(file);
      await attempt(
        () => deleteFile.mutateAsync({ projectId, fileId: String(file.id) }),
        t("fileDeletedToast", { defaultValue: "Deleted {{name}}", name }),
        t("failedToDeleteFileToast", { defaultValue: "Failed to delete file" }),
      );
    },

    async deleteFolder(node: FolderNode): Promise<boolean> {
      return attempt(
        () => deleteFolder.mutateAsync({ projectId, folderPath: node.path }),
        t("folderDeletedToast", { defaultValue: "Folder deleted" }),
        t("failedToDeleteFolderToast", { defaultValue: "Failed to delete folder" }),
      );
    },

    // True when the dialog may close: everything moved, or nothing to send.
    async moveSelection(ids: ReadonlySet<string>, files: readonly ProjectFile[], destination: string): Promise<boolean> {
      const plan = planMove(ids, files, destination);
      const requests = [
        ...plan.folderRenames.map((r) => () => projectFilesApi.renameFolder(projectId, r.oldPath, r.newPath)),
        ...plan.fileMoves.map((m) => () => projectFilesApi.move(projectId, m.fileId, m.folderPath)),
      ];
      if (requests.length === 0) return true;
      setBulkRunning(true);
      try {
        const outcome = await settleAll(requests);
        await refreshLists();
        if (outcome.failed > 0) {
          bulkFailed(t("failedToMoveToast", { defaultValue: "Failed to move items" }), outcome);
          return false;
        }
        toast.success(t("filesMovedToast", { defaultValue: "Moved {{count}} item(s)", count: outcome.total }));
        return true;
      } finally {
        setBulkRunning(false);
      }
    },

    // Answers the folders whose deletion went through.
    async deleteSelection(ids: ReadonlySet<string>, files: readonly ProjectFile[]): Promise<string[]> {
      const { folders, files: loose } = reduceSelection(ids, files);
      const requests = [
        ...folders.map((path) => () => projectFilesApi.deleteFolder(projectId, path)),
        ...loose.map((file) => () => projectFilesApi.delete(projectId, String(file.id))),
      ];
      if (requests.length === 0) return [];
      setBulkRunning(true);
      try {
        const outcome = await settleAll(requests);
        await refreshLists();
        if (outcome.failed > 0) bulkFailed(t("failedToDeleteToast", { defaultValue: "Failed to delete items" }), outcome);
        else toast.success(t("filesDeletedToast", { defaultValue: "Deleted {{count}} item(s)", count: outcome.total }));
        return folders.filter((_path, i) => outcome.succeeded[i]);
      } finally {
        setBulkRunning(false);
      }
    },

    saveFile: (file: ProjectFile) => saveFile(file),
    saveFolder: (node: FolderNode, size: number) => saveFolder(node, size),

    // One item after another, each with its own save dialog.
    async saveSelection(ids: ReadonlySet<string>, files: readonly ProjectFile[], nodes: readonly FolderNode[], sizeOf: (path: string) => number) {
      const { folders, files: loose } = reduceSelection(ids, files);
      let saved = 0;
      for (const path of folders) {
        const node = nodes.find((n) => n.path === path) ?? { path, name: folderName(path), count: 0, depth: 0, parent: null, modifiedAt: null, modifiedByName: null };
        if (sizeOf(path) > 0 && (await saveFolder(node, sizeOf(path), true))) saved += 1;
      }
      for (const file of loose) if (await saveFile(file, true)) saved += 1;
      if (saved > 0) toast.success(t("filesSavedCountToast", { defaultValue: "Saved {{count}} item(s)", count: saved }));
    },
  };
}
