// `ItemMenu`: a trigger that opens a short list of choices under it, above
// everything else. A choice calls back with its key and closes the list; a
// press outside, Escape, a scroll outside the list or a window resize close
// it too. It opens in read-only views as well; what a choice then does is
// the caller's.
import { type ReactNode } from "react";

import { BadgeDot } from "../../../ui/status/badge-dot";
import { focusRing } from "../../../ui/design/recipes";
import { MenuButton } from "../../../ui/layers/menu-button";
import { popoverPosition } from "../../../ui/layers/placement";
import { cn } from "../../../lib/cn";

export type ItemMenuItem = { key: string; label: string; color?: string };

export type ItemMenuProps = {
  trigger: ReactNode;
  label: string;
  // A function is called only when the list opens.
  items: readonly ItemMenuItem[] | (() => readonly ItemMenuItem[]);
  onSelect: (key: string) => void;
  className?: string;
};

export function ItemMenu({ trigger, label, items, onSelect, className }: ItemMenuProps) {
  return (
    <MenuButton
      trigger={trigger}
      label={label}
      isolated
      className={cn(focusRing, "inline-flex max-w-full cursor-pointer rounded-full", className)}
      menuLabel={label}
      menuClassName="min-w-[140px] overflow-y-auto"
      menuStyle={{ maxHeight: 240 }}
      place={(anchor, size, vp) => popoverPosition(anchor, size, vp)}
    >
      {(close) =>
        (typeof items === "function" ? items() : items).map((item) => (
          <button
            key={item.key}
            type="button"
            role="menuitem"
            className="flex w-full items-center gap-2 rounded-md px-2.5 py-1.5 text-left text-sm text-foreground hover:bg-muted"
            onClick={() => {
              close();
              onSelect(item.key);
            }}
          >
            {item.color ? <BadgeDot color={item.color} size="sm" /> : null}
            <span className="min-w-0 truncate">{item.label}</span>
          </button>
        ))
      }
    </MenuButton>
  );
}
