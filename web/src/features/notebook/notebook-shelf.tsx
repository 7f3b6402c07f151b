// The shelf: the user's notebooks filtered by the search, the notebooks
// shared with them, hits inside the notes once the search has two
// characters, and the way into the trash. Collapsed, only covers remain.
import { BookOpen, ChevronsLeft, ChevronsRight, Eye, PenLine, Pin, Plus, Search, Trash2 } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { ActionsMenu } from "../../ui/blocks/actions-menu";
import { EmptyState } from "../../ui/blocks/empty-state";
import { buttonPrimary, field, iconButton } from "../../ui/design/recipes";
import { useNotebookSearch, type Notebook, type NotebookSearchHit } from "../../api/resources/work/notebooks";
import { cn } from "../../lib/cn";
import { CoverSwatch } from "./notebook-dialogs";

export type ShelfProps = {
  own: Notebook[] | undefined;
  ownLoading: boolean;
  shared: Notebook[];
  selectedId: string | null;
  search: string;
  debouncedSearch: string;
  onSearch: (text: string) => void;
  collapsed: boolean;
  canCollapse: boolean;
  onCollapse: (collapsed: boolean) => void;
  onSelect: (id: string) => void;
  onOpenHit: (hit: NotebookSearchHit) => void;
  onNew: () => void;
  onRename: (nb: Notebook) => void;
  onTogglePin: (nb: Notebook) => void;
  onDelete: (nb: Notebook) => void;
  onTrash: () => void;
};

const row = "flex w-full items-center gap-2.5 rounded-md px-2 py-2 text-left text-sm hover:bg-muted";

export function NotebookShelf(props: ShelfProps) {
  const { t } = useTranslation("notebook");
  const text = props.search.trim().toLowerCase();
  const matches = (nb: Notebook) => nb.title.toLowerCase().includes(text);
  const own = [...(props.own ?? [])].sort((a, b) => Number(b.is_pinned === true) - Number(a.is_pinned === true)).filter(matches);
  const shared = props.shared.filter(matches);
  const hits = useNotebookSearch(props.debouncedSearch);
  const searching = props.debouncedSearch.trim().length >= 2;

  if (props.collapsed) {
    return (
      <nav aria-label={t("pageTitle")} className="flex flex-col items-center gap-2 py-3">
        <button type="button" className={iconButton} aria-label={t("newNotebook")} title={t("newNotebook")} onClick={props.onNew}>
          <Plus aria-hidden="true" className="h-4 w-4" />
        </button>
        <button type="button" className={iconButton} aria-label={t("expandShelf")} title={t("expandShelf")} onClick={() => props.onCollapse(false)}>
          <ChevronsRight aria-hidden="true" className="h-4 w-4" />
        </button>
        {(props.own ?? []).map((nb) => (
          <button
            key={nb._id}
            type="button"
            aria-label={nb.title}
            title={nb.title}
            aria-current={nb._id === props.selectedId ? "page" : undefined}
            onClick={() => props.onSelect(nb._id)}
            className={cn("rounded-md p-1.5 hover:bg-muted", nb._id === props.selectedId && "ring-2 ring-primary")}
          >
            <CoverSwatch tint={nb.tint} className="h-6 w-5" />
          </button>
        ))}
      </nav>
    );
  }

  return (
    <nav aria-label={t("pageTitle")} className="flex min-h-0 flex-1 flex-col gap-3 p-3">
      <div className="flex items-center gap-2">
        <div className="relative flex-1">
          <Search aria-hidden="true" className="pointer-events-none absolute left-2.5 top-1/2 h-4 w-4 -translate-y-1/2 text-muted-foreground" />
          <input className={cn(field, "pl-8")} value={props.search} placeholder={t("searchPlaceholder")} aria-label={t("searchPlaceholder")} onChange={(e) => props.onSearch(e.target.value)} />
        </div>
        {props.canCollapse ? (
          <button type="button" className={iconButton} aria-label={t("collapseShelf")} title={t("collapseShelf")} onClick={() => props.onCollapse(true)}>
            <ChevronsLeft aria-hidden="true" className="h-4 w-4" />
          </button>
        ) : null}
      </div>
      <button type="button" className={buttonPrimary} onClick={props.onNew}>
        <Plus aria-hidden="true" className="h-4 w-4" />
        {t("newNotebook")}
      </button>
      <div className="flex min-h-0 flex-1 flex-col gap-4 overflow-y-auto">
        <ul className="flex flex-col gap-0.5">
          {props.ownLoading
            ? [0, 1, 2].map((i) => <li key={i} aria-hidden="true" className="h-11 animate-pulse rounded-md bg-muted" />)
            : own.map((nb) => (
                <li key={nb._id} className={cn("group flex items-center rounded-md", nb._id === props.selectedId && "bg-muted")}>
                  <button type="button" className={row} aria-current={nb._id === props.selectedId ? "page" : undefined} onClick={() => props.onSelect(nb._id)}>
                    <CoverSwatch tint={nb.tint} className="h-7 w-5" />
                    <span className="min-w-0 flex-1">
                      <span className="flex items-center gap-1 truncate text-foreground">
                        {nb.is_pinned ? <Pin aria-label={t("pinned")} className="h-3 w-3 shrink-0 text-muted-foreground" /> : null}
                        <span className="truncate">{nb.title}</span>
                      </span>
                      <span className="block text-xs text-muted-foreground">
                        {nb.element_count ? t("items", { count: nb.element_count }) : t("blankPage")}
                      </span>
                    </span>
                  </button>
                  <ActionsMenu
                    className="mr-1"
                    actions={[
                      { label: t("rename"), onClick: () => props.onRename(nb) },
                      { label: t(nb.is_pinned ? "unpin" : "pin"), onClick: () => props.onTogglePin(nb) },
                      { label: t("delete"), variant: "danger", onClick: () => props.onDelete(nb) },
                    ]}
                  />
                </li>
              ))}
        </ul>
        {!props.ownLoading && own.length === 0 ? (
          text ? (
            <EmptyState icon={Search} title={t("noMatchTitle")} description={t("noMatchText")} className="py-6" />
          ) : (
            <EmptyState icon={BookOpen} title={t("emptyTitle")} description={t("emptyText")} action={{ label: t("newNotebook"), onClick: props.onNew }} className="py-6" />
          )
        ) : null}
        {shared.length > 0 ? (
          <ShelfSection title={t("sharedWithMe")}>
          {shared.map((nb) => (
            <li key={nb._id}>
              <button type="button" className={cn(row, nb._id === props.selectedId && "bg-muted")} aria-current={nb._id === props.selectedId ? "page" : undefined} onClick={() => props.onSelect(nb._id)}>
                {nb.can_write ? <PenLine aria-label={t("canDraw")} className="h-4 w-4 shrink-0 text-muted-foreground" /> : <Eye aria-label={t("canView")} className="h-4 w-4 shrink-0 text-muted-foreground" />}
                <span className="min-w-0 flex-1">
                  <span className="block truncate text-foreground">{nb.title}</span>
                  <span className="block truncate text-xs text-muted-foreground">{nb.owner_name || t("someone")}</span>
                </span>
              </button>
            </li>
          ))}
          </ShelfSection>
        ) : null}
        {searching ? (
          <ShelfSection title={t("inYourNotes")}>
          {hits.isLoading
            ? [0, 1].map((i) => <li key={i} aria-hidden="true" className="h-12 animate-pulse rounded-md bg-muted" />)
            : (hits.data ?? []).map((hit) => (
                <li key={`${hit.notebook_id}/${hit.element_id}`}>
                  <button type="button" className={cn(row, "flex-col items-start gap-0.5")} onClick={() => props.onOpenHit(hit)}>
                    <span className="line-clamp-2 text-foreground">{hit.snippet}</span>
                    <span className="text-xs text-muted-foreground">
                      {hit.notebook_title}
                      {hit.is_shared_with_me ? ` · ${hit.owner_name || t("someone")}` : ""}
                    </span>
                  </button>
                </li>
              ))}
          </ShelfSection>
        ) : null}
      </div>
      <button type="button" className={cn(row, "text-muted-foreground")} onClick={props.onTrash}>
        <Trash2 aria-hidden="true" className="h-4 w-4" />
        {t("trash")}
      </button>
    </nav>
  );
}

// A headed list below the user's own notebooks: the ones shared with them,
// and the search's matches inside their notes.
function ShelfSection({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section aria-label={title} className="flex flex-col gap-1">
      <h2 className="px-2 text-xs font-medium uppercase tracking-wide text-muted-foreground">{title}</h2>
      <ul className="flex flex-col gap-0.5">{children}</ul>
    </section>
  );
}
