// The Notes tab of a change: its conversation, oldest first, with the
// composer for staff who may edit. Notes come from staff and from the
// client's portal and are drawn as text with their line breaks.
import { useQueryClient } from "@tanstack/react-query";
import { Eye, EyeOff, Send } from "lucide-react";
import { useEffect, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { changeRequestKeys, changeRequestsApi } from "../../../api/resources/clients/support";
import { cn } from "../../../lib/cn";
import { buttonPrimary, field, focusRing } from "../../../ui/design/recipes";
import { toast } from "../../../ui/toast/toast-store";
import { InitialsAvatar } from "../incident-widgets";
import { formatChangeDateTime } from "./change-format";
import { changeNotes, type ChangeComment } from "./change-timeline";

type Visibility = "internal" | "client";

export function ChangeNotesTab({ cr, canEdit = false }: { cr: { id: string; comments?: unknown }; canEdit?: boolean }) {
  const { t } = useTranslation("support");
  const notes = useMemo(() => changeNotes(cr.comments), [cr.comments]);
  const listRef = useRef<HTMLDivElement | null>(null);

  // The newest note comes into view when the tab opens and whenever one is added.
  useEffect(() => {
    const timer = setTimeout(() => listRef.current?.scrollTo({ top: listRef.current.scrollHeight, behavior: "smooth" }), 50);
    return () => clearTimeout(timer);
  }, [notes.length]);

  return (
    <div className="flex flex-col gap-3">
      <div ref={listRef} className="flex max-h-[420px] flex-col gap-2 overflow-y-auto" data-change-notes="">
        {notes.length === 0 ? (
          <p className="rounded-md border border-dashed border-border px-3 py-6 text-center text-sm text-muted-foreground">{t("noNotesYetAddBelow")}</p>
        ) : (
          notes.map((note) => <NoteCard key={note.comment_id} note={note} />)
        )}
      </div>
      {canEdit ? <NoteComposer changeId={cr.id} /> : null}
    </div>
  );
}

function NoteCard({ note }: { note: ChangeComment }) {
  const { t } = useTranslation("support");
  const visible = note.type === "client";
  return (
    <article className="rounded-md border border-border bg-card p-3" data-note={note.comment_id}>
      <header className="flex items-center gap-2 text-xs">
        <InitialsAvatar name={note.author_name} />
        <span className="font-medium">{note.author_name}</span>
        {note.source === "portal" ? (
          <span className="inline-flex items-center gap-1 rounded-full border border-border px-1.5 py-0.5 text-[10px]">
            <span aria-hidden="true" className="h-1.5 w-1.5 rounded-full bg-amber-500" />
            {t("portalText")}
          </span>
        ) : null}
        <span className="text-muted-foreground">{formatChangeDateTime(note.created_at)}</span>
        <span className="ml-auto inline-flex items-center gap-1 rounded-full border border-border px-1.5 py-0.5 text-[10px] text-muted-foreground">
          {visible ? <Eye aria-hidden="true" className="h-3 w-3" /> : <EyeOff aria-hidden="true" className="h-3 w-3" />}
          {visible ? t("clientVisibleLabel") : t("internalLabel")}
        </span>
      </header>
      <p className="mt-2 text-sm whitespace-pre-wrap break-words">{note.body}</p>
    </article>
  );
}

function NoteComposer({ changeId }: { changeId: string }) {
  const { t } = useTranslation("support");
  const queryClient = useQueryClient();
  const [visibility, setVisibility] = useState<Visibility>("internal");
  const [body, setBody] = useState("");
  const [sending, setSending] = useState(false);
  const sendingRef = useRef(false);
  const ready = body.trim() !== "" && !sending;

  const send = async () => {
    const text = body.trim();
    if (!text || sendingRef.current) return;
    sendingRef.current = true;
    setSending(true);
    try {
      await changeRequestsApi.addComment(changeId, { body: text, visibility });
      setBody("");
      await queryClient.invalidateQueries({ queryKey: changeRequestKeys.all });
    } catch {
      toast.error(t("failedToAddNoteToast"));
    } finally {
      sendingRef.current = false;
      setSending(false);
    }
  };

  const toggle = (value: Visibility, label: string, Icon: typeof Eye) => (
    <button
      type="button"
      aria-pressed={visibility === value}
      className={cn(focusRing, "inline-flex h-7 items-center gap-1 rounded-md border px-2 text-xs", visibility === value ? "border-primary bg-primary/10 text-foreground" : "border-border text-muted-foreground")}
      onClick={() => setVisibility(value)}
    >
      <Icon aria-hidden="true" className="h-3.5 w-3.5" />
      {label}
    </button>
  );

  return (
    <div className="flex flex-col gap-2 border-t border-border pt-3">
      <div className="flex flex-wrap items-center gap-2">
        {toggle("internal", t("internalLabel"), EyeOff)}
        {toggle("client", t("clientVisibleLabel"), Eye)}
        {visibility === "client" ? <span className="text-xs text-amber-600">{t("theClientWillBeAbleToSeeThisNoteText")}</span> : null}
      </div>
      <div className="flex items-end gap-2">
        <textarea
          value={body}
          aria-label={t("notesLabel")}
          placeholder={visibility === "client" ? t("writeANoteVisibleToTheClientLoading") : t("writeAnInternalNoteBtn")}
          className={cn(field, "h-auto max-h-[120px] min-h-[40px] resize-y py-2")}
          onChange={(e) => setBody(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter" && (e.ctrlKey || e.metaKey)) {
              e.preventDefault();
              void send();
            }
          }}
        />
        <button type="button" className={cn(buttonPrimary, "h-10 w-10 px-0")} disabled={!ready} aria-label={t("sendNoteBtn")} title={t("sendNoteBtn")} onClick={() => void send()}>
          <Send aria-hidden="true" className="h-4 w-4" />
        </button>
      </div>
      <span className="text-[11px] text-muted-foreground">{t("pressCtrlenterToSendLabel")}</span>
    </div>
  );
}
