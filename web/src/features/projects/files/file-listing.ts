// What the files table lists and what the user's actions on it come to:
// the rows of a folder or of a search, their order, the selection a click
// leaves, and the requests a move or a delete of the selection sends.
import { entityId } from "../../../api/records/identity";
import type { ProjectFile } from "../../../api/records/work";
import {
  childFolders,
  childPath,
  fileDisplayName,
  fileFolder,
  folderName,
  isAtOrInside,
  isInsideFolder,
  parentFolderPath,
  timeOf,
  type FolderNode,
  type FolderStats,
} from "./folder-model";

export type SortKey = "name" | "size" | "modified";
export type SortDirection = "asc" | "desc";
export type FileSort = { key: SortKey; direction: SortDirection };

export type ListItem = { kind: "folder"; id: string; node: FolderNode } | { kind: "file"; id: string; file: ProjectFile };

export const FOLDER_ID_PREFIX = "folder:";
export const folderItemId = (path: string) => FOLDER_ID_PREFIX + path;
export const fileItemId = (file: ProjectFile) => String(entityId(file));

export function nextSort(current: FileSort, key: SortKey): FileSort {
  if (current.key === key) return { key, direction: current.direction === "asc" ? "desc" : "asc" };
  return { key, direction: "asc" };
}

const OLDEST = Number.NEGATIVE_INFINITY;

function compareFolders(a: FolderNode, b: FolderNode, key: SortKey, stats: ReadonlyMap<string, FolderStats>): number {
  if (key === "size") return (stats.get(a.path)?.size ?? 0) - (stats.get(b.path)?.size ?? 0);
  if (key === "modified") return (timeOf(stats.get(a.path)?.latestAt) ?? OLDEST) - (timeOf(stats.get(b.path)?.latestAt) ?? OLDEST) || 0;
  return a.name.localeCompare(b.name);
}

function compareFiles(a: ProjectFile, b: ProjectFile, key: SortKey): number {
  if (key === "size") return (a.size ?? 0) - (b.size ?? 0);
  if (key === "modified") return (timeOf(a.uploaded_at) ?? OLDEST) - (timeOf(b.uploaded_at) ?? OLDEST) || 0;
  return fileDisplayName(a).toLowerCase().localeCompare(fileDisplayName(b).toLowerCase());
}

// Infinity minus Infinity is NaN; two missing times are equal.
const sane = (n: number) => (Number.isNaN(n) ? 0 : n);

export type ListingInput = {
  nodes: readonly FolderNode[];
  files: readonly ProjectFile[];
  stats: ReadonlyMap<string, FolderStats>;
  current: string;
  search: string;
  sort: FileSort;
};

export function isSearching(search: string): boolean {
  return search.trim() !== "";
}

// A search lists matching files of the whole project and no folders; a
// folder lists its child folders, then its own files.
export function listItems({ nodes, files, stats, current, search, sort }: ListingInput): ListItem[] {
  const sign = sort.direction === "asc" ? 1 : -1;
  const needle = search.trim().toLowerCase();
  const shownFiles = needle
    ? files.filter(
        (file) => fileDisplayName(file).toLowerCase().includes(needle) || (file.uploaded_by_name ?? "").toLowerCase().includes(needle),
      )
    : files.filter((file) => fileFolder(file) === current);
  const shownFolders = needle ? [] : childFolders(nodes, current);
  const folders = [...shownFolders].sort((a, b) => sign * sane(compareFolders(a, b, sort.key, stats)));
  const sortedFiles = [...shownFiles].sort((a, b) => sign * sane(compareFiles(a, b, sort.key)));
  return [
    ...folders.map((node): ListItem => ({ kind: "folder", id: folderItemId(node.path), node })),
    ...sortedFiles.map((file): ListItem => ({ kind: "file", id: fileItemId(file), file })),
  ];
}

// ------------------------------------------------------------ selection

export type Selection = { ids: ReadonlySet<string>; anchor: string | null };
export const EMPTY_SELECTION: Selection = { ids: new Set(), anchor: null };
export type ClickKeys = { ctrl: boolean; shift: boolean };

export function selectAfterClick(selection: Selection, order: readonly string[], clicked: string, keys: ClickKeys): Selection {
  if (keys.shift && selection.anchor !== null) {
    const from = order.indexOf(selection.anchor);
    const to = order.indexOf(clicked);
    if (from < 0 || to < 0) return { ids: new Set([clicked]), anchor: selection.anchor };
    const [low, high] = from <= to ? [from, to] : [to, from];
    return { ids: new Set(order.slice(low, high + 1)), anchor: selection.anchor };
  }
  if (keys.ctrl) {
    const ids = new Set(selection.ids);
    if (ids.has(clicked)) ids.delete(clicked);
    else ids.add(clicked);
    return { ids, anchor: clicked };
  }
  return { ids: new Set([clicked]), anchor: clicked };
}

// ---------------------------------------------------- move and delete

export type SelectedItems = { folders: string[]; files: ProjectFile[] };

// The selection reduced to what must be sent: folders not inside another
// selected folder, and files not inside a selected folder (they go with it).
export function reduceSelection(ids: ReadonlySet<string>, allFiles: readonly ProjectFile[]): SelectedItems {
  const selectedFolders = [...ids].filter((id) => id.startsWith(FOLDER_ID_PREFIX)).map((id) => id.slice(FOLDER_ID_PREFIX.length));
  const folders = selectedFolders.filter((path) => !selectedFolders.some((other) => other !== path && isInsideFolder(path, other)));
  const files = allFiles.filter(
    (file) => ids.has(fileItemId(file)) && !folders.some((folder) => isAtOrInside(fileFolder(file), folder)),
  );
  return { folders, files };
}

export type MovePlan = {
  folderRenames: { oldPath: string; newPath: string }[];
  fileMoves: { fileId: string; folderPath: string }[];
};

export function planMove(ids: ReadonlySet<string>, allFiles: readonly ProjectFile[], destination: string): MovePlan {
  const { folders, files } = reduceSelection(ids, allFiles);
  return {
    folderRenames: folders
      .map((oldPath) => ({ oldPath, newPath: childPath(destination, folderName(oldPath)) }))
      .filter((rename) => rename.newPath !== rename.oldPath),
    fileMoves: files.filter((file) => fileFolder(file) !== destination).map((file) => ({ fileId: fileItemId(file), folderPath: destination })),
  };
}

export type MoveTargetBlock = "self" | "descendant" | null;

export function moveTargetBlock(path: string, ids: ReadonlySet<string>): MoveTargetBlock {
  if (ids.has(folderItemId(path))) return "self";
  for (const id of ids) {
    if (id.startsWith(FOLDER_ID_PREFIX) && isInsideFolder(path, id.slice(FOLDER_ID_PREFIX.length))) return "descendant";
  }
  return null;
}

// Where the view goes once `deleted` folders are gone: the parent of the
// deleted folder that holds the current one, else where it is.
export function folderAfterDelete(current: string, deleted: readonly string[]): string {
  const holder = deleted.find((folder) => isAtOrInside(current, folder));
  return holder === undefined ? current : parentFolderPath(holder);
}
