// `NotebookPage` (/notebook): the shelf of the user's canvases and the open
// one, named by the address's `n`. Opening the first notebook adds a history
// entry, switching between notebooks replaces it; a notebook that is gone
// falls back to the shelf. The layout follows the page's own width.
import { Info, NotebookPen, Pencil, Share2 } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { usePageSearchParams } from "../../lib/page-search-params";
import { EmptyState } from "../../ui/blocks/empty-state";
import { iconButton } from "../../ui/design/recipes";
import { ConfirmDialog } from "../../ui/dialogs/confirm-dialog";
import { PageHeader } from "../../ui/frame/page-header";
import { AppBarContent, useAppBar } from "../../ui/widgets/app-bar";
import { useDeleteNotebook, useNotebooks, useSharedNotebooks, useUpdateNotebook, type Notebook, type NotebookSearchHit } from "../../api/resources/work/notebooks";
import { toast, toastFailure } from "../../ui/toast/toast-store";
import { cn } from "../../lib/cn";
import { useDebouncedValue } from "../../lib/use-debounced-value";
import { NotebookBar, sharedText } from "./notebook-bar";
import { NotebookCanvas } from "./notebook-canvas";
import { CoverSwatch, EditNotebookDialog, TrashDialog } from "./notebook-dialogs";
import { LinkDialog } from "./notebook-link-dialog";
import { ShareDialog } from "./notebook-share-dialog";
import { NotebookShelf } from "./notebook-shelf";

const RAIL_KEY = "corvane_notebook_rail_collapsed";

function readCollapsed(): boolean {
  try {
    return localStorage.getItem(RAIL_KEY) === "1";
  } catch {
    return false;
  }
}

type Dialog =
  | { kind: "edit"; notebook: Notebook | null }
  | { kind: "share"; id: string }
  | { kind: "link"; id: string }
  | { kind: "trash" }
  | { kind: "delete"; notebook: Notebook }
  | null;

export function NotebookPage() {
  const { t } = useTranslation("notebook");
  const navigate = useNavigate();
  const [params, setParams] = usePageSearchParams();
  const selectedId = params.get("n");
  const addedEntry = useRef(false);
  const own = useNotebooks();
  const shared = useSharedNotebooks();
  const appBar = useAppBar();
  const [search, setSearch] = useState("");
  const debounced = useDebouncedValue(search, 350);
  const [collapsed, setCollapsed] = useState(readCollapsed);
  const [focus, setFocus] = useState<{ elementId: string; nonce: number } | null>(null);
  const [dialog, setDialog] = useState<Dialog>(null);
  const update = useUpdateNotebook();
  const remove = useDeleteNotebook();

  const ownList = own.data ?? [];
  const sharedList = shared.data ?? [];
  const ownOpen = ownList.find((nb) => nb._id === selectedId) ?? null;
  const open = ownOpen ?? sharedList.find((nb) => nb._id === selectedId) ?? null;
  const isOwner = ownOpen !== null;
  const readOnly = !isOwner && open?.can_write !== true;

  const select = (id: string) => {
    if (id === selectedId) return;
    const next = new URLSearchParams(params);
    next.set("n", id);
    const first = selectedId === null;
    if (first) addedEntry.current = true;
    setParams(next, { replace: !first });
  };
  // A notebook just created is in neither list until they are read again:
  // its selection waits for a read that began after the creation.
  const created = useRef<{ id: string; at: number } | null>(null);
  const selectCreated = (id: string) => {
    created.current = { id, at: Date.now() };
    select(id);
  };
  const clearSelection = () => {
    const next = new URLSearchParams(params);
    next.delete("n");
    setParams(next, { replace: true });
  };
  const goBack = () => {
    if (addedEntry.current) {
      addedEntry.current = false;
      navigate(-1);
      return;
    }
    clearSelection();
  };

  // A notebook that is in neither list (both read) is gone: back to the shelf.
  useEffect(() => {
    if (!selectedId || !own.isSuccess || !shared.isFetched || own.isError) return;
    if (open) return;
    const fresh = created.current;
    if (fresh?.id === selectedId && (own.isFetching || own.dataUpdatedAt <= fresh.at)) return;
    clearSelection();
  }, [selectedId, own.isSuccess, shared.isFetched, own.isError, open, own.isFetching, own.dataUpdatedAt]);

  const setRail = (value: boolean) => {
    setCollapsed(value);
    try {
      localStorage.setItem(RAIL_KEY, value ? "1" : "0");
    } catch {
      // The choice just is not kept.
    }
  };

  const openHit = (hit: NotebookSearchHit) => {
    setFocus((f) => ({ elementId: hit.element_id, nonce: (f?.nonce ?? 0) + 1 }));
    select(hit.notebook_id);
  };

  const togglePin = (nb: Notebook) =>
    update.mutateAsync({ id: nb._id, data: { is_pinned: !nb.is_pinned } }).catch((error: unknown) => toastFailure(error, t("saveFailed")));

  const infoText = open && !isOwner ? sharedText(t, open) : "";
  const headerActions = open ? (
    isOwner ? (
      <>
        <button type="button" className={iconButton} aria-label={t("share")} onClick={() => setDialog({ kind: "share", id: open._id })}>
          <Share2 aria-hidden="true" className="h-4 w-4" />
        </button>
        <button type="button" className={iconButton} aria-label={t("rename")} onClick={() => setDialog({ kind: "edit", notebook: open })}>
          <Pencil aria-hidden="true" className="h-4 w-4" />
        </button>
      </>
    ) : (
      <button type="button" className={iconButton} aria-label={infoText} onClick={() => toast.info(infoText)}>
        <Info aria-hidden="true" className="h-4 w-4" />
      </button>
    )
  ) : null;

  const shareTarget = dialog?.kind === "share" ? ownList.find((nb) => nb._id === dialog.id) : undefined;
  const linkTarget = dialog?.kind === "link" ? ownList.find((nb) => nb._id === dialog.id) : undefined;

  return (
    <div className="@container/notebook flex h-full min-h-0 flex-col px-6 pb-6 xl:px-8">
      <AppBarContent
        title={
          <span className="flex items-center gap-2">
            {open ? <CoverSwatch tint={open.tint} /> : null}
            {open?.title ?? t("pageTitle")}
          </span>
        }
        {...(open ? { backTo: "/notebook" } : {})}
        actions={headerActions}
      />
      {appBar ? null : (
        <div className={cn(open && "hidden @min-[900px]/notebook:block")}>
          <PageHeader
            title={t("pageTitle")}
            subtitle={<span className="hidden @min-[640px]/notebook:inline">{t("pageSubtitle")}</span>}
          />
        </div>
      )}
      <div className="flex min-h-0 flex-1 gap-4 pt-2">
        <aside
          className={cn(
            "min-h-0 flex-col rounded-lg border border-border bg-card",
            open ? "hidden @min-[900px]/notebook:flex" : "flex flex-1 @min-[900px]/notebook:flex-none",
            collapsed ? "@min-[900px]/notebook:w-16" : "@min-[900px]/notebook:w-72",
          )}
        >
          <NotebookShelf
            own={own.data}
            ownLoading={own.isLoading}
            shared={sharedList}
            selectedId={selectedId}
            search={search}
            debouncedSearch={debounced}
            onSearch={setSearch}
            collapsed={collapsed}
            canCollapse
            onCollapse={setRail}
            onSelect={select}
            onOpenHit={openHit}
            onNew={() => setDialog({ kind: "edit", notebook: null })}
            onRename={(nb) => setDialog({ kind: "edit", notebook: nb })}
            onTogglePin={(nb) => void togglePin(nb)}
            onDelete={(nb) => setDialog({ kind: "delete", notebook: nb })}
            onTrash={() => setDialog({ kind: "trash" })}
          />
        </aside>
        <section className={cn("min-h-0 min-w-0 flex-1 flex-col", open ? "flex" : "hidden @min-[900px]/notebook:flex")}>
          {open ? (
            <>
              <NotebookBar
                notebook={open}
                isOwner={isOwner}
                readOnly={readOnly}
                onBack={goBack}
                onShare={() => setDialog({ kind: "share", id: open._id })}
                onRename={() => setDialog({ kind: "edit", notebook: open })}
                onLink={() => setDialog({ kind: "link", id: open._id })}
              />
              <NotebookCanvas
                key={open._id}
                notebookId={open._id}
                readOnly={readOnly}
                pageCount={open.page_count ?? 0}
                focus={focus}
                title={open.title}
                isOwner={isOwner}
              />
            </>
          ) : (
            <div className="flex flex-1 items-center justify-center rounded-lg border border-dashed border-border">
              <EmptyState icon={NotebookPen} title={t("pickTitle")} description={t("pickText")} />
            </div>
          )}
        </section>
      </div>

      {dialog?.kind === "edit" ? <EditNotebookDialog notebook={dialog.notebook} onClose={() => setDialog(null)} onCreated={selectCreated} /> : null}
      {shareTarget ? <ShareDialog notebook={shareTarget} onClose={() => setDialog(null)} /> : null}
      {linkTarget ? <LinkDialog notebook={linkTarget} onClose={() => setDialog(null)} /> : null}
      {dialog?.kind === "trash" ? <TrashDialog onClose={() => setDialog(null)} onRestored={select} /> : null}
      <ConfirmDialog
        open={dialog?.kind === "delete"}
        onClose={() => setDialog(null)}
        variant="danger"
        title={t("deleteTitle")}
        description={dialog?.kind === "delete" ? t("deleteText", { title: dialog.notebook.title }) : null}
        confirmLabel={t("delete")}
        disabled={remove.isPending}
        onConfirm={async () => {
          if (dialog?.kind !== "delete") return;
          const nb = dialog.notebook;
          setDialog(null);
          try {
            await remove.mutateAsync(nb._id);
            if (nb._id === selectedId) clearSelection();
            toast.success(t("deleted", { title: nb.title }));
          } catch (error) {
            toastFailure(error, t("deleteFailed"));
          }
        }}
      />
    </div>
  );
}
