// The saved-views menu that leads the support filter bars: pick a view of
// this tab, go back to no filter, mark one view the default, delete one, or
// save the current filters under a new name.
import { Bookmark, BookmarkCheck, ChevronDown, Star, Trash2, X } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { buttonPrimary, focusRing, iconButton } from "../../ui/design/recipes";
import { MenuButton } from "../../ui/layers/menu-button";
import { usePopupLayer } from "../../ui/layers/use-popup-layer";
import { VIEW_NAME_MAX, type SavedView, type SupportListTab } from "./saved-views";

export type SavedViewsMenuProps = {
  tab: SupportListTab;
  activeViewId: string | null;
  onSelectView: (view: SavedView | null) => void;
  onSaveView: (name: string) => void;
  onDeleteView: (id: string) => void;
  onSetDefault: (id: string) => void;
  views: readonly SavedView[];
};

export function SavedViewsMenu({ tab, activeViewId, onSelectView, onSaveView, onDeleteView, onSetDefault, views }: SavedViewsMenuProps) {
  const { t } = useTranslation("support");
  const popup = usePopupLayer();
  const { open, close } = popup;
  // Every press of the button leaves a half-typed view name behind.
  const layer = {
    ...popup,
    toggle: () => {
      setNaming(null);
      popup.toggle();
    },
  };
  const [naming, setNaming] = useState<string | null>(null);
  const own = views.filter((v) => v.tab === tab);
  const active = own.find((v) => v.id === activeViewId) ?? null;
  const save = () => {
    if (naming === null || naming.trim() === "") return;
    onSaveView(naming);
    setNaming(null);
    close();
  };
  return (
    <span className="flex items-center gap-2">
      <MenuButton
        layer={layer}
        className={cn(focusRing, "inline-flex h-9 items-center gap-2 rounded-md border border-border bg-card px-3 text-sm whitespace-nowrap hover:bg-muted", open && "ring-1 ring-primary")}
        trigger={
          <>
            {active ? <BookmarkCheck aria-hidden="true" className="h-4 w-4 text-[var(--color-amber)]" /> : <Bookmark aria-hidden="true" className="h-4 w-4" />}
            <span className="max-w-[160px] truncate">{active ? active.name : t("viewsBtn")}</span>
            <ChevronDown aria-hidden="true" className={cn("h-3.5 w-3.5 transition-transform", open && "rotate-180")} />
          </>
        }
        follow
        menuClassName="flex min-w-[260px] flex-col p-1"
        place={(anchor) => ({ left: anchor.left, top: anchor.bottom + 4 })}
      >
        {() => (
          <>
              <button
                type="button"
                role="menuitem"
                className={cn("rounded px-2 py-1.5 text-left text-sm hover:bg-muted", active === null && "font-semibold")}
                onClick={() => {
                  onSelectView(null);
                  close();
                }}
              >
                {t("allNoFilter")}
              </button>
              {own.length > 0 ? (
                <>
                  <div className="px-2 pt-2 pb-1 text-[11px] font-semibold uppercase tracking-wide text-muted-foreground">{t("savedViews")}</div>
                  {own.map((view) => (
                    <div key={view.id} className="group flex items-center gap-1 rounded hover:bg-muted">
                      <button
                        type="button"
                        role="menuitem"
                        className="flex min-w-0 flex-1 items-center gap-2 px-2 py-1.5 text-left text-sm"
                        onClick={() => {
                          onSelectView(view);
                          close();
                        }}
                      >
                        <BookmarkCheck aria-hidden="true" className={cn("h-4 w-4 shrink-0", view.id === activeViewId ? "text-[var(--color-amber)]" : "text-muted-foreground")} />
                        <span className="truncate">{view.name}</span>
                        {view.isDefault ? <Star aria-hidden="true" className="h-3.5 w-3.5 shrink-0 fill-[var(--color-amber)] text-[var(--color-amber)]" /> : null}
                      </button>
                      <button
                        type="button"
                        title={view.isDefault ? t("removeAsDefault") : t("setAsDefault")}
                        aria-label={`${view.isDefault ? t("removeAsDefault") : t("setAsDefault")}: ${view.name}`}
                        className={cn(iconButton, "h-7 w-7 border-0 bg-transparent opacity-0 group-hover:opacity-100 focus-visible:opacity-100")}
                        onClick={() => onSetDefault(view.id)}
                      >
                        <Star aria-hidden="true" className={cn("h-3.5 w-3.5", view.isDefault && "fill-[var(--color-amber)] text-[var(--color-amber)]")} />
                      </button>
                      <button
                        type="button"
                        title={t("deleteView")}
                        aria-label={`${t("deleteView")}: ${view.name}`}
                        className={cn(iconButton, "h-7 w-7 border-0 bg-transparent opacity-0 group-hover:opacity-100 focus-visible:opacity-100")}
                        onClick={() => onDeleteView(view.id)}
                      >
                        <Trash2 aria-hidden="true" className="h-3.5 w-3.5" />
                      </button>
                    </div>
                  ))}
                </>
              ) : null}
              <div className="mt-1 border-t border-border pt-1">
                {naming === null ? (
                  <button type="button" className="w-full rounded px-2 py-1.5 text-left text-sm text-primary hover:bg-muted" onClick={() => setNaming("")}>
                    {t("saveCurrentFilters")}
                  </button>
                ) : (
                  <div className="flex items-center gap-1 p-1">
                    <input
                      autoFocus
                      aria-label={t("viewNamePlaceholder")}
                      placeholder={t("viewNamePlaceholder")}
                      maxLength={VIEW_NAME_MAX}
                      value={naming}
                      onChange={(e) => setNaming(e.target.value)}
                      onKeyDown={(e) => {
                        if (e.key === "Enter") save();
                        if (e.key === "Escape") {
                          e.stopPropagation();
                          setNaming(null);
                        }
                      }}
                      className="h-8 min-w-0 flex-1 rounded border border-border bg-background px-2 text-sm outline-none focus:border-primary"
                    />
                    <button type="button" className={cn(buttonPrimary, "h-8 px-2 text-xs")} disabled={naming.trim() === ""} onClick={save}>
                      {t("saveBtn")}
                    </button>
                    <button type="button" aria-label={t("cancelBtn")} className={cn(iconButton, "h-8 w-8")} onClick={() => setNaming(null)}>
                      <X aria-hidden="true" className="h-3.5 w-3.5" />
                    </button>
                  </div>
                )}
              </div>
          </>
        )}
      </MenuButton>
      <span aria-hidden="true" className="h-6 w-px bg-border" />
    </span>
  );
}
