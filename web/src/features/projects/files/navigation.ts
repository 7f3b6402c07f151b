// The folder history of the files tab: opening a folder cuts the forward
// entries, Back and Forward move along the list, and a folder rename carries
// the entries that lead to where the user now is.
import { ancestorPaths, isInsideFolder, pathAfterRename, ROOT_PATH } from "./folder-model";

export type FolderHistory = { entries: readonly string[]; index: number };

export const START_HISTORY: FolderHistory = { entries: [ROOT_PATH], index: 0 };

export const currentFolder = (history: FolderHistory) => history.entries[history.index] ?? ROOT_PATH;

export function openFolder(history: FolderHistory, path: string): FolderHistory {
  if (path === currentFolder(history)) return history;
  const entries = [...history.entries.slice(0, history.index + 1), path];
  return { entries, index: entries.length - 1 };
}

export function stepHistory(history: FolderHistory, step: -1 | 1): FolderHistory {
  const index = history.index + step;
  return index < 0 || index >= history.entries.length ? history : { ...history, index };
}

// When the user stands in the renamed folder, the entries of that folder
// follow; when they stand inside it, the entries inside it follow. Other
// entries keep the old path.
export function historyAfterRename(history: FolderHistory, from: string, to: string): FolderHistory {
  const current = currentFolder(history);
  if (current === from) return { ...history, entries: history.entries.map((entry) => (entry === from ? to : entry)) };
  if (isInsideFolder(current, from)) {
    return { ...history, entries: history.entries.map((entry) => (isInsideFolder(entry, from) ? pathAfterRename(entry, from, to) : entry)) };
  }
  return history;
}

// The tree opens down to the current folder.
export function expandedWith(expanded: ReadonlySet<string>, current: string): ReadonlySet<string> {
  const wanted = [ROOT_PATH, ...ancestorPaths(current), current];
  if (wanted.every((path) => expanded.has(path))) return expanded;
  return new Set([...expanded, ...wanted]);
}
