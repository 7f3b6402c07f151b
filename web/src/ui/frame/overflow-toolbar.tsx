// A line of controls that folds its last ones into a small dots menu when
// the container is too narrow.
import { MoreHorizontal } from "lucide-react";
import { useRef, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { toolbarVisible } from "./fit";
import { FoldedItemsMenu } from "./folded-items-menu";
import { useFoldingRow } from "./use-folding-row";

export type OverflowToolbarItem = { key: string; node: ReactNode };

export type OverflowToolbarProps = { items: readonly OverflowToolbarItem[]; className?: string };

export function OverflowToolbar({ items, className }: OverflowToolbarProps) {
  const rootRef = useRef<HTMLDivElement | null>(null);
  const { shown, itemRef } = useFoldingRow(
    rootRef,
    items.map((i) => i.key),
    (widths, rowWidth) => toolbarVisible(widths.map((w) => w ?? 0), rowWidth),
  );
  const folded = items.slice(shown);
  return (
    <div ref={rootRef} className={cn("flex min-w-0 items-center gap-3 overflow-hidden", className)}>
      {items.slice(0, shown).map((item) => (
        <div key={item.key} ref={itemRef(item.key)} className="shrink-0">
          {item.node}
        </div>
      ))}
      {folded.length > 0 ? <ToolbarMenu items={folded} /> : null}
    </div>
  );
}

function ToolbarMenu({ items }: { items: readonly OverflowToolbarItem[] }) {
  const { t } = useTranslation("common");
  return (
    <FoldedItemsMenu label={t("moreActions")} icon={MoreHorizontal} buttonClassName="h-6 w-6" panelWidth={(vp) => ({ maxWidth: vp.width - 16 })} minPanelHeight={80}>
      <div className="flex flex-col gap-2.5">
        {items.map((item) => (
          <div key={item.key}>{item.node}</div>
        ))}
      </div>
    </FoldedItemsMenu>
  );
}
