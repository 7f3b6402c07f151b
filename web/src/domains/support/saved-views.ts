// Saved filter views of the support lists, kept in the web view's local
// storage as one list for both tabs. The stored text is outside input: it
// may be hand-edited or left by an older build, so each entry is checked
// and the malformed ones are dropped one by one.
import { emptyFilters, type ListFilterState, type SortDir } from "./list-filters";

export const SAVED_VIEWS_KEY = "corvane_support_saved_views";
export const VIEW_NAME_MAX = 40;

export type SupportListTab = "incidents" | "changes";

export type SavedView = {
  id: string;
  name: string;
  tab: SupportListTab;
  isDefault: boolean;
  filters: Partial<ListFilterState>;
};

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);

function asView(v: unknown): SavedView | null {
  if (!isObject(v)) return null;
  if (v.tab !== "incidents" && v.tab !== "changes") return null;
  if (typeof v.id !== "string" || typeof v.name !== "string") return null;
  return { id: v.id, name: v.name, tab: v.tab, isDefault: v.isDefault === true, filters: isObject(v.filters) ? (v.filters as Partial<ListFilterState>) : {} };
}

export function parseSavedViews(text: string | null): SavedView[] {
  if (!text) return [];
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return [];
  }
  if (!Array.isArray(parsed)) return [];
  return parsed.map(asView).filter((v): v is SavedView => v !== null);
}

export function loadSavedViews(storage: Pick<Storage, "getItem"> | null = safeStorage()): SavedView[] {
  try {
    return parseSavedViews(storage?.getItem(SAVED_VIEWS_KEY) ?? null);
  } catch {
    return [];
  }
}

export function storeSavedViews(views: readonly SavedView[], storage: Pick<Storage, "setItem"> | null = safeStorage()): void {
  try {
    storage?.setItem(SAVED_VIEWS_KEY, JSON.stringify(views));
  } catch {
    // A full or refused storage loses the views of this session only.
  }
}

function safeStorage(): Storage | null {
  try {
    return typeof localStorage === "undefined" ? null : localStorage;
  } catch {
    return null;
  }
}

export function newViewId(now: number = Date.now(), random: number = Math.random()): string {
  return now.toString(36) + random.toString(36).slice(2, 6).padEnd(4, "0");
}

const LIST_FIELDS = [
  "statusFilter",
  "priorityFilter",
  "typeFilter",
  "riskFilter",
  "teamFilter",
  "assigneeFilter",
  "clientFilter",
  "projectFilter",
] as const;

const stringList = (v: unknown): string[] => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : []);
const textOf = (v: unknown): string => (typeof v === "string" ? v : "");

// What selecting a view sets: every field as stored, a missing list empty,
// and the tab's default sort when the view keeps none.
export function filtersOfView(view: SavedView, defaults: { sortField: string; sortDir: SortDir }): ListFilterState {
  const f = view.filters;
  const next = emptyFilters(defaults.sortField, defaults.sortDir);
  for (const key of LIST_FIELDS) next[key] = stringList(f[key]);
  next.search = textOf(f.search);
  next.dateFrom = textOf(f.dateFrom);
  next.dateTo = textOf(f.dateTo);
  next.myWorkOnly = f.myWorkOnly === true;
  if (textOf(f.sortField) !== "") next.sortField = textOf(f.sortField);
  if (f.sortDir === "asc" || f.sortDir === "desc") next.sortDir = f.sortDir;
  return next;
}

export function viewFilters(tab: SupportListTab, f: ListFilterState): Partial<ListFilterState> {
  const own = tab === "incidents" ? ["priorityFilter"] : ["typeFilter", "riskFilter"];
  const kept: Partial<ListFilterState> = {};
  const keys = ["myWorkOnly", "search", "statusFilter", ...own, "teamFilter", "assigneeFilter", "clientFilter", "projectFilter", "dateFrom", "dateTo", "sortField", "sortDir"];
  for (const k of keys) (kept as Record<string, unknown>)[k] = f[k as keyof ListFilterState];
  return kept;
}

export function addView(views: readonly SavedView[], tab: SupportListTab, name: string, f: ListFilterState, id: string = newViewId()): SavedView[] | null {
  const trimmed = name.trim().slice(0, VIEW_NAME_MAX);
  if (trimmed === "") return null;
  return [...views, { id, name: trimmed, tab, isDefault: false, filters: viewFilters(tab, f) }];
}

export function removeView(views: readonly SavedView[], id: string): SavedView[] {
  return views.filter((v) => v.id !== id);
}

// One default per tab; choosing the current default clears it. The other
// tab's views keep their flag.
export function toggleDefault(views: readonly SavedView[], id: string): SavedView[] {
  const chosen = views.find((v) => v.id === id);
  if (!chosen) return [...views];
  const clearing = chosen.isDefault;
  return views.map((v) => (v.tab !== chosen.tab ? v : { ...v, isDefault: clearing ? false : v.id === id }));
}

export function defaultViewOf(views: readonly SavedView[], tab: SupportListTab): SavedView | undefined {
  return views.find((v) => v.tab === tab && v.isDefault);
}
