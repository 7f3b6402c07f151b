// `MeetingMinutesPanel`: the record of an ended meeting — shown, written or
// corrected by those who may act, within the limits the service keeps. A
// failed save keeps the draft so nothing typed is lost.
import { format } from "date-fns";
import { Plus, X } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Link } from "react-router";

import type { MeetingSession } from "../../api/records/time";
import { useSaveMeetingMinutes } from "../../api/resources/communication/meetings";
import { buttonPrimary, buttonSecondary, card, field, iconButton } from "../../ui/design/recipes";
import { SafeMarkdown } from "../../ui/markdown/safe-markdown";
import { cn } from "../../lib/cn";
import { dateLocale } from "../../lib/date-locale";
import { MEETING_MINUTES_LIMITS } from "../../domains/schedule/meeting-keys";
import {
  actionItemHref,
  assigneeChoices,
  canAddActionItem,
  canAddDecision,
  minutesDraft,
  minutesPayload,
  type MeetingMinutes,
  type MeetingPerson,
  type MinutesDraft,
} from "./minutes";
import { toast } from "../../ui/toast/toast-store";
import { CancelConfirmActions } from "../../ui/dialogs/cancel-confirm-actions";

export type MeetingMinutesPanelProps = {
  session: MeetingSession | null | undefined;
  people: readonly MeetingPerson[];
  observerIds: readonly string[];
  canEdit: boolean;
  minutesBy?: string | null;
};

const minutesOf = (session: MeetingSession | null | undefined) => (session?.minutes ?? null) as unknown as MeetingMinutes | null;

export function MeetingMinutesPanel({ session, people, observerIds, canEdit, minutesBy }: MeetingMinutesPanelProps) {
  const { t } = useTranslation(["meetings", "common"]);
  const [draft, setDraft] = useState<MinutesDraft | null>(null);
  const save = useSaveMeetingMinutes();
  const minutes = minutesOf(session);
  const ended = session?.status === "ended";
  const open = () => setDraft(minutesDraft(minutes));

  const submit = () => {
    if (!draft || !session?.id) return;
    save.mutate(
      { id: session.id, data: minutesPayload(draft) },
      {
        onSuccess: () => {
          setDraft(null);
          toast.success(t("minutesSaved"));
        },
        onError: () => void toast.error(t("minutesSaveFailed")),
      },
    );
  };

  let body;
  if (!session || !ended) body = <p className="text-sm text-muted-foreground">{t("minutesAfterEnd")}</p>;
  else if (draft) body = <MinutesEditor draft={draft} onChange={setDraft} people={people} observerIds={observerIds} saving={save.isPending} onCancel={() => setDraft(null)} onSave={submit} />;
  else if (minutes) body = <MinutesView minutes={minutes} people={people} />;
  else
    body = (
      <div className="flex flex-col items-start gap-3">
        <p className="text-sm text-muted-foreground">{minutesBy ? t("minutesWaitingName", { name: minutesBy }) : t("minutesEmpty")}</p>
        {canEdit ? (
          <button type="button" className={buttonPrimary} onClick={open}>
            {t("minutesWrite")}
          </button>
        ) : null}
      </div>
    );

  return (
    <section aria-labelledby="meeting-minutes-title" className={cn(card, "flex flex-col gap-3 p-4")}>
      <div className="flex items-center justify-between gap-2">
        <h2 id="meeting-minutes-title" className="text-base font-semibold">
          {t("minutes")}
        </h2>
        {canEdit && minutes && !draft && ended ? (
          <button type="button" className={buttonSecondary} onClick={open}>
            {t("common:edit")}
          </button>
        ) : null}
      </div>
      {body}
    </section>
  );
}

type EditorProps = {
  draft: MinutesDraft;
  onChange: (draft: MinutesDraft) => void;
  people: readonly MeetingPerson[];
  observerIds: readonly string[];
  saving: boolean;
  onCancel: () => void;
  onSave: () => void;
};

const label = "text-sm font-medium text-foreground";

function MinutesEditor({ draft, onChange, people, observerIds, saving, onCancel, onSave }: EditorProps) {
  const { t } = useTranslation(["meetings", "common"]);
  const observers = new Set(observerIds);
  const line = MEETING_MINUTES_LIMITS.line;
  const setDecision = (i: number, text: string) => onChange({ ...draft, decisions: draft.decisions.map((d, j) => (j === i ? text : d)) });
  const setItem = (i: number, patch: Partial<MinutesDraft["action_items"][number]>) =>
    onChange({ ...draft, action_items: draft.action_items.map((item, j) => (j === i ? { ...item, ...patch } : item)) });

  return (
    <div className="flex flex-col gap-4">
      <label className="flex flex-col gap-1.5">
        <span className={label}>{t("minutesSummary")}</span>
        <textarea
          className={cn(field, "h-auto resize-y py-2")}
          rows={5}
          maxLength={MEETING_MINUTES_LIMITS.summary}
          value={draft.summary}
          onChange={(e) => onChange({ ...draft, summary: e.target.value })}
        />
      </label>
      <fieldset className="flex flex-col gap-2">
        <legend className={cn(label, "mb-1.5")}>{t("minutesDecisions")}</legend>
        {draft.decisions.map((decision, i) => (
          <div key={i} className="flex items-center gap-2">
            <input className={field} maxLength={line} value={decision} aria-label={t("minutesDecisions")} onChange={(e) => setDecision(i, e.target.value)} />
            <button type="button" className={iconButton} aria-label={t("common:remove")} onClick={() => onChange({ ...draft, decisions: draft.decisions.filter((_, j) => j !== i) })}>
              <X className="h-4 w-4" />
            </button>
          </div>
        ))}
        {canAddDecision(draft) ? (
          <button type="button" className={cn(buttonSecondary, "self-start")} onClick={() => onChange({ ...draft, decisions: [...draft.decisions, ""] })}>
            <Plus className="h-4 w-4" />
            {t("addDecision")}
          </button>
        ) : null}
      </fieldset>
      <fieldset className="flex flex-col gap-2">
        <legend className={cn(label, "mb-1.5")}>{t("minutesActionItems")}</legend>
        {draft.action_items.map((item, i) => (
          <div key={i} className="flex flex-col gap-2 rounded-md border border-border p-3">
            <div className="flex items-center gap-2">
              <input className={field} maxLength={line} value={item.text} aria-label={t("minutesActionItems")} onChange={(e) => setItem(i, { text: e.target.value })} />
              <button type="button" className={iconButton} aria-label={t("common:remove")} onClick={() => onChange({ ...draft, action_items: draft.action_items.filter((_, j) => j !== i) })}>
                <X className="h-4 w-4" />
              </button>
            </div>
            <select className={field} value={item.assignee_employee_id ?? ""} aria-label={t("noAssignee")} onChange={(e) => setItem(i, { assignee_employee_id: e.target.value || null })}>
              <option value="">{t("noAssignee")}</option>
              {assigneeChoices(people, observers, item.assignee_employee_id).map((choice) => (
                <option key={choice.id} value={choice.id}>
                  {choice.label}
                </option>
              ))}
            </select>
          </div>
        ))}
        {canAddActionItem(draft) ? (
          <button
            type="button"
            className={cn(buttonSecondary, "self-start")}
            onClick={() => onChange({ ...draft, action_items: [...draft.action_items, { text: "", assignee_employee_id: null }] })}
          >
            <Plus className="h-4 w-4" />
            {t("addActionItem")}
          </button>
        ) : null}
      </fieldset>
      <CancelConfirmActions onCancel={onCancel} confirmLabel={t("minutesSave")} confirmDisabled={saving} onConfirm={onSave} />
    </div>
  );
}

function MinutesView({ minutes, people }: { minutes: MeetingMinutes; people: readonly MeetingPerson[] }) {
  const { t } = useTranslation("meetings");
  const nameOf = (id: string | null) => (id ? people.find((p) => p.id === id)?.name : undefined);
  const written = minutes.written_at ? new Date(minutes.written_at) : null;
  return (
    <div className="flex flex-col gap-4 text-sm">
      {minutes.summary ? <SafeMarkdown markdown={minutes.summary} /> : null}
      {minutes.decisions?.length ? (
        <div className="flex flex-col gap-1.5">
          <h3 className="font-semibold">{t("minutesDecisions")}</h3>
          <ul className="list-disc pl-5">
            {minutes.decisions.map((d, i) => (
              <li key={i}>{d}</li>
            ))}
          </ul>
        </div>
      ) : null}
      {minutes.action_items?.length ? (
        <div className="flex flex-col gap-1.5">
          <h3 className="font-semibold">{t("minutesActionItems")}</h3>
          {minutes.action_items.map((item, i) => {
            const href = actionItemHref(item);
            return (
              <div key={i} className="rounded-md border border-border p-3">
                <p>{item.text}</p>
                <div className="mt-1 flex items-center gap-3 text-xs text-muted-foreground">
                  <span>{nameOf(item.assignee_employee_id) ?? t("noAssignee")}</span>
                  {href ? (
                    <Link to={href} className="font-medium text-primary hover:underline">
                      {t("viewTask")}
                    </Link>
                  ) : null}
                </div>
              </div>
            );
          })}
        </div>
      ) : null}
      {written && !Number.isNaN(written.getTime()) ? (
        <p className="text-xs text-muted-foreground">{t("writtenOn", { date: format(written, "d MMM yyyy, HH:mm", { locale: dateLocale() }) })}</p>
      ) : null}
    </div>
  );
}
