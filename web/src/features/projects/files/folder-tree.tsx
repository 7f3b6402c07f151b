// The left panel of the files tab: the folder tree from the root down the
// expanded folders, and how much the project's files take of the storage.
import { ChevronDown, ChevronRight, Folder, FolderOpen, Home } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { formatFileSize } from "./file-size";
import { childFolders, ROOT_PATH, type FolderNode } from "./folder-model";
import { ProgressTrack } from "../../../ui/blocks/progress-track";

// 5 GiB: what the storage bar measures against; nothing limits uploads here.
export const STORAGE_QUOTA_BYTES = 5 * 1024 ** 3;

export type FolderTreeProps = {
  nodes: readonly FolderNode[];
  current: string;
  expanded: ReadonlySet<string>;
  totalSize: number;
  onOpen: (path: string) => void;
  onToggle: (path: string) => void;
};

export function FolderTree({ nodes, current, expanded, totalSize, onOpen, onToggle }: FolderTreeProps) {
  const { t } = useTranslation("projects");
  const root = nodes.find((node) => node.path === ROOT_PATH);
  const folderCount = nodes.filter((node) => node.depth > 0).length;
  const filled = Math.min(100, (totalSize / STORAGE_QUOTA_BYTES) * 100);

  const renderNode = (node: FolderNode) => {
    const children = childFolders(nodes, node.path);
    const open = expanded.has(node.path);
    const isCurrent = node.path === current;
    const Icon = node.path === ROOT_PATH ? Home : isCurrent ? FolderOpen : Folder;
    return (
      <li key={node.path}>
        <div className="flex items-center" style={{ paddingLeft: node.depth * 12 }}>
          {children.length > 0 ? (
            <button
              type="button"
              className="flex h-6 w-5 shrink-0 items-center justify-center text-muted-foreground hover:text-foreground"
              title={open ? t("collapseFolderTitle", { defaultValue: "Collapse" }) : t("expandFolderTitle", { defaultValue: "Expand" })}
              aria-label={open ? t("collapseFolderTitle", { defaultValue: "Collapse" }) : t("expandFolderTitle", { defaultValue: "Expand" })}
              aria-expanded={open}
              onClick={() => onToggle(node.path)}
            >
              {open ? <ChevronDown aria-hidden="true" className="h-3.5 w-3.5" /> : <ChevronRight aria-hidden="true" className="h-3.5 w-3.5" />}
            </button>
          ) : (
            <span className="w-5 shrink-0" />
          )}
          <button
            type="button"
            data-folder-node={node.path}
            aria-current={isCurrent ? "true" : undefined}
            className={cn(
              "flex min-w-0 flex-1 items-center gap-1.5 rounded px-1.5 py-1 text-left text-sm",
              isCurrent ? "bg-primary/10 font-medium text-foreground" : "text-muted-foreground hover:bg-muted hover:text-foreground",
            )}
            onClick={() => onOpen(node.path)}
            onDoubleClick={() => {
              if (children.length > 0) onToggle(node.path);
            }}
          >
            <Icon aria-hidden="true" className="h-4 w-4 shrink-0 text-amber" />
            <span className="truncate">{node.path === ROOT_PATH ? t("filesRootCrumb", { defaultValue: "Project root" }) : node.name}</span>
            {node.count > 0 ? <span className="ml-auto shrink-0 text-xs text-muted-foreground">{node.count}</span> : null}
          </button>
        </div>
        {open && children.length > 0 ? <ul>{children.map(renderNode)}</ul> : null}
      </li>
    );
  };

  return (
    <aside className="flex w-[240px] shrink-0 flex-col gap-3 border-r border-border p-3">
      <div className="flex items-center justify-between text-xs font-semibold tracking-wide text-muted-foreground uppercase">
        <span>{t("foldersLabel", { defaultValue: "Folders" })}</span>
        <span>{folderCount}</span>
      </div>
      <nav aria-label={t("foldersLabel", { defaultValue: "Folders" })} className="min-h-0 flex-1 overflow-y-auto">
        <ul>{root ? renderNode(root) : null}</ul>
      </nav>
      <div className="rounded-md border border-border p-2.5">
        <div className="text-xs font-medium text-muted-foreground">{t("storageLabel", { defaultValue: "Storage" })}</div>
        <ProgressTrack
          percent={filled}
          valueNow={Math.round(filled)}
          label={t("storageLabel", { defaultValue: "Storage" })}
          className="mt-1.5"
          fillClassName="bg-primary"
        />
        <div className="mt-1 text-xs text-muted-foreground" data-storage-text="">
          {formatFileSize(totalSize)} / 5 GB
        </div>
      </div>
    </aside>
  );
}
