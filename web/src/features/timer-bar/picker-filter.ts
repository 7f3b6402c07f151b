// The task panel's lists: narrowed to the candidates the chip offers (both
// full lists when no entry matches), then to the search text, which matches
// the title, the project's name or the parent's title, trimmed and without
// regard to case. Pure.
import type { PickerEntry } from "../../work-context/build-context";

export type PanelLists = { tasks: PickerEntry[]; subtasks: PickerEntry[] };

export function candidateLists(all: PanelLists, candidates: string[] | null): PanelLists {
  if (!candidates) return all;
  const wanted = new Set(candidates);
  const tasks = all.tasks.filter((e) => wanted.has(e.id));
  const subtasks = all.subtasks.filter((e) => wanted.has(e.id));
  return tasks.length === 0 && subtasks.length === 0 ? all : { tasks, subtasks };
}

export function searchLists(lists: PanelLists, search: string): PanelLists {
  const needle = search.trim().toLowerCase();
  if (!needle) return lists;
  const keeps = (e: PickerEntry) =>
    [e.title, e.projectName, e.parentTitle].some((text) => (text ?? "").toLowerCase().includes(needle));
  return { tasks: lists.tasks.filter(keeps), subtasks: lists.subtasks.filter(keeps) };
}
