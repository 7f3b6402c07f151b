// The list of the files tab: child folders and files of the current folder,
// or the files a search found, with sortable columns, selectable rows and
// the actions of each row.
import {
  ArrowDown,
  ArrowUp,
  ArrowUpDown,
  Code2,
  Download,
  Eye,
  EyeOff,
  File,
  FileArchive,
  FileImage,
  FileText,
  Folder,
  FolderOpen,
  Pencil,
  ScanEye,
  Trash2,
  type LucideIcon,
} from "lucide-react";
import type { MouseEvent, ReactNode } from "react";
import { useTranslation } from "react-i18next";

import type { ProjectFile } from "../../../api/records/work";
import { cn } from "../../../lib/cn";
import { formatFileSize } from "./file-size";
import { fileIconKind, formatFileDate, type FileIconKind } from "./file-kinds";
import type { FileSort, ListItem, SortKey } from "./file-listing";
import { fileDisplayName, fileFolder, isInternalFile, ROOT_PATH, type FolderNode, type FolderStats } from "./folder-model";

// Icon and colour of each kind; the square is tinted at 14 % and edged at 35 %.
export const FILE_KIND_STYLES: Record<FileIconKind, { icon: LucideIcon; tone: string }> = {
  folder: { icon: Folder, tone: "text-amber bg-amber/14 border-amber/35" },
  pdf: { icon: FileText, tone: "text-terracotta bg-terracotta/14 border-terracotta/35" },
  image: { icon: FileImage, tone: "text-plum bg-plum/14 border-plum/35" },
  doc: { icon: FileText, tone: "text-dusty bg-dusty/14 border-dusty/35" },
  code: { icon: Code2, tone: "text-teal bg-teal/14 border-teal/35" },
  other: { icon: File, tone: "text-slate bg-slate/14 border-slate/35" },
};

function KindIcon({ kind }: { kind: FileIconKind }) {
  const { icon: Icon, tone } = FILE_KIND_STYLES[kind];
  return (
    <span className={cn("flex h-7 w-7 shrink-0 items-center justify-center rounded-md border", tone)}>
      <Icon aria-hidden="true" className="h-4 w-4" />
    </span>
  );
}

export type FileRowHandlers = {
  onRowClick: (id: string, event: MouseEvent) => void;
  onOpenFolder: (path: string) => void;
  onDownloadFolder: (node: FolderNode) => void;
  onRenameFolder: (node: FolderNode) => void;
  onDeleteFolder: (node: FolderNode) => void;
  onPreview: (file: ProjectFile) => void;
  onDownloadFile: (file: ProjectFile) => void;
  onToggleVisibility: (file: ProjectFile) => void;
  onRenameFile: (file: ProjectFile) => void;
  onDeleteFile: (file: ProjectFile) => void;
};

export type FilesTableProps = FileRowHandlers & {
  items: readonly ListItem[];
  stats: ReadonlyMap<string, FolderStats>;
  selected: ReadonlySet<string>;
  sort: FileSort;
  onSort: (key: SortKey) => void;
  searching: boolean;
  readOnly: boolean;
  hasClient: boolean;
  visibilityPending: boolean;
};

type RowActionProps = { label: string; title?: string; icon: LucideIcon; onClick: () => void; disabled?: boolean; pressed?: boolean; className?: string };

function RowAction({ label, title, icon: Icon, onClick, disabled, pressed, className }: RowActionProps) {
  return (
    <button
      type="button"
      title={title ?? label}
      aria-label={label}
      aria-pressed={pressed}
      disabled={disabled}
      className={cn("inline-flex h-7 w-7 items-center justify-center rounded text-muted-foreground hover:bg-muted hover:text-foreground disabled:opacity-50", className)}
      onClick={(event) => {
        event.stopPropagation();
        onClick();
      }}
      onDoubleClick={(event) => event.stopPropagation()}
    >
      <Icon aria-hidden="true" className="h-4 w-4" />
    </button>
  );
}

function uploaderLabel(name: string | null | undefined, t: (key: string, options: { defaultValue: string }) => string): string {
  if (name === "Portal User") return t("portalUserLabel", { defaultValue: "Portal User" });
  if (name === "Unknown") return t("unknownUserLabel", { defaultValue: "Unknown" });
  return name?.trim() || "—";
}

export function FilesTable(props: FilesTableProps) {
  const { t } = useTranslation("projects");
  const { items, stats, selected, sort, onSort, searching, readOnly, hasClient, visibilityPending } = props;

  const header = (key: SortKey | null, label: string, className?: string) => {
    const active = key !== null && sort.key === key;
    const Arrow = !active ? ArrowUpDown : sort.direction === "asc" ? ArrowUp : ArrowDown;
    return (
      <th
        scope="col"
        className={cn("px-3 py-2 text-left text-xs font-medium text-muted-foreground", className)}
        aria-sort={active ? (sort.direction === "asc" ? "ascending" : "descending") : undefined}
      >
        {key === null ? (
          label
        ) : (
          <button type="button" className="inline-flex items-center gap-1 hover:text-foreground" onClick={() => onSort(key)}>
            {label}
            <Arrow aria-hidden="true" className={cn("h-3 w-3", !active && "opacity-50")} />
          </button>
        )}
      </th>
    );
  };

  const row = (item: ListItem, cells: ReactNode, onDoubleClick: () => void) => (
    <tr
      key={item.id}
      data-file-row={item.id}
      aria-selected={selected.has(item.id)}
      className={cn("cursor-default border-t border-border select-none", selected.has(item.id) ? "bg-primary/10" : "hover:bg-muted/60")}
      onClick={(event) => props.onRowClick(item.id, event)}
      onDoubleClick={onDoubleClick}
    >
      {cells}
    </tr>
  );

  const folderRow = (item: ListItem & { kind: "folder" }) => {
    const { node } = item;
    const stat = stats.get(node.path);
    const by = node.modifiedByName || stat?.latestBy || "—";
    return row(
      item,
      <>
        <td className="px-3 py-1.5">
          <span className="flex min-w-0 items-center gap-2">
            <KindIcon kind="folder" />
            <span className="truncate text-sm font-medium text-foreground">{node.name}</span>
            {node.count > 0 ? <span className="text-xs text-muted-foreground">({node.count})</span> : null}
          </span>
        </td>
        <td className="px-3 py-1.5 text-sm whitespace-nowrap text-muted-foreground">{formatFileSize(stat?.size ?? 0)}</td>
        <td className="truncate px-3 py-1.5 text-sm text-muted-foreground">{by}</td>
        <td className="px-3 py-1.5 text-sm whitespace-nowrap text-muted-foreground">{formatFileDate(node.modifiedAt ?? stat?.latestAt)}</td>
        <td className="px-2 py-1.5">
          <span className="flex justify-end gap-0.5">
            <RowAction label={t("filesOpenFolderBtn", { defaultValue: "Open" })} icon={FolderOpen} onClick={() => props.onOpenFolder(node.path)} />
            <RowAction label={t("filesDownloadFolderBtn", { defaultValue: "Download as zip" })} icon={FileArchive} onClick={() => props.onDownloadFolder(node)} />
            {readOnly ? null : (
              <>
                <RowAction label={t("filesRenameFolderBtn", { defaultValue: "Rename" })} icon={Pencil} onClick={() => props.onRenameFolder(node)} />
                <RowAction label={t("common:delete", { defaultValue: "Delete" })} icon={Trash2} className="hover:text-destructive" onClick={() => props.onDeleteFolder(node)} />
              </>
            )}
          </span>
        </td>
      </>,
      () => props.onOpenFolder(node.path),
    );
  };

  const fileRow = (item: ListItem & { kind: "file" }) => {
    const { file } = item;
    const name = fileDisplayName(file);
    const internal = isInternalFile(file);
    const folder = fileFolder(file);
    return row(
      item,
      <>
        <td className="px-3 py-1.5">
          <span className="flex min-w-0 items-center gap-2">
            <KindIcon kind={fileIconKind(file.mime_type, name)} />
            <span className="truncate text-sm text-foreground">{name}</span>
            {hasClient && internal ? (
              <span
                className="shrink-0 rounded border border-amber/35 bg-amber/14 px-1.5 text-[11px] font-medium text-amber"
                title={t("filesInternalHint", { defaultValue: "The client does not see this file in the portal." })}
              >
                {t("filesInternalBadge", { defaultValue: "Internal" })}
              </span>
            ) : null}
            {searching && folder !== ROOT_PATH ? (
              <span className="truncate text-xs text-muted-foreground">{t("filesInFolder", { defaultValue: "in {{path}}", path: folder })}</span>
            ) : null}
          </span>
        </td>
        <td className="px-3 py-1.5 text-sm whitespace-nowrap text-muted-foreground">{formatFileSize(file.size)}</td>
        <td className="truncate px-3 py-1.5 text-sm text-muted-foreground">{uploaderLabel(file.uploaded_by_name, t)}</td>
        <td className="px-3 py-1.5 text-sm whitespace-nowrap text-muted-foreground">{formatFileDate(file.uploaded_at)}</td>
        <td className="px-2 py-1.5">
          <span className="flex justify-end gap-0.5">
            <RowAction label={t("previewBtn", { defaultValue: "Preview" })} icon={ScanEye} onClick={() => props.onPreview(file)} />
            <RowAction label={t("downloadBtn", { defaultValue: "Download" })} icon={Download} onClick={() => props.onDownloadFile(file)} />
            {!readOnly && hasClient ? (
              <RowAction
                label={t("filesVisibleToClient", { defaultValue: "Visible to client" })}
                title={
                  internal
                    ? t("filesMakeVisibleTitle", { defaultValue: "Internal. Click to show it to the client" })
                    : t("filesMakeInternalTitle", { defaultValue: "Visible to client. Click to make it internal" })
                }
                icon={internal ? EyeOff : Eye}
                pressed={!internal}
                disabled={visibilityPending}
                className={internal ? "text-amber" : undefined}
                onClick={() => props.onToggleVisibility(file)}
              />
            ) : null}
            {readOnly ? null : (
              <>
                <RowAction label={t("filesRenameFileBtn", { defaultValue: "Rename" })} icon={Pencil} onClick={() => props.onRenameFile(file)} />
                <RowAction label={t("common:delete", { defaultValue: "Delete" })} icon={Trash2} className="hover:text-destructive" onClick={() => props.onDeleteFile(file)} />
              </>
            )}
          </span>
        </td>
      </>,
      () => props.onPreview(file),
    );
  };

  return (
    <div className="min-h-0 flex-1 overflow-auto">
      <table className="w-full min-w-[560px] table-fixed border-collapse">
        <colgroup>
          <col />
          <col className="w-[96px]" />
          <col className="w-[150px]" />
          <col className="w-[120px]" />
          <col className="w-[180px]" />
        </colgroup>
        <thead className="sticky top-0 bg-card">
          <tr>
            {header("name", t("colName", { defaultValue: "Name" }))}
            {header("size", t("colSize", { defaultValue: "Size" }))}
            {header(null, t("colModifiedBy", { defaultValue: "Modified by" }))}
            {header("modified", t("colModified", { defaultValue: "Modified" }))}
            <th scope="col" className="px-3 py-2">
              <span className="sr-only">{t("colActions", { defaultValue: "Actions" })}</span>
            </th>
          </tr>
        </thead>
        <tbody>
          {items.length === 0 ? (
            <tr>
              <td colSpan={5} className="px-3 py-10 text-center text-sm text-muted-foreground">
                {searching
                  ? t("noFilesMatchSearch", { defaultValue: "No files match your search." })
                  : t("noFilesInFolder", { defaultValue: "No files in this folder yet." })}
              </td>
            </tr>
          ) : (
            items.map((item) => (item.kind === "folder" ? folderRow(item) : fileRow(item)))
          )}
        </tbody>
      </table>
    </div>
  );
}
