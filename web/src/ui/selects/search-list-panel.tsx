// The open list of a searchable picker: a panel as wide as the field, below
// it or above it when there is more room there, with the search field on top
// and the options in a scrolling list box. Render thread only.
import type { ReactNode } from "react";

import { FloatingPanel } from "../layers/floating-panel";
import { listTop, searchListPlacement } from "../layers/placement";
import { SearchField } from "./list-parts";
import type { useSearchPanel } from "./use-search-panel";

type SearchListPanelProps = {
  panel: ReturnType<typeof useSearchPanel<HTMLDivElement>>;
  label: string | undefined;
  count: number;
  searchPlaceholder?: string;
  // Room wanted below the field before the list opens above it, the list's
  // height limit, and how far the measure may be off before it flips.
  minBelow: number;
  cap: number;
  slack?: number;
  children: ReactNode;
};

export function SearchListPanel({ panel, label, count, searchPlaceholder, minBelow, cap, slack, children }: SearchListPanelProps) {
  const placement = (trigger: Parameters<typeof searchListPlacement>[0], vp: Parameters<typeof searchListPlacement>[1]) =>
    searchListPlacement(trigger, vp, minBelow, cap, slack);
  return (
    <FloatingPanel
      anchorRef={panel.triggerRef}
      panelRef={panel.panelRef}
      className="flex flex-col p-0"
      prepare={(trigger, vp) => ({ width: trigger.width, maxHeight: placement(trigger, vp).maxHeight })}
      place={(trigger, size, vp) => ({ left: trigger.left, top: listTop(trigger, size.height, placement(trigger, vp).above) })}
    >
      <SearchField value={panel.query} onChange={panel.setQuery} count={count} inputRef={panel.searchRef} placeholder={searchPlaceholder} />
      <div role="listbox" aria-label={label} className="min-h-0 flex-1 overflow-y-auto p-1">
        {children}
      </div>
    </FloatingPanel>
  );
}
