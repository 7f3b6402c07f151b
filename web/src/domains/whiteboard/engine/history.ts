// The undo and redo stacks of a board. An entry is what one user action did;
// undoing performs its inverse. Ids change when an undone deletion brings
// elements back under new ids, and disappear when someone else deletes an
// element: both are applied to every entry so the stacks never name an
// element that is gone.
import type { BoardElement, ElementPatch } from "./types";

export type HistoryEntry =
  | { kind: "create"; elements: BoardElement[] }
  | { kind: "delete"; elements: BoardElement[] }
  | { kind: "update"; before: ElementPatch[]; after: ElementPatch[] };

export const HISTORY_LIMIT = 100;

export function invertEntry(entry: HistoryEntry): HistoryEntry {
  if (entry.kind === "create") return { kind: "delete", elements: entry.elements };
  if (entry.kind === "delete") return { kind: "create", elements: entry.elements };
  return { kind: "update", before: entry.after, after: entry.before };
}

function entryIsEmpty(entry: HistoryEntry): boolean {
  return entry.kind === "update" ? entry.after.length === 0 : entry.elements.length === 0;
}

function mapEntry(entry: HistoryEntry, rename: (id: string) => string | null): HistoryEntry {
  const renamed = <T extends { element_id: string }>(list: T[]): T[] =>
    list.flatMap((item) => {
      const id = rename(item.element_id);
      if (id === null) return [];
      return [id === item.element_id ? item : { ...item, element_id: id }];
    });
  if (entry.kind === "update") return { kind: "update", before: renamed(entry.before), after: renamed(entry.after) };
  return { kind: entry.kind, elements: renamed(entry.elements) };
}

export class BoardHistory {
  undoStack: HistoryEntry[] = [];
  redoStack: HistoryEntry[] = [];

  record(entry: HistoryEntry): void {
    if (entryIsEmpty(entry)) return;
    this.undoStack.push(entry);
    if (this.undoStack.length > HISTORY_LIMIT) this.undoStack.shift();
    this.redoStack = [];
  }

  clear(): void {
    this.undoStack = [];
    this.redoStack = [];
  }

  private mapAll(rename: (id: string) => string | null): void {
    const apply = (stack: HistoryEntry[]) => stack.map((e) => mapEntry(e, rename)).filter((e) => !entryIsEmpty(e));
    this.undoStack = apply(this.undoStack);
    this.redoStack = apply(this.redoStack);
  }

  forget(ids: Iterable<string>): void {
    const gone = new Set(ids);
    if (gone.size === 0) return;
    this.mapAll((id) => (gone.has(id) ? null : id));
  }

  rename(renames: ReadonlyMap<string, string>): void {
    if (renames.size === 0) return;
    this.mapAll((id) => renames.get(id) ?? id);
  }
}
