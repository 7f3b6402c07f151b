// The filter row of a list page: a leading control (usually the search)
// and the filters, with the last ones folded into a menu when the bar is too
// narrow. Each filter's width is remembered from when it was last drawn in
// the row (160 px until then). The bar is the `filters` container that
// filter triggers read to collapse to icon squares.
import { SlidersHorizontal } from "lucide-react";
import { useRef, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { filterBarVisible } from "./fit";
import { FilterOverflowContext } from "./filter-overflow";
import { FoldedItemsMenu } from "./folded-items-menu";
import { useFoldingRow } from "./use-folding-row";

export type FilterItem = { key: string; node: ReactNode; end?: boolean };

export type FilterBarProps = {
  lead?: ReactNode;
  leadMinWidth?: number;
  items: readonly FilterItem[];
  className?: string;
  "data-tour"?: string;
};

const UNMEASURED_PX = 160;

export function FilterBar({ lead, leadMinWidth = 132, items, className, "data-tour": dataTour }: FilterBarProps) {
  const barRef = useRef<HTMLDivElement | null>(null);
  const hasLead = lead !== undefined && lead !== null;
  const { shown, itemRef } = useFoldingRow(
    barRef,
    items.map((i) => i.key),
    (widths, rowWidth) => filterBarVisible(widths.map((w) => w ?? UNMEASURED_PX), rowWidth, hasLead ? leadMinWidth : null),
    [hasLead, leadMinWidth],
  );

  const inRow = items.slice(0, shown);
  const folded = items.slice(shown);
  const firstEnd = inRow.findIndex((i) => i.end);
  return (
    <div ref={barRef} data-tour={dataTour} className={cn("@container/filters flex w-full items-center gap-3", className)}>
      {hasLead ? (
        <div className="min-w-0 flex-1" style={{ minWidth: leadMinWidth }}>
          {lead}
        </div>
      ) : null}
      {inRow.map((item, i) => (
        <div key={item.key} ref={itemRef(item.key)} className={cn("shrink-0", i === firstEnd && "ml-auto")}>
          {item.node}
        </div>
      ))}
      {folded.length > 0 ? <FilterOverflowMenu items={folded} /> : null}
    </div>
  );
}

function FilterOverflowMenu({ items }: { items: readonly FilterItem[] }) {
  const { t } = useTranslation("common");
  return (
    <FoldedItemsMenu
      label={t("moreFilters")}
      icon={SlidersHorizontal}
      asDialog
      buttonClassName="ml-auto h-9 w-9 border border-border bg-card"
      openClassName="border-primary/50 text-primary"
      panelWidth={(vp) => ({ width: Math.min(260, vp.width - 16) })}
      minPanelHeight={120}
    >
      <FilterOverflowContext.Provider value={true}>
        <div className="flex flex-col gap-2">
          {items.map((item) => (
            <div key={item.key} className="w-full [&_[data-filter-trigger]]:w-full">
              {item.node}
            </div>
          ))}
        </div>
      </FilterOverflowContext.Provider>
    </FoldedItemsMenu>
  );
}
