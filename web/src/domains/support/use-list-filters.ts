// The filter state of one support list tab with its saved views: read once
// when the tab is shown, written back whole after every change. The default
// view applies from the first drawing unless the page opened the tab for one
// client.
import { useState } from "react";

import { clearedFilters, emptyFilters, nextSort, type ListFilterState, type SortDir } from "./list-filters";
import { addView, defaultViewOf, filtersOfView, loadSavedViews, removeView, storeSavedViews, toggleDefault, type SavedView, type SupportListTab } from "./saved-views";

type Start = { filters: ListFilterState; views: SavedView[]; activeViewId: string | null };

function start(tab: SupportListTab, defaults: { sortField: string; sortDir: SortDir }, initialClientFilter?: readonly string[]): Start {
  const views = loadSavedViews();
  const base = emptyFilters(defaults.sortField, defaults.sortDir);
  if (initialClientFilter && initialClientFilter.length > 0) return { filters: { ...base, clientFilter: [...initialClientFilter] }, views, activeViewId: null };
  const chosen = defaultViewOf(views, tab);
  return chosen ? { filters: filtersOfView(chosen, defaults), views, activeViewId: chosen.id } : { filters: base, views, activeViewId: null };
}

export function useListFilters(tab: SupportListTab, defaults: { sortField: string; sortDir: SortDir }, initialClientFilter?: readonly string[]) {
  const [state, setState] = useState<Start>(() => start(tab, defaults, initialClientFilter));
  const withViews = (views: SavedView[], patch: Partial<Start> = {}) => {
    storeSavedViews(views);
    setState((s) => ({ ...s, ...patch, views }));
  };
  return {
    filters: state.filters,
    views: state.views,
    activeViewId: state.activeViewId,
    patch: (patch: Partial<ListFilterState>) => setState((s) => ({ ...s, filters: { ...s.filters, ...patch } })),
    sortBy: (field: string) => setState((s) => ({ ...s, filters: { ...s.filters, ...nextSort(s.filters, field) } })),
    clear: () => setState((s) => ({ ...s, filters: clearedFilters(s.filters), activeViewId: null })),
    selectView: (view: SavedView | null) =>
      setState((s) => ({
        ...s,
        filters: view ? filtersOfView(view, defaults) : emptyFilters(defaults.sortField, defaults.sortDir),
        activeViewId: view ? view.id : null,
      })),
    saveView: (name: string) => {
      const views = addView(state.views, tab, name, state.filters);
      if (views) withViews(views, { activeViewId: views[views.length - 1]!.id });
    },
    deleteView: (id: string) => withViews(removeView(state.views, id), state.activeViewId === id ? { activeViewId: null } : {}),
    setDefault: (id: string) => withViews(toggleDefault(state.views, id)),
  };
}

export type ListFilters = ReturnType<typeof useListFilters>;
