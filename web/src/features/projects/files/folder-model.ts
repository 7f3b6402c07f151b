// The folders of a project's files: paths, the tree nodes built from the
// service's folder records, and the sizes and latest uploads summed up each
// folder's subtree. "/" is the project root; every other folder is "/" and
// its names joined by "/".
import type { ProjectFile, ProjectFolder } from "../../../api/records/work";

export const ROOT_PATH = "/";
export const ROOT_NAME = "Project root";

export type FolderNode = {
  path: string;
  name: string;
  count: number;
  depth: number;
  parent: string | null;
  modifiedAt: string | null;
  modifiedByName: string | null;
};

export type FolderStats = { size: number; latestAt: string | null; latestBy: string | null };

export function normalizeFolderPath(path: string | null | undefined): string {
  if (!path) return ROOT_PATH;
  return path.startsWith("/") ? path : `/${path}`;
}

export function parentFolderPath(path: string): string {
  const at = path.lastIndexOf("/");
  return at <= 0 ? ROOT_PATH : path.slice(0, at);
}

export function folderName(path: string): string {
  return path === ROOT_PATH ? ROOT_NAME : path.slice(path.lastIndexOf("/") + 1);
}

export function folderDepth(path: string): number {
  return path === ROOT_PATH ? 0 : path.split("/").length - 1;
}

// The folder that holds `child` once it is placed in `parent`.
export function childPath(parent: string, name: string): string {
  return parent === ROOT_PATH ? `/${name}` : `${parent}/${name}`;
}

// Whether `path` lies strictly inside `folder`.
export function isInsideFolder(path: string, folder: string): boolean {
  if (folder === ROOT_PATH) return path !== ROOT_PATH;
  return path.startsWith(`${folder}/`);
}

export function isAtOrInside(path: string, folder: string): boolean {
  return path === folder || isInsideFolder(path, folder);
}

// Every folder above `path`, the root first, `path` itself excluded.
export function ancestorPaths(path: string): string[] {
  const out: string[] = [];
  for (let at = parentFolderPath(path); ; at = parentFolderPath(at)) {
    if (at === path) break;
    out.unshift(at);
    if (at === ROOT_PATH) break;
  }
  return path === ROOT_PATH ? [] : out;
}

export function fileFolder(file: ProjectFile): string {
  return normalizeFolderPath(file.folder_path);
}

export function fileDisplayName(file: ProjectFile): string {
  return file.original_name || file.filename || file.name || "";
}

// A file is hidden from the client only when the service says so outright.
export function isInternalFile(file: ProjectFile): boolean {
  return file.client_visible === false;
}

type FolderRecordOf = { path: string; modifiedAt: string | null; modifiedByName: string | null };

function readFolder(folder: ProjectFolder): FolderRecordOf {
  if (typeof folder === "string") return { path: normalizeFolderPath(folder), modifiedAt: null, modifiedByName: null };
  return {
    path: normalizeFolderPath(folder.folder_path ?? ROOT_PATH),
    modifiedAt: folder.modified_at ?? null,
    modifiedByName: folder.modified_by_name ?? null,
  };
}

// The folders are those the service has records of, with all their
// ancestors and the root; a file in an unrecorded folder adds none.
export function buildFolderNodes(folders: readonly ProjectFolder[], files: readonly ProjectFile[]): FolderNode[] {
  const records = new Map<string, FolderRecordOf>();
  for (const folder of folders) {
    const read = readFolder(folder);
    records.set(read.path, read);
  }
  const paths = new Set<string>([ROOT_PATH]);
  for (const path of records.keys()) {
    paths.add(path);
    for (const above of ancestorPaths(path)) paths.add(above);
  }
  const counts = new Map<string, number>();
  for (const file of files) {
    const folder = fileFolder(file);
    counts.set(folder, (counts.get(folder) ?? 0) + 1);
  }
  return [...paths]
    .sort((a, b) => a.localeCompare(b))
    .map((path) => {
      const depth = folderDepth(path);
      return {
        path,
        name: folderName(path),
        count: counts.get(path) ?? 0,
        depth,
        parent: depth === 0 ? null : parentFolderPath(path),
        modifiedAt: records.get(path)?.modifiedAt ?? null,
        modifiedByName: records.get(path)?.modifiedByName ?? null,
      };
    });
}

export function timeOf(value: string | null | undefined): number | null {
  if (!value) return null;
  const at = Date.parse(value);
  return Number.isNaN(at) ? null : at;
}

// Per folder, what its whole subtree holds: each file counts for its own
// folder, every folder above it and the root.
export function folderStats(files: readonly ProjectFile[]): Map<string, FolderStats> {
  const stats = new Map<string, FolderStats>();
  for (const file of files) {
    const folder = fileFolder(file);
    const at = timeOf(file.uploaded_at);
    for (const path of [...ancestorPaths(folder), folder]) {
      const entry = stats.get(path) ?? { size: 0, latestAt: null, latestBy: null };
      entry.size += file.size ?? 0;
      const latest = timeOf(entry.latestAt);
      if (at !== null && (latest === null || at > latest)) {
        entry.latestAt = file.uploaded_at ?? null;
        entry.latestBy = file.uploaded_by_name?.trim() || null;
      }
      stats.set(path, entry);
    }
  }
  return stats;
}

export function childFolders(nodes: readonly FolderNode[], path: string): FolderNode[] {
  return nodes.filter((node) => node.parent === path);
}

// The archive's suggested name: runs of anything but ASCII letters, digits,
// "-" and "_" become one "-".
export function zipFileName(name: string): string {
  return `${(name || "folder").replace(/[^A-Za-z0-9_-]+/g, "-")}.zip`;
}

// A path after the folder `from` was renamed to `to`.
export function pathAfterRename(path: string, from: string, to: string): string {
  if (path === from) return to;
  if (isInsideFolder(path, from)) return to + path.slice(from.length);
  return path;
}
