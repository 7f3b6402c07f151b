// A tool-bar button that opens a short menu beneath it (the export choices).
import type { LucideIcon } from "lucide-react";

import { MenuButton } from "../../ui/layers/menu-button";
import { MenuItem } from "../../ui/layers/menu-item";
import { boardButton } from "../../domains/whiteboard/whiteboard-toolbar";
import { cn } from "../../lib/cn";

const MENU_WIDTH = 200;

export type MenuButtonProps = { label: string; icon: LucideIcon; busy?: boolean; items: { label: string; onClick: () => void }[] };

export function ActionsMenuButton({ label, icon: Icon, busy, items }: MenuButtonProps) {
  return (
    <MenuButton
      trigger={<Icon aria-hidden="true" className={cn("h-4 w-4", busy && "animate-spin")} />}
      label={label}
      title={label}
      disabled={busy}
      className={boardButton}
      menuStyle={{ width: MENU_WIDTH }}
      place={(button, _size, vp) => ({ left: Math.max(8, Math.min(button.right - MENU_WIDTH, vp.width - MENU_WIDTH - 8)), top: button.bottom + 4 })}
    >
      {(close) =>
        items.map((item) => (
          <MenuItem key={item.label} close={close} onSelect={item.onClick}>
            {item.label}
          </MenuItem>
        ))
      }
    </MenuButton>
  );
}
