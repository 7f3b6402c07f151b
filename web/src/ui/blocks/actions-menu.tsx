// The dots menu at the end of a list row: a press on it never reaches the
// row; the menu opens under the button, or over it near the window's bottom.
import { MoreHorizontal, type LucideIcon } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { focusRing } from "../design/recipes";
import { MenuButton } from "../layers/menu-button";
import { MenuItem } from "../layers/menu-item";
import { actionsMenuAbove, rightAlignedLeft } from "../layers/placement";

export type RowAction = {
  label: string;
  icon?: LucideIcon;
  onClick: () => void;
  variant?: "danger";
};

export type ActionsMenuProps = {
  actions: readonly RowAction[];
  bordered?: boolean;
  className?: string;
};

const MENU_WIDTH = 220;

export function ActionsMenu({ actions, bordered = false, className }: ActionsMenuProps) {
  const { t } = useTranslation("common");
  if (actions.length === 0) return null;

  return (
    <MenuButton
      trigger={<MoreHorizontal aria-hidden="true" className="h-4 w-4" />}
      label={t("rowActions")}
      isolated
      className={cn(
        focusRing,
        "inline-flex h-8 w-8 items-center justify-center rounded-md text-muted-foreground hover:bg-muted hover:text-foreground",
        bordered && "border border-border bg-card",
        className,
      )}
      menuStyle={{ width: MENU_WIDTH }}
      place={(button, size, vp) => ({
        left: rightAlignedLeft(button, MENU_WIDTH, vp),
        top: actionsMenuAbove(button, actions.length, vp) ? Math.max(8, button.top - 4 - size.height) : button.bottom + 4,
      })}
    >
      {(close) =>
        actions.map((action) => {
          const Icon = action.icon;
          return (
            <MenuItem key={action.label} close={close} onSelect={action.onClick} tone={action.variant}>
              {Icon ? <Icon aria-hidden="true" className="h-4 w-4 shrink-0" /> : null}
              {action.label}
            </MenuItem>
          );
        })
      }
    </MenuButton>
  );
}
