// The team's internal notes on a task: the list, a box to add one (Ctrl+Enter
// or the button), and deletion of one's own notes after a confirmation.
import { format } from "date-fns";
import { Trash2 } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { TaskNote } from "../../../api/records/work";
import { useAddTaskNote, useDeleteTaskNote, useTaskNotes } from "../../../api/resources/work/tasks";
import { dateLocale } from "../../../lib/date-locale";
import { toast } from "../../../ui/toast/toast-store";
import { buttonPrimary, field, iconButton } from "../../../ui/design/recipes";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { initialsOf } from "./work-item-figures";

export const NOTE_MAX_LENGTH = 4000;
export const NOTE_COUNTER_FROM = 3800;

export function noteTime(value: string | undefined): string {
  if (!value) return "";
  const date = new Date(value);
  return Number.isNaN(date.getTime()) ? value : format(date, "MMM d, yyyy HH:mm", { locale: dateLocale() });
}

export type WorkItemNotesProps = { taskId: string; editable: boolean; platformUserId: string | null };

export function WorkItemNotes({ taskId, editable, platformUserId }: WorkItemNotesProps) {
  const { t } = useTranslation("tasks");
  const notes = useTaskNotes(taskId);
  const add = useAddTaskNote();
  const remove = useDeleteTaskNote();
  const [text, setText] = useState("");
  const [deleting, setDeleting] = useState<TaskNote | null>(null);
  const list = notes.data ?? [];

  const submit = () => {
    const content = text.trim();
    if (!content || add.isPending) return;
    add.mutate(
      { taskId, content },
      {
        onSuccess: () => setText(""),
        onError: (error) =>
          error.message ? toast.error(error.message, t("workItem.noteAddFailed")) : toast.error(t("workItem.noteAddFailed")),
      },
    );
  };

  return (
    <section aria-label={t("workItem.notes")} className="space-y-3">
      <div>
        <h3 className="text-sm font-semibold text-foreground">
          {t("workItem.notes")} <span className="text-muted-foreground">({list.length})</span>
        </h3>
        <p className="text-xs text-muted-foreground">{t("workItem.notesHint")}</p>
      </div>
      {notes.isLoading ? (
        <div aria-busy="true" className="space-y-2">
          <div className="h-10 animate-pulse rounded-md bg-muted" />
          <div className="h-10 animate-pulse rounded-md bg-muted" />
        </div>
      ) : list.length === 0 ? (
        <p className="text-sm text-muted-foreground">{t("workItem.noNotes")}</p>
      ) : (
        <ul className="space-y-2">
          {list.map((note) => {
            const mine = platformUserId !== null && note.author_user_id != null && String(note.author_user_id) === platformUserId;
            return (
              <li key={entityId(note)} className="flex gap-3 rounded-md border border-border p-2">
                <span className="flex h-7 w-7 shrink-0 items-center justify-center rounded-full bg-muted text-xs font-semibold">
                  {initialsOf(note.author_name)}
                </span>
                <div className="min-w-0 flex-1">
                  <div className="flex items-center gap-2 text-xs text-muted-foreground">
                    <span className="font-medium text-foreground">{note.author_name}</span>
                    <span>{noteTime(note.created_at)}</span>
                  </div>
                  <p className="text-sm whitespace-pre-wrap text-foreground">{note.content}</p>
                </div>
                {mine && editable ? (
                  <button type="button" className={iconButton} aria-label={t("workItem.deleteNote")} onClick={() => setDeleting(note)}>
                    <Trash2 aria-hidden="true" className="h-4 w-4" />
                  </button>
                ) : null}
              </li>
            );
          })}
        </ul>
      )}
      {editable ? (
        <div className="space-y-1">
          <textarea
            aria-label={t("workItem.notePlaceholder")}
            placeholder={t("workItem.notePlaceholder")}
            rows={3}
            maxLength={NOTE_MAX_LENGTH}
            value={text}
            onChange={(e) => setText(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === "Enter" && (e.ctrlKey || e.metaKey)) {
                e.preventDefault();
                submit();
              }
            }}
            className={`${field} h-auto py-2`}
          />
          <div className="flex items-center justify-between text-xs text-muted-foreground">
            <span>{text.length > NOTE_COUNTER_FROM ? `${text.length}/${NOTE_MAX_LENGTH}` : t("workItem.noteShortcut")}</span>
            <button type="button" className={buttonPrimary} disabled={add.isPending || text.trim() === ""} onClick={submit}>
              {t("workItem.addNote")}
            </button>
          </div>
        </div>
      ) : null}
      <ConfirmDialog
        open={deleting !== null}
        onClose={() => setDeleting(null)}
        title={t("workItem.deleteNoteTitle")}
        description={t("workItem.deleteNoteDescription")}
        confirmLabel={t("common:delete")}
        variant="danger"
        disabled={remove.isPending}
        onConfirm={() => {
          if (!deleting) return;
          remove.mutate({ taskId, noteId: entityId(deleting) }, { onError: () => toast.error(t("workItem.noteDeleteFailed")) });
        }}
      />
    </section>
  );
}
