// What sits above an open notebook's canvas: back (on narrow pages), the
// cover and title, the sharing pill or the share and rename buttons, and for
// own notebooks the links and the page control.
import { ArrowLeft, Eye, FolderKanban, ListChecks, Minus, PenLine, Pencil, Plus, Share2, X } from "lucide-react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { buttonSecondary, iconButton } from "../../ui/design/recipes";
import { useRemoveNotebookLink, useUpdateNotebook, type Notebook } from "../../api/resources/work/notebooks";
import { cn } from "../../lib/cn";
import { toastFailure } from "../../ui/toast/toast-store";
import { CoverSwatch } from "./notebook-dialogs";
import { clampPages, MAX_PAGES } from "./notebook-look";

export type NotebookBarProps = {
  notebook: Notebook;
  isOwner: boolean;
  readOnly: boolean;
  onBack: () => void;
  onShare: () => void;
  onRename: () => void;
  onLink: () => void;
};

export function sharedText(t: (key: string, options?: Record<string, unknown>) => string, notebook: Notebook): string {
  return notebook.owner_name ? t("sharedBy", { name: notebook.owner_name }) : t("readOnly");
}

export function NotebookBar({ notebook, isOwner, readOnly, onBack, onShare, onRename, onLink }: NotebookBarProps) {
  const { t } = useTranslation("notebook");
  return (
    <div className="flex flex-col gap-2 pb-2">
      <div className="flex min-w-0 items-center gap-2">
        <button type="button" className={cn(iconButton, "@min-[900px]/notebook:hidden")} aria-label={t("back")} title={t("back")} onClick={onBack}>
          <ArrowLeft aria-hidden="true" className="h-4 w-4" />
        </button>
        <CoverSwatch tint={notebook.tint} className="h-6 w-4" />
        <h2 className="min-w-0 flex-1 truncate text-base font-semibold text-foreground">{notebook.title}</h2>
        {isOwner ? (
          <>
            <button type="button" className={buttonSecondary} onClick={onShare}>
              <Share2 aria-hidden="true" className="h-4 w-4" />
              {t("share")}
            </button>
            <button type="button" className={iconButton} aria-label={t("rename")} title={t("rename")} onClick={onRename}>
              <Pencil aria-hidden="true" className="h-4 w-4" />
            </button>
          </>
        ) : (
          <span className="inline-flex items-center gap-1.5 rounded-full border border-border bg-muted px-2.5 py-1 text-xs text-muted-foreground">
            {readOnly ? <Eye aria-hidden="true" className="h-3.5 w-3.5" /> : <PenLine aria-hidden="true" className="h-3.5 w-3.5" />}
            {sharedText(t, notebook)}
          </span>
        )}
      </div>
      {isOwner ? (
        <div className="flex flex-wrap items-center gap-2">
          <LinkBar notebook={notebook} onLink={onLink} />
          <span className="flex-1" />
          <PageControl notebook={notebook} />
        </div>
      ) : null}
    </div>
  );
}

function LinkBar({ notebook, onLink }: { notebook: Notebook; onLink: () => void }) {
  const { t } = useTranslation("notebook");
  const navigate = useNavigate();
  const remove = useRemoveNotebookLink();
  const links = notebook.links ?? [];
  return (
    <ul className="flex flex-wrap items-center gap-1.5">
      {links.map((link) => {
        const label = link.label || t("untitled");
        const Icon = link.entity_type === "task" ? ListChecks : FolderKanban;
        return (
          <li key={link._id} className="inline-flex items-center gap-1 rounded-full border border-border bg-card px-2 py-0.5 text-xs">
            <Icon aria-hidden="true" className="h-3.5 w-3.5 text-muted-foreground" />
            <button type="button" className="max-w-48 truncate text-foreground hover:underline" onClick={() => navigate(`/projects/${encodeURIComponent(link.project_id || link.entity_id)}`)}>
              {label}
            </button>
            <button
              type="button"
              aria-label={t("removeLink", { label })}
              title={t("removeLink", { label })}
              onClick={() => remove.mutateAsync({ id: notebook._id, linkId: link._id }).catch((error: unknown) => toastFailure(error, t("unlinkFailed")))}
            >
              <X aria-hidden="true" className="h-3 w-3 text-muted-foreground" />
            </button>
          </li>
        );
      })}
      <li>
        <button type="button" className="inline-flex items-center gap-1 rounded-full border border-dashed border-border px-2 py-0.5 text-xs text-muted-foreground hover:text-foreground" onClick={onLink}>
          <Plus aria-hidden="true" className="h-3 w-3" />
          {links.length === 0 ? t("linkFirst") : t("link")}
        </button>
      </li>
    </ul>
  );
}

function PageControl({ notebook }: { notebook: Notebook }) {
  const { t } = useTranslation("notebook");
  const update = useUpdateNotebook();
  const count = notebook.page_count ?? 0;
  const setPages = (next: number) => {
    const value = clampPages(next);
    if (value === count) return;
    update.mutateAsync({ id: notebook._id, data: { page_count: value } }).catch((error: unknown) => toastFailure(error, t("pagesFailed")));
  };
  if (count === 0) {
    return (
      <button type="button" className={buttonSecondary} onClick={() => setPages(1)}>
        {t("usePages")}
      </button>
    );
  }
  return (
    <div className="flex items-center gap-1 text-xs">
      <button type="button" className={iconButton} aria-label={t("removePage")} title={t("removePage")} onClick={() => setPages(count - 1)}>
        <Minus aria-hidden="true" className="h-4 w-4" />
      </button>
      <span className="min-w-16 text-center tabular-nums text-muted-foreground">{t("pages", { count })}</span>
      <button type="button" className={iconButton} aria-label={t("addPage")} title={t("addPage")} disabled={count >= MAX_PAGES} onClick={() => setPages(count + 1)}>
        <Plus aria-hidden="true" className="h-4 w-4" />
      </button>
      <button type="button" className={cn(buttonSecondary, "ml-1")} onClick={() => setPages(0)}>
        {t("infinite")}
      </button>
    </div>
  );
}
