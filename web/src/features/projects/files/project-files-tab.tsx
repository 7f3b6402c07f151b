// The files tab of a project: a small file manager over the files the
// service keeps for it, with a folder tree, history, search, sortable
// columns, multi-selection, uploads, folders, moves, deletes, downloads
// (folders as zip archives), a preview, and for a client project which
// files the client sees.
import { AlertTriangle } from "lucide-react";
import { useMemo, useState, type MouseEvent } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { ProjectFile } from "../../../api/records/work";
import { useProjectFiles, useProjectFolders } from "../../../api/resources/work/project-files";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import type { ProjectFilesTabProps } from "../../../domains/projects/detail/project-tab-views";
import { toggled } from "../../../lib/toggled";
import { FolderNameDialog, MoveDialog, RenameFileDialog } from "./file-dialogs";
import { EMPTY_SELECTION, isSearching, listItems, nextSort, selectAfterClick, type FileSort, type Selection } from "./file-listing";
import { FilePreviewDialog } from "./file-preview-dialog";
import { FilesToolbar, FolderLocation, SelectionBar } from "./file-bars";
import { FilesTable } from "./files-table";
import { FolderTree } from "./folder-tree";
import {
  buildFolderNodes,
  fileDisplayName,
  folderStats,
  isAtOrInside,
  parentFolderPath,
  ROOT_PATH,
  type FolderNode,
} from "./folder-model";
import { currentFolder, expandedWith, historyAfterRename, openFolder, START_HISTORY, stepHistory, type FolderHistory } from "./navigation";
import { useFileActions } from "./use-file-actions";

type OpenDialog =
  | { kind: "newFolder" }
  | { kind: "renameFolder"; node: FolderNode }
  | { kind: "renameFile"; file: ProjectFile }
  | { kind: "move" }
  | { kind: "deleteFile"; file: ProjectFile }
  | { kind: "deleteFolder"; node: FolderNode }
  | { kind: "bulkDelete" }
  | { kind: "preview"; file: ProjectFile };

export function ProjectFilesTab({ project, readOnly = false }: ProjectFilesTabProps) {
  const { t } = useTranslation("projects");
  const projectId = entityId(project);
  const hasClient = Boolean(project.client_id);
  const filesQuery = useProjectFiles(projectId);
  const foldersQuery = useProjectFolders(projectId);
  const actions = useFileActions(projectId);

  const [history, setHistory] = useState<FolderHistory>(START_HISTORY);
  const [expandedPaths, setExpanded] = useState<ReadonlySet<string>>(new Set([ROOT_PATH]));
  const [sort, setSort] = useState<FileSort>({ key: "name", direction: "asc" });
  const [search, setSearch] = useState("");
  const [selection, setSelection] = useState<Selection>(EMPTY_SELECTION);
  const [dialog, setDialog] = useState<OpenDialog | null>(null);

  const files = useMemo(() => filesQuery.data?.data ?? [], [filesQuery.data]);
  const nodes = useMemo(() => buildFolderNodes(foldersQuery.data ?? [], files), [foldersQuery.data, files]);
  const stats = useMemo(() => folderStats(files), [files]);
  const current = currentFolder(history);
  const expanded = expandedWith(expandedPaths, current);
  const searching = isSearching(search);
  const items = useMemo(() => listItems({ nodes, files, stats, current, search, sort }), [nodes, files, stats, current, search, sort]);
  const order = useMemo(() => items.map((item) => item.id), [items]);
  const totalSize = stats.get(ROOT_PATH)?.size ?? 0;
  const sizeOf = (path: string) => stats.get(path)?.size ?? 0;

  // Functional, so a move after a request settles starts from where the
  // user is by then.
  const moveTo = (step: (before: FolderHistory) => FolderHistory) => {
    setHistory(step);
    setSelection(EMPTY_SELECTION);
  };
  const open = (path: string) => moveTo((before) => openFolder(before, path));
  const leaveDeleted = (deleted: readonly string[]) =>
    moveTo((before) => {
      const holder = deleted.find((path) => isAtOrInside(currentFolder(before), path));
      return holder === undefined ? before : openFolder(before, parentFolderPath(holder));
    });
  const toggle = (path: string) =>
    setExpanded((before) => toggled(expandedWith(before, current), path));

  const onRowClick = (id: string, event: MouseEvent) =>
    setSelection((before) => selectAfterClick(before, order, id, { ctrl: event.ctrlKey || event.metaKey, shift: event.shiftKey }));

  if (filesQuery.isPending || foldersQuery.isPending) {
    return <LoadingState message={t("filesLoading", { defaultValue: "Loading files…" })} />;
  }
  const loadError = filesQuery.error ?? foldersQuery.error;
  if (loadError) {
    return (
      <EmptyState
        icon={AlertTriangle}
        title={t("filesLoadFailed", { defaultValue: "Could not load the project's files." })}
        description={loadError.message}
      />
    );
  }

  const selectedCount = selection.ids.size;

  return (
    <div className="flex flex-col gap-3" data-project-files="">
      <FilesToolbar
        search={search}
        onSearch={(value) => {
          setSearch(value);
          setSelection(EMPTY_SELECTION);
        }}
        readOnly={readOnly}
        uploading={actions.uploading}
        onNewFolder={() => setDialog({ kind: "newFolder" })}
        onUpload={(chosen) => actions.upload(chosen, current)}
      />

      <div className="flex min-h-[420px] overflow-hidden rounded-md border border-border bg-card">
        <FolderTree nodes={nodes} current={current} expanded={expanded} totalSize={totalSize} onOpen={open} onToggle={toggle} />
        <section className="flex min-w-0 flex-1 flex-col">
          <div className="flex flex-wrap items-center gap-1.5 border-b border-border px-3 py-2">
            <FolderLocation history={history} current={current} onStep={(by) => moveTo((before) => stepHistory(before, by))} onOpen={open} />
            {searching ? (
              <span className="rounded border border-dusty/35 bg-dusty/14 px-1.5 text-xs text-dusty">{t("filesSearchScopeLabel", { defaultValue: "Searching all files" })}</span>
            ) : null}
            {selectedCount > 0 && !readOnly ? (
              <SelectionBar
                count={selectedCount}
                onDownload={() => void actions.saveSelection(selection.ids, files, nodes, sizeOf)}
                onMove={() => setDialog({ kind: "move" })}
                onDelete={() => setDialog({ kind: "bulkDelete" })}
                onClear={() => setSelection(EMPTY_SELECTION)}
              />
            ) : null}
          </div>
          <FilesTable
            items={items}
            stats={stats}
            selected={selection.ids}
            sort={sort}
            onSort={(key) => setSort((before) => nextSort(before, key))}
            searching={searching}
            readOnly={readOnly}
            hasClient={hasClient}
            visibilityPending={actions.visibilityPending}
            onRowClick={onRowClick}
            onOpenFolder={open}
            onDownloadFolder={(node) => void actions.saveFolder(node, sizeOf(node.path))}
            onRenameFolder={(node) => setDialog({ kind: "renameFolder", node })}
            onDeleteFolder={(node) => setDialog({ kind: "deleteFolder", node })}
            onPreview={(file) => setDialog({ kind: "preview", file })}
            onDownloadFile={(file) => void actions.saveFile(file)}
            onToggleVisibility={(file) => void actions.toggleVisibility(file)}
            onRenameFile={(file) => setDialog({ kind: "renameFile", file })}
            onDeleteFile={(file) => setDialog({ kind: "deleteFile", file })}
          />
        </section>
      </div>

      {dialog?.kind === "newFolder" ? (
        <FolderNameDialog
          title={t("newFolderTitle", { defaultValue: "New folder" })}
          description={t("newFolderDesc", {
            defaultValue: "Will be created in {{path}}",
            path: current === ROOT_PATH ? t("filesRootCrumb", { defaultValue: "Project root" }) : current,
          })}
          initialName=""
          submitLabel={t("common:create", { defaultValue: "Create" })}
          running={actions.creatingFolder}
          onClose={() => setDialog(null)}
          onSubmit={(name) => actions.createFolder(current, name)}
        />
      ) : null}
      {dialog?.kind === "renameFolder" ? (
        <FolderNameDialog
          title={t("renameFolderTitle", { defaultValue: "Rename folder" })}
          description={t("renameFolderDesc", { defaultValue: 'Choose a new name for "{{name}}"', name: dialog.node.name })}
          initialName={dialog.node.name}
          submitLabel={t("common:save", { defaultValue: "Save" })}
          running={actions.renamingFolder}
          onClose={() => setDialog(null)}
          onSubmit={async (name) => {
            const { node } = dialog;
            if (name === node.name) return true;
            const renamedTo = await actions.renameFolder(node, name);
            if (renamedTo === null) return false;
            setHistory((before) => historyAfterRename(before, node.path, renamedTo));
            return true;
          }}
        />
      ) : null}
      {dialog?.kind === "renameFile" ? (
        <RenameFileDialog
          name={fileDisplayName(dialog.file)}
          running={actions.renamingFile}
          onClose={() => setDialog(null)}
          onSubmit={(name) => actions.renameFile(dialog.file, name)}
        />
      ) : null}
      {dialog?.kind === "move" ? (
        <MoveDialog
          nodes={nodes}
          selected={selection.ids}
          current={current}
          running={actions.bulkRunning || actions.renamingFolder}
          onClose={() => setDialog(null)}
          onMove={(destination) =>
            void actions.moveSelection(selection.ids, files, destination).then((done) => {
              if (!done) return;
              setDialog(null);
              setSelection(EMPTY_SELECTION);
            })
          }
        />
      ) : null}
      <ConfirmDialog
        open={dialog?.kind === "deleteFile"}
        onClose={() => setDialog(null)}
        title={t("deleteFileTitle", { defaultValue: "Delete File" })}
        description={dialog?.kind === "deleteFile" ? t("deleteFileDesc", { defaultValue: "Permanently delete {{name}}? This cannot be undone.", name: fileDisplayName(dialog.file) }) : null}
        confirmLabel={t("common:delete", { defaultValue: "Delete" })}
        variant="danger"
        onConfirm={() => (dialog?.kind === "deleteFile" ? actions.deleteFile(dialog.file) : undefined)}
      />
      <ConfirmDialog
        open={dialog?.kind === "deleteFolder"}
        onClose={() => setDialog(null)}
        title={t("deleteFolderTitle", { defaultValue: "Delete Folder" })}
        description={
          dialog?.kind === "deleteFolder"
            ? t("deleteFolderDesc", { defaultValue: 'Permanently delete the folder "{{name}}" and all files inside it? This cannot be undone.', name: dialog.node.name })
            : null
        }
        confirmLabel={t("common:delete", { defaultValue: "Delete" })}
        variant="danger"
        onConfirm={async () => {
          if (dialog?.kind !== "deleteFolder") return;
          const { node } = dialog;
          if (await actions.deleteFolder(node)) leaveDeleted([node.path]);
        }}
      />
      <ConfirmDialog
        open={dialog?.kind === "bulkDelete"}
        onClose={() => setDialog(null)}
        title={t("filesBulkDeleteTitle", { defaultValue: "Delete selected items" })}
        description={t("filesBulkDeleteDesc", {
          defaultValue: "Permanently delete {{count}} selected item(s)? Folders will be removed with all their contents. This cannot be undone.",
          count: selectedCount,
        })}
        confirmLabel={t("common:delete", { defaultValue: "Delete" })}
        variant="danger"
        onConfirm={async () => {
          leaveDeleted(await actions.deleteSelection(selection.ids, files));
        }}
      />
      <FilePreviewDialog
        key={dialog?.kind === "preview" ? String(dialog.file.id) : "none"}
        open={dialog?.kind === "preview"}
        onClose={() => setDialog(null)}
        projectId={projectId}
        file={dialog?.kind === "preview" ? dialog.file : null}
        onDownload={(file) => void actions.saveFile(file)}
      />
    </div>
  );
}
