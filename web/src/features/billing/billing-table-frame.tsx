// The frame of the billing tabs' tables: a box that scrolls both ways under
// the page, a sticky header row of column titles, the line shown when the
// period holds no rows, and a sticky total row under the rows there are.
// Every row is laid out on the table's own grid of columns.
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";

export type BillingColumn = { key: string; label: ReactNode; right?: boolean };

export type BillingTableFrameProps = {
  label: string;
  // The grid classes every row shares, and the table's least width.
  grid: string;
  tableClassName: string;
  columns: readonly BillingColumn[];
  emptyText: string;
  rowCount: number;
  // The cells of the total row; shown while there are rows.
  total: ReactNode;
  children: ReactNode;
  "data-tour"?: string;
};

export const BILLING_ROW = "border-b border-border py-2.5 text-sm hover:bg-muted/40";

export function BillingTableFrame({ label, grid, tableClassName, columns, emptyText, rowCount, total, children, "data-tour": tour }: BillingTableFrameProps) {
  return (
    <div data-tour={tour} className="max-h-[calc(100vh-280px)] overflow-auto rounded-md border border-border bg-card">
      <div role="table" aria-label={label} className={tableClassName}>
        <div role="row" className={cn(grid, "sticky top-0 z-10 border-b border-border bg-muted py-2 text-[10px] font-semibold tracking-wide text-muted-foreground uppercase")}>
          {columns.map((column) => (
            <span role="columnheader" key={column.key} className={column.right ? "text-right" : undefined}>
              {column.label}
            </span>
          ))}
          <span role="columnheader" />
        </div>
        {rowCount === 0 ? <p className="px-4 py-10 text-center text-sm text-muted-foreground">{emptyText}</p> : null}
        {children}
        {rowCount > 0 ? <div role="row" className={cn(grid, "sticky bottom-0 border-t border-border bg-muted py-2.5 text-sm font-semibold")}>{total}</div> : null}
      </div>
    </div>
  );
}
