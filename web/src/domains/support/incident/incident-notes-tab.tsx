// The Notes tab: the conversation on the incident, oldest first, and the
// composer for a note that stays internal or is shown to the client (and,
// for some incidents, e-mailed to the reporter). Bodies are drawn as text.
import { Eye, Lock, Send } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { useAddIncidentComment } from "../../../api/resources/clients/support";
import { cn } from "../../../lib/cn";
import { buttonPrimary, segmentedActive, segmentedOption, segmentedTrack } from "../../../ui/design/recipes";
import { toast } from "../../../ui/toast/toast-store";
import { formatIncidentDateTime } from "../incident-format";
import { InitialsAvatar } from "../incident-widgets";
import type { DetailIncident, IncidentComment } from "./detail-record";
import { noteBody, noteComposer, type NoteVisibility } from "./note-rules";

const SCROLL_DELAY_MS = 50;

function NoteRow({ note }: { note: IncidentComment }) {
  const { t } = useTranslation("support");
  const client = note.type === "client";
  return (
    <li className="flex gap-3" data-note={note.comment_id}>
      <InitialsAvatar name={note.author_name} />
      <div className="flex min-w-0 flex-1 flex-col gap-1">
        <div className="flex flex-wrap items-center gap-2 text-xs">
          <span className="text-sm font-medium">{note.author_name}</span>
          {note.source === "portal" ? (
            <span className="inline-flex items-center gap-1 rounded border border-border px-1.5 py-px">
              <span aria-hidden="true" className="h-1.5 w-1.5 rounded-full bg-amber" />
              {t("portalText")}
            </span>
          ) : null}
          <span className="text-muted-foreground">{formatIncidentDateTime(note.created_at)}</span>
          <span className="inline-flex items-center gap-1 text-muted-foreground">
            {client ? <Eye aria-hidden="true" className="h-3 w-3" /> : <Lock aria-hidden="true" className="h-3 w-3" />}
            {client ? t("clientVisibleBtn") : t("internalLabel")}
          </span>
        </div>
        <p className="whitespace-pre-wrap break-words text-sm">{note.body}</p>
      </div>
    </li>
  );
}

function NoteComposer({ incident }: { incident: DetailIncident }) {
  const { t } = useTranslation("support");
  const add = useAddIncidentComment();
  const [text, setText] = useState("");
  const [chosen, setChosen] = useState<NoteVisibility>("internal");
  const [ticked, setTicked] = useState(true);
  const composer = noteComposer(incident, chosen, ticked);
  const send = () => {
    const body = noteBody(text, composer);
    if (!body || add.isPending) return;
    add.mutate(
      { id: incident.id, data: body },
      {
        onSuccess: () => {
          setText("");
          if (body.notify_email) toast.success(t("contactEmailedToast", { defaultValue: "The contact was emailed your reply." }));
        },
        onError: () => toast.error(t("failedToAddNoteToast")),
      },
    );
  };
  return (
    <div className="flex flex-col gap-2 border-t border-border pt-3">
      {composer.toggleShown ? (
        <div className="flex flex-wrap items-center gap-3">
          <div role="radiogroup" aria-label={t("noteVisibilityLabel")} className={segmentedTrack}>
            {(["internal", "client"] as const).map((v) => (
              <button key={v} type="button" role="radio" aria-checked={chosen === v} className={cn(segmentedOption, "h-7", chosen === v && segmentedActive)} onClick={() => setChosen(v)}>
                {v === "client" ? <Eye aria-hidden="true" className="h-3 w-3" /> : <Lock aria-hidden="true" className="h-3 w-3" />}
                {v === "client" ? t("clientVisibleBtn") : t("internalLabel")}
              </button>
            ))}
          </div>
          {chosen === "client" ? <span className="text-xs text-muted-foreground">{t("theClientWillBeAbleToSeeThisNoteText")}</span> : null}
        </div>
      ) : null}
      {composer.emailShown ? (
        <label className="flex flex-col gap-0.5 text-sm">
          <span className="flex items-center gap-2">
            <input type="checkbox" checked={composer.emailLocked || ticked} disabled={composer.emailLocked} onChange={(e) => setTicked(e.target.checked)} />
            {t("emailTheContactLabel", { defaultValue: "Email the contact" })} ({incident.reporter_email})
          </span>
          {composer.emailLocked ? <span className="pl-6 text-xs text-muted-foreground">{t("leadEmailHint", { defaultValue: "This contact has no dashboard — email is how they'll see your reply." })}</span> : null}
        </label>
      ) : null}
      <div className="flex items-end gap-2">
        <textarea
          aria-label={composer.visibility === "client" ? t("writeANoteVisibleToTheClientLoading") : t("writeAnInternalNoteBtn")}
          className="max-h-[120px] min-h-[40px] flex-1 resize-none rounded-md border border-input bg-background px-3 py-2 text-sm outline-none focus:ring-2 focus:ring-primary/50"
          placeholder={composer.visibility === "client" ? t("writeANoteVisibleToTheClientLoading") : t("writeAnInternalNoteBtn")}
          value={text}
          rows={1}
          onChange={(e) => {
            setText(e.target.value);
            e.target.style.height = "auto";
            e.target.style.height = `${Math.min(e.target.scrollHeight, 120)}px`;
          }}
          onKeyDown={(e) => {
            if (e.key === "Enter" && (e.ctrlKey || e.metaKey)) {
              e.preventDefault();
              send();
            }
          }}
        />
        <button type="button" className={cn(buttonPrimary, "h-9 w-9 p-0")} aria-label={t("sendNoteBtn")} title={t("sendNoteBtn")} disabled={text.trim() === "" || add.isPending} onClick={send}>
          <Send aria-hidden="true" className="h-4 w-4" />
        </button>
      </div>
      <p className="text-xs text-muted-foreground">{t("pressCtrlenterToSendLabel")}</p>
    </div>
  );
}

export function IncidentNotesTab({ incident, canEdit }: { incident: DetailIncident; canEdit: boolean }) {
  const { t } = useTranslation("support");
  const notes = [...incident.comments].sort((a, b) => Date.parse(a.created_at) - Date.parse(b.created_at));
  const endRef = useRef<HTMLDivElement | null>(null);
  useEffect(() => {
    const timer = setTimeout(() => endRef.current?.scrollIntoView?.({ behavior: "smooth", block: "end" }), SCROLL_DELAY_MS);
    return () => clearTimeout(timer);
  }, [notes.length]);
  return (
    <div className="flex flex-col gap-3">
      {notes.length === 0 ? (
        <div className="rounded-md border border-dashed border-border px-4 py-6 text-center text-sm text-muted-foreground">{t("noNotesYet")}</div>
      ) : (
        <ul className="flex flex-col gap-4">
          {notes.map((n) => (
            <NoteRow key={n.comment_id} note={n} />
          ))}
        </ul>
      )}
      <div ref={endRef} />
      {canEdit ? <NoteComposer incident={incident} /> : null}
    </div>
  );
}
