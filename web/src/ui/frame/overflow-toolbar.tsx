// A line of controls that folds its last ones into a small dots menu when
// the container is too narrow.
import { MoreHorizontal } from "lucide-react";
import { useRef, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { focusRing } from "../design/recipes";
import { FloatingPanel } from "../layers/floating-panel";
import { rightAlignedLeft } from "../layers/placement";
import { usePopupLayer } from "../layers/use-popup-layer";
import { toolbarVisible } from "./fit";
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
  const { open, toggle, buttonRef, panelRef } = usePopupLayer({ sparePanels: true });
  return (
    <>
      <button
        ref={buttonRef}
        type="button"
        aria-label={t("moreActions")}
        aria-expanded={open}
        className={cn(focusRing, "inline-flex h-6 w-6 shrink-0 items-center justify-center rounded-md text-muted-foreground hover:bg-muted hover:text-foreground")}
        onClick={toggle}
      >
        <MoreHorizontal aria-hidden="true" className="h-4 w-4" />
      </button>
      {open ? (
        <FloatingPanel
          anchorRef={buttonRef}
          panelRef={panelRef}
          className="overflow-y-auto p-2"
          prepare={(button, vp) => ({ maxWidth: vp.width - 16, maxHeight: Math.max(80, vp.height - 8 - (button.bottom + 6)) })}
          place={(button, size, vp) => ({ top: button.bottom + 6, left: rightAlignedLeft(button, size.width, vp) })}
        >
          <div className="flex flex-col gap-2.5">
            {items.map((item) => (
              <div key={item.key}>{item.node}</div>
            ))}
          </div>
        </FloatingPanel>
      ) : null}
    </>
  );
}
