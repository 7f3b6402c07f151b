// The pieces of the meeting page around its conversation and minutes: the
// header's line of badges, the people chips, the observer's and the model
// providers' notices, the panel before the start and the end confirmation.
import { Eye, Info, MessagesSquare, Repeat } from "lucide-react";
import { useTranslation } from "react-i18next";

import { Tooltip } from "../../ui/blocks/tooltip";
import { card } from "../../ui/design/recipes";
import { Modal } from "../../ui/dialogs/modal";
import { AiEmployeeChip } from "../../ui/status/ai-chips";
import { CancelConfirmActions } from "../../ui/dialogs/cancel-confirm-actions";
import { cn } from "../../lib/cn";
import type { MeetingItemView, MeetingSessionView, MeetingView } from "./meeting-view";
import type { MeetingPerson } from "./minutes";
import { formatMeetingTime, MeetingStatusBadge, MeetingTypeBadge } from "./meeting-parts";

export function MeetingSubtitle({ item, session, view }: { item: MeetingItemView; session: MeetingSessionView | undefined; view: MeetingView }) {
  const { t } = useTranslation("meetings");
  const status = session?.id ? { id: session.id, status: session.status ?? "", has_minutes: Boolean(session.minutes) } : item.session;
  return (
    <span className="flex flex-wrap items-center gap-x-3 gap-y-1.5">
      <MeetingTypeBadge item={item} />
      <span className="tabular-nums">{formatMeetingTime(item)}</span>
      {item.recurring ? (
        <span className="inline-flex items-center gap-1">
          <Repeat aria-hidden="true" className="h-3.5 w-3.5" />
          {item.recurrence_text || t("recurring")}
        </span>
      ) : null}
      <MeetingStatusBadge session={status} />
      {view.planningHorizon ? <span>{t(`planningHorizon_${view.planningHorizon}`)}</span> : null}
      {view.aiTurnLimit !== undefined ? (
        <Tooltip content={t("aiTurnsHint")} maxWidth={280}>
          <span className="inline-flex items-center gap-1 tabular-nums">
            {t("aiTurns", { used: view.aiTurns, limit: view.aiTurnLimit })}
            <Info aria-hidden="true" className="h-3.5 w-3.5" />
          </span>
        </Tooltip>
      ) : null}
    </span>
  );
}

export function MeetingPeopleChips({ people, organizerId, observerIds }: { people: readonly MeetingPerson[]; organizerId: string; observerIds: readonly string[] }) {
  const { t } = useTranslation("meetings");
  if (people.length === 0) return null;
  return (
    <ul aria-label={t("people")} className="flex flex-wrap gap-2">
      {people.map((person) => (
        <li key={person.id} className="inline-flex items-center gap-1.5 rounded-full border border-border bg-card px-3 py-1 text-sm">
          <span className="font-medium">{person.name}</span>
          {person.kind === "ai" ? <AiEmployeeChip /> : null}
          {person.id === organizerId ? <span className="text-xs text-muted-foreground">{t("organizer")}</span> : null}
          {observerIds.includes(person.id) ? (
            <span className="inline-flex items-center gap-1 text-xs text-muted-foreground">
              <Eye aria-hidden="true" className="h-3.5 w-3.5" />
              {t("observer")}
            </span>
          ) : null}
        </li>
      ))}
    </ul>
  );
}

export function MeetingNotices({ observing, withAi }: { observing: boolean; withAi: boolean }) {
  const { t } = useTranslation("meetings");
  if (!observing && !withAi) return null;
  return (
    <div role="note" className="flex gap-2 rounded-md border border-info/40 bg-info/10 px-3 py-2 text-sm text-foreground">
      <Info aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-info" />
      <div className="flex flex-col gap-0.5">
        {observing ? <p className="font-medium">{t("observingBanner")}</p> : null}
        <p className={cn(observing && "text-muted-foreground")}>{t("observingProvidersNote")}</p>
      </div>
    </div>
  );
}

export function NotStartedPanel() {
  const { t } = useTranslation("meetings");
  return (
    <section className={cn(card, "flex min-h-[360px] flex-col items-center justify-center gap-2 p-6 text-center")}>
      <MessagesSquare aria-hidden="true" className="h-8 w-8 text-muted-foreground" />
      <h2 className="text-sm font-semibold">{t("notStartedTitle")}</h2>
      <p className="max-w-[28rem] text-sm text-muted-foreground">{t("notStartedDescription")}</p>
    </section>
  );
}

export type EndMeetingDialogProps = { open: boolean; ending: boolean; minutesBy: string | undefined; onClose: () => void; onConfirm: () => void };

// Stays open until the end went through, so a failure can be tried again.
export function EndMeetingDialog({ open, ending, minutesBy, onClose, onConfirm }: EndMeetingDialogProps) {
  const { t } = useTranslation(["meetings", "common"]);
  return (
    <Modal
      open={open}
      onClose={onClose}
      size="sm"
      title={t("endConfirmTitle")}
      footer={
        <CancelConfirmActions onCancel={onClose} tone="warning" confirmLabel={t("end")} confirmDisabled={ending} onConfirm={onConfirm} />
      }
    >
      <p className="text-sm text-muted-foreground">{minutesBy ? t("endConfirmDescriptionMinutesBy", { name: minutesBy }) : t("endConfirmDescription")}</p>
    </Modal>
  );
}
