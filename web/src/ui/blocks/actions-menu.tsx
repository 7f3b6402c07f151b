// The dots menu at the end of a list row: a press on it never reaches the
// row; the menu opens under the button, or over it near the window's bottom.
import { MoreHorizontal, type LucideIcon } from "lucide-react";
import { useRef } from "react";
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

// The entries, or a function that builds them when the menu opens, so a long
// list of rows builds no menu nobody opens; a function always shows the
// button, so a row with nothing to offer passes an empty list instead.
export type RowActions = readonly RowAction[] | (() => readonly RowAction[]);

export type ActionsMenuProps = {
  actions: RowActions;
  bordered?: boolean;
  className?: string;
};

const MENU_WIDTH = 220;

export function ActionsMenu(props: ActionsMenuProps) {
  const { t } = useTranslation("common");
  return <ActionsMenuButton {...props} label={t("rowActions")} />;
}

// The menu without a translation of its own: a list that draws many rows
// reads the button's label once and hands it to each.
export function ActionsMenuButton({ actions, bordered = false, className, label }: ActionsMenuProps & { label: string }) {
  const built = useRef(0);
  if (typeof actions !== "function" && actions.length === 0) return null;

  return (
    <MenuButton
      trigger={<MoreHorizontal aria-hidden="true" className="h-4 w-4" />}
      label={label}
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
        top: actionsMenuAbove(button, built.current, vp) ? Math.max(8, button.top - 4 - size.height) : button.bottom + 4,
      })}
    >
      {(close) => {
        const entries = typeof actions === "function" ? actions() : actions;
        built.current = entries.length;
        return entries.map((action) => {
          const Icon = action.icon;
          return (
            <MenuItem key={action.label} close={close} onSelect={action.onClick} tone={action.variant}>
              {Icon ? <Icon aria-hidden="true" className="h-4 w-4 shrink-0" /> : null}
              {action.label}
            </MenuItem>
          );
        });
      }}
    </MenuButton>
  );
}
