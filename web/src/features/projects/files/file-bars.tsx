// The bars over the file list: the search with the new-folder and upload
// buttons, where the user is (history steps, up, the folder path) and what
// is selected, with the actions on the selection.
import { ArrowLeft, ArrowRight, ArrowUp, FolderPlus, Home, Search, Upload, X } from "lucide-react";
import { useRef } from "react";
import { useTranslation } from "react-i18next";

import { buttonDanger, buttonPrimary, buttonSecondary, field, iconButton } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";
import { ancestorPaths, folderName, parentFolderPath, ROOT_PATH } from "./folder-model";
import type { FolderHistory } from "./navigation";

export type FilesToolbarProps = {
  search: string;
  onSearch: (value: string) => void;
  readOnly: boolean;
  uploading: boolean;
  onNewFolder: () => void;
  onUpload: (file: File) => Promise<unknown>;
};

export function FilesToolbar({ search, onSearch, readOnly, uploading, onNewFolder, onUpload }: FilesToolbarProps) {
  const { t } = useTranslation("projects");
  const chooser = useRef<HTMLInputElement | null>(null);
  return (
    <div className="flex flex-wrap items-center gap-2">
      <label className={cn(field, "w-[320px]")}>
        <Search aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
        <input
          type="search"
          className="min-w-0 flex-1 bg-transparent outline-none"
          value={search}
          aria-label={t("searchFilesPlaceholder", { defaultValue: "Search files…" })}
          placeholder={t("searchFilesPlaceholder", { defaultValue: "Search files…" })}
          onChange={(event) => onSearch(event.target.value)}
        />
      </label>
      <div className="flex-1" />
      {readOnly ? null : (
        <>
          <button type="button" className={buttonSecondary} onClick={onNewFolder}>
            <FolderPlus aria-hidden="true" className="h-4 w-4" />
            {t("newFolderBtn", { defaultValue: "New folder" })}
          </button>
          <button type="button" className={buttonPrimary} disabled={uploading} onClick={() => chooser.current?.click()}>
            <Upload aria-hidden="true" className="h-4 w-4" />
            {t("uploadBtn", { defaultValue: "Upload" })}
          </button>
          <input
            ref={chooser}
            type="file"
            hidden
            data-file-chooser=""
            onChange={(event) => {
              const input = event.currentTarget;
              const chosen = input.files?.[0];
              if (chosen) void onUpload(chosen).finally(() => (input.value = ""));
            }}
          />
        </>
      )}
    </div>
  );
}

export type FolderLocationProps = {
  history: FolderHistory;
  current: string;
  onStep: (by: -1 | 1) => void;
  onOpen: (path: string) => void;
};

export function FolderLocation({ history, current, onStep, onOpen }: FolderLocationProps) {
  const { t } = useTranslation("projects");
  const crumbs = current === ROOT_PATH ? [] : [...ancestorPaths(current).filter((p) => p !== ROOT_PATH), current];
  return (
    <>
      <button type="button" className={iconButton} title={t("filesBackBtn", { defaultValue: "Back" })} aria-label={t("filesBackBtn", { defaultValue: "Back" })} disabled={history.index === 0} onClick={() => onStep(-1)}>
        <ArrowLeft aria-hidden="true" className="h-4 w-4" />
      </button>
      <button type="button" className={iconButton} title={t("filesForwardBtn", { defaultValue: "Forward" })} aria-label={t("filesForwardBtn", { defaultValue: "Forward" })} disabled={history.index >= history.entries.length - 1} onClick={() => onStep(1)}>
        <ArrowRight aria-hidden="true" className="h-4 w-4" />
      </button>
      <button type="button" className={iconButton} title={t("filesUpBtn", { defaultValue: "Up to parent folder" })} aria-label={t("filesUpBtn", { defaultValue: "Up to parent folder" })} disabled={current === ROOT_PATH} onClick={() => onOpen(parentFolderPath(current))}>
        <ArrowUp aria-hidden="true" className="h-4 w-4" />
      </button>
      <nav aria-label={t("filesBreadcrumbLabel", { defaultValue: "Folder path" })} className="flex min-w-0 items-center gap-1 text-sm">
        <button type="button" className={cn(iconButton, "border-transparent")} title={t("filesRootBtn", { defaultValue: "Project root" })} aria-label={t("filesRootBtn", { defaultValue: "Project root" })} onClick={() => onOpen(ROOT_PATH)}>
          <Home aria-hidden="true" className="h-4 w-4" />
        </button>
        <Crumb label={t("filesRootCrumb", { defaultValue: "Project root" })} last={crumbs.length === 0} onClick={() => onOpen(ROOT_PATH)} />
        {crumbs.map((path, i) => (
          <span key={path} className="flex min-w-0 items-center gap-1">
            <span className="text-muted-foreground">/</span>
            <Crumb label={folderName(path)} last={i === crumbs.length - 1} onClick={() => onOpen(path)} />
          </span>
        ))}
      </nav>
    </>
  );
}

export type SelectionBarProps = {
  count: number;
  onDownload: () => void;
  onMove: () => void;
  onDelete: () => void;
  onClear: () => void;
};

export function SelectionBar({ count, onDownload, onMove, onDelete, onClear }: SelectionBarProps) {
  const { t } = useTranslation("projects");
  return (
    <div className="ml-auto flex items-center gap-1.5" data-selection-bar="">
      <span className="text-sm font-medium">{t("filesSelectedCount", { defaultValue: "{{count}} selected", count })}</span>
      <span className="hidden text-xs text-muted-foreground xl:inline">{t("filesSelectionHint", { defaultValue: "Ctrl/Shift + click to extend" })}</span>
      <button
        type="button"
        className={buttonSecondary}
        title={t("filesBulkDownloadHint", { defaultValue: "Folders are zipped; loose files download individually" })}
        onClick={onDownload}
      >
        {t("filesBulkDownloadBtn", { defaultValue: "Download" })}
      </button>
      <button type="button" className={buttonSecondary} onClick={onMove}>
        {t("filesMoveBtn", { defaultValue: "Move to…" })}
      </button>
      <button type="button" className={buttonDanger} onClick={onDelete}>
        {t("common:delete", { defaultValue: "Delete" })}
      </button>
      <button type="button" className={iconButton} title={t("filesClearSelectionBtn", { defaultValue: "Clear selection" })} aria-label={t("filesClearSelectionBtn", { defaultValue: "Clear selection" })} onClick={onClear}>
        <X aria-hidden="true" className="h-4 w-4" />
      </button>
    </div>
  );
}

function Crumb({ label, last, onClick }: { label: string; last: boolean; onClick: () => void }) {
  if (last) return <span className="truncate font-medium text-foreground" aria-current="location">{label}</span>;
  return (
    <button type="button" className="truncate text-muted-foreground hover:text-foreground hover:underline" onClick={onClick}>
      {label}
    </button>
  );
}
