// The dots button of a page header and its menu of actions; without
// `disableBuiltins` it also offers the route's tour and help. With no entry
// at all it draws no button.
import { MoreVertical } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useLocation } from "react-router";

import { cn } from "../../lib/cn";
import { focusRing } from "../design/recipes";
import { MenuButton } from "../layers/menu-button";
import { MenuItem } from "../layers/menu-item";
import { rightAlignedLeft } from "../layers/placement";
import { ActionBadge, type ActionItem } from "./action-item";
import { PageHelpDialog } from "./page-help-dialog";
import { useBuiltinActions } from "./use-builtin-actions";

export type PageActionsMenuProps = {
  items: readonly ActionItem[];
  disableBuiltins?: boolean;
};

export function PageActionsMenu({ items, disableBuiltins = false }: PageActionsMenuProps) {
  const { pathname } = useLocation();
  const [helpOpen, setHelpOpen] = useState(false);
  const builtins = useBuiltinActions(() => setHelpOpen(true));
  const entries = disableBuiltins
    ? [...items]
    : [...items, ...builtins.map((b, i) => (i === 0 && items.length > 0 ? { ...b, separatorAbove: true } : b))];
  return (
    <>
      {entries.length > 0 ? <DotsMenu entries={entries} /> : null}
      {disableBuiltins ? null : <PageHelpDialog open={helpOpen} onClose={() => setHelpOpen(false)} route={pathname} />}
    </>
  );
}

const MENU_MIN_WIDTH = 220;

function DotsMenu({ entries }: { entries: ActionItem[] }) {
  const { t } = useTranslation("common");

  return (
    <MenuButton
      trigger={<MoreVertical aria-hidden="true" className="h-4 w-4" />}
      label={t("moreActions")}
      className={cn(
        focusRing,
        "inline-flex h-9 w-9 shrink-0 items-center justify-center rounded-md border border-border bg-card text-muted-foreground hover:bg-muted hover:text-foreground",
      )}
      prepare={() => ({ minWidth: MENU_MIN_WIDTH })}
      place={(button, size, vp) => ({ top: button.bottom + 6, left: rightAlignedLeft(button, size.width, vp) })}
    >
      {(close) =>
        entries.map((item) => {
          const Icon = item.icon;
          return (
            <div key={item.key}>
              {item.separatorAbove ? <hr className="my-1 border-border" /> : null}
              <MenuItem
                close={close}
                onSelect={item.onClick}
                disabled={item.disabled}
                tone={item.destructive ? "danger" : item.primary ? "primary" : undefined}
                className="disabled:pointer-events-none"
              >
                {Icon ? <Icon aria-hidden="true" className="h-4 w-4 shrink-0" /> : null}
                <span className="flex-1">{item.label}</span>
                {item.badge !== undefined && item.badge !== null ? <ActionBadge>{item.badge}</ActionBadge> : null}
              </MenuItem>
            </div>
          );
        })
      }
    </MenuButton>
  );
}
