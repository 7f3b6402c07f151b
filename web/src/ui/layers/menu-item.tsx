// One choice in a menu: a menu item that closes its menu, then does what it
// names.
import type { ButtonHTMLAttributes } from "react";

import { cn } from "../../lib/cn";

export type MenuItemProps = Omit<ButtonHTMLAttributes<HTMLButtonElement>, "type" | "role" | "onClick"> & {
  close: () => void;
  onSelect: () => void;
  tone?: "danger" | "primary";
};

const TONE = { danger: "text-destructive", primary: "font-medium text-primary" } as const;

export function MenuItem({ close, onSelect, tone, className, children, ...button }: MenuItemProps) {
  return (
    <button
      type="button"
      role="menuitem"
      {...button}
      className={cn(
        "flex w-full items-center gap-2 rounded-md px-2.5 py-2 text-left text-sm hover:bg-muted disabled:opacity-50",
        tone ? TONE[tone] : "text-foreground",
        className,
      )}
      onClick={() => {
        close();
        onSelect();
      }}
    >
      {children}
    </button>
  );
}
