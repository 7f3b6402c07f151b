// The frame the support tables share: a sideways-scrolling table with a
// header row of sortable columns and a body that draws only the rows near
// the window.
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";
import { SidewaysScroller } from "../../ui/frame/sideways-overflow";
import { SortHeader } from "./list-cells";
import type { ListFilterState } from "./list-filters";
import { useRowWindow } from "./use-row-window";

export type TableSort = Pick<ListFilterState, "sortField" | "sortDir">;

// A column title: a sort button when the column has a field, plain text
// otherwise.
export function sortableHeader(sort: TableSort, onSort: (field: string) => void) {
  return (label: string, field?: string) =>
    field ? <SortHeader label={label} field={field} current={sort.sortField} dir={sort.sortDir} onSort={onSort} /> : <span className="text-[11px] font-semibold uppercase tracking-wide">{label}</span>;
}

type FrameProps<R> = {
  rows: readonly R[];
  rowPx: number;
  grid: string;
  // The table's least width, as a whole class so the style scan sees it.
  widthClass: string;
  tour: string;
  label: string;
  head: ReactNode;
  renderRow: (row: R) => ReactNode;
};

export function SupportTableFrame<R>({ rows, rowPx, grid, widthClass, tour, label, head, renderRow }: FrameProps<R>) {
  const shown = useRowWindow(rows.length, rowPx);
  return (
    <SidewaysScroller className="rounded-md border border-border bg-card">
      <div className={widthClass} data-tour={tour} role="table" aria-label={label}>
        <div role="row" className={cn(grid, "h-9 border-b border-border bg-muted/40 text-muted-foreground")}>
          {head}
        </div>
        <div ref={shown.ref} style={{ paddingTop: shown.start * rowPx, paddingBottom: (rows.length - shown.end) * rowPx }}>
          {rows.slice(shown.start, shown.end).map(renderRow)}
        </div>
      </div>
    </SidewaysScroller>
  );
}
