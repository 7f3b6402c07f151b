// The notebook page's small dialogs: create or rename (name and cover),
// and the trash with restore and delete forever.
import { formatDistanceToNow } from "date-fns";
import { bg, enUS } from "date-fns/locale";
import { Check, RotateCcw, Trash2 } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../ui/blocks/empty-state";
import { field, iconButton } from "../../ui/design/recipes";
import { ConfirmDialog } from "../../ui/dialogs/confirm-dialog";
import { Modal } from "../../ui/dialogs/modal";
import {
  useCreateNotebook,
  useNotebookTrash,
  usePurgeNotebook,
  useRestoreNotebook,
  useUpdateNotebook,
  type Notebook,
} from "../../api/resources/work/notebooks";
import { cn } from "../../lib/cn";

import { toast, toastFailure } from "../../ui/toast/toast-store";
import { CancelConfirmActions } from "../../ui/dialogs/cancel-confirm-actions";
import { TINTS, tintColor, tintOf, type Tint } from "./notebook-look";

export function CoverSwatch({ tint, className }: { tint: unknown; className?: string }) {
  return <span aria-hidden="true" className={cn("inline-block h-4 w-3 shrink-0 rounded-sm", className)} style={{ background: tintColor(tint) }} />;
}

export type EditDialogProps = { notebook: Notebook | null; onClose: () => void; onCreated: (id: string) => void };

export function EditNotebookDialog({ notebook, onClose, onCreated }: EditDialogProps) {
  const { t } = useTranslation("notebook");
  const [title, setTitle] = useState(notebook?.title ?? "");
  const [tint, setTint] = useState<Tint>(tintOf(notebook?.tint));
  const input = useRef<HTMLInputElement | null>(null);
  const create = useCreateNotebook();
  const update = useUpdateNotebook();
  const saving = create.isPending || update.isPending;

  useEffect(() => {
    const timer = setTimeout(() => {
      input.current?.focus();
      if (notebook) input.current?.select();
    }, 50);
    return () => clearTimeout(timer);
  }, [notebook]);

  const submit = async () => {
    if (saving) return;
    const body = { title: title.trim(), tint };
    try {
      if (notebook) {
        await update.mutateAsync({ id: notebook._id, data: body });
      } else {
        const created = await create.mutateAsync(body);
        if (created?._id) onCreated(created._id);
      }
      onClose();
    } catch (error) {
      toastFailure(error, t(notebook ? "saveFailed" : "createFailed"));
    }
  };

  return (
    <Modal
      open
      onClose={onClose}
      size="sm"
      title={t(notebook ? "renameTitle" : "createTitle")}
      description={t(notebook ? "renameDescription" : "createDescription")}
      footer={
        <CancelConfirmActions
          cancelLabel={t("cancel")}
          onCancel={onClose}
          confirmLabel={t(notebook ? "save" : "create")}
          confirmDisabled={saving}
          onConfirm={() => void submit()}
        />
      }
    >
      <div className="flex flex-col gap-4">
        <label className="flex flex-col gap-1.5 text-sm">
          <span className="text-muted-foreground">{t("titleLabel")}</span>
          <input
            ref={input}
            className={field}
            value={title}
            maxLength={120}
            placeholder={t("titlePlaceholder")}
            onChange={(e) => setTitle(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === "Enter") {
                e.preventDefault();
                void submit();
              }
            }}
          />
        </label>
        <fieldset className="flex flex-col gap-1.5 text-sm">
          <legend className="mb-1.5 text-muted-foreground">{t("cover")}</legend>
          <div className="flex flex-wrap gap-2">
            {TINTS.map((option) => (
              <button
                key={option}
                type="button"
                aria-pressed={tint === option}
                aria-label={t(`tint_${option}`)}
                title={t(`tint_${option}`)}
                onClick={() => setTint(option)}
                className={cn("flex h-9 w-9 items-center justify-center rounded-md border border-border", tint === option && "outline-2 outline-offset-2 outline-primary")}
                style={{ background: tintColor(option) }}
              >
                {tint === option ? <Check aria-hidden="true" className="h-4 w-4 text-white" /> : null}
              </button>
            ))}
          </div>
        </fieldset>
      </div>
    </Modal>
  );
}

function deletedAgo(value: unknown, language: string): string | null {
  if (typeof value !== "string") return null;
  const date = new Date(value);
  if (Number.isNaN(date.getTime())) return null;
  return formatDistanceToNow(date, { addSuffix: true, locale: language === "bg" ? bg : enUS });
}

export function TrashDialog({ onClose, onRestored }: { onClose: () => void; onRestored: (id: string) => void }) {
  const { t, i18n } = useTranslation("notebook");
  const trash = useNotebookTrash();
  const restore = useRestoreNotebook();
  const purge = usePurgeNotebook();
  const [purging, setPurging] = useState<Notebook | null>(null);
  const busy = restore.isPending || purge.isPending;
  const list = trash.data ?? [];

  const bringBack = async (nb: Notebook) => {
    try {
      await restore.mutateAsync(nb._id);
      toast.success(t("restored", { title: nb.title }));
      onClose();
      onRestored(nb._id);
    } catch (error) {
      toastFailure(error, t("failed"));
    }
  };

  return (
    <Modal open onClose={onClose} size="sm" title={t("trashTitle")} description={t("trashDescription")}>
      {list.length === 0 && !trash.isLoading ? (
        <EmptyState icon={Trash2} title={t("trashEmptyTitle")} description={t("trashEmptyText")} />
      ) : (
        <ul className="flex flex-col gap-1">
          {list.map((nb) => {
            const ago = deletedAgo(nb.deleted_at, i18n.language);
            return (
              <li key={nb._id} className="flex items-center gap-3 rounded-md px-2 py-2 hover:bg-muted">
                <CoverSwatch tint={nb.tint} />
                <div className="min-w-0 flex-1">
                  <p className="truncate text-sm text-foreground">{nb.title}</p>
                  <p className="text-xs text-muted-foreground">{ago ? t("deletedAgo", { ago }) : t("deletedUnknown")}</p>
                </div>
                <button type="button" className={iconButton} aria-label={t("restore")} title={t("restore")} disabled={busy} onClick={() => void bringBack(nb)}>
                  <RotateCcw aria-hidden="true" className="h-4 w-4" />
                </button>
                <button type="button" className={cn(iconButton, "text-destructive")} aria-label={t("deleteForever")} title={t("deleteForever")} disabled={busy} onClick={() => setPurging(nb)}>
                  <Trash2 aria-hidden="true" className="h-4 w-4" />
                </button>
              </li>
            );
          })}
        </ul>
      )}
      <ConfirmDialog
        open={purging !== null}
        onClose={() => setPurging(null)}
        variant="danger"
        title={t("purgeTitle")}
        description={purging ? t("purgeText", { title: purging.title }) : null}
        confirmLabel={t("deleteForever")}
        onConfirm={async () => {
          const nb = purging;
          if (!nb) return;
          setPurging(null);
          try {
            await purge.mutateAsync(nb._id);
            toast.success(t("purged", { title: nb.title }));
          } catch {
            toast.error(t("failed"));
          }
        }}
      />
    </Modal>
  );
}
