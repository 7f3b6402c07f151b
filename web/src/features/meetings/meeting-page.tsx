// `MeetingPage`, the route `meetings/:key`: one occurrence of a meeting or
// training, addressed by its session or by its event and start. Before the
// meeting it shows who is invited and the agenda and can be started; while
// it is live its conversation is open and it can be ended; afterwards the
// minutes are written.
import { ArrowLeft, Play, Square } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Link, useNavigate, useParams } from "react-router";

import { useEvent } from "../../api/resources/time/events";
import { useEmployees } from "../../api/resources/people/organisation";
import { listOf } from "../../api/resources/rest-resource";
import { useEndMeeting, useMeetings, useMeetingSession, useStartMeeting } from "../../api/resources/communication/meetings";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { focusRing } from "../../ui/design/recipes";
import { PageHeader } from "../../ui/frame/page-header";
import { AppBarContent } from "../../ui/widgets/app-bar";
import { cn } from "../../lib/cn";
import { parseMeetingKey } from "../../domains/schedule/meeting-keys";
import {
  findOccurrence,
  meetingPageState,
  meetingTarget,
  meetingView,
  occurrenceWindow,
  type MeetingEmployeeView,
  type MeetingEventView,
  type MeetingItemView,
  type MeetingSessionView,
} from "./meeting-view";
import { useAuthStore } from "../../stores/auth-store";
import { toast } from "../../ui/toast/toast-store";
import { MeetingLiveNotes } from "./meeting-live-notes";
import { MeetingMinutesPanel } from "./meeting-minutes-panel";
import { EndMeetingDialog, MeetingNotices, MeetingPeopleChips, MeetingSubtitle, NotStartedPanel } from "./meeting-page-parts";

function BackBar() {
  const { t } = useTranslation("meetings");
  return (
    <div className="hidden @min-[640px]/page:flex">
      <Link to="/meetings" className={cn(focusRing, "inline-flex items-center gap-1.5 rounded-md py-1 text-sm text-muted-foreground hover:text-foreground")}>
        <ArrowLeft aria-hidden="true" className="h-4 w-4" />
        {t("backToMeetings")}
      </Link>
    </div>
  );
}

export function MeetingPage() {
  const { t } = useTranslation("meetings");
  const navigate = useNavigate();
  const me = useAuthStore((s) => s.employee)?.id ?? "";
  const key = parseMeetingKey(useParams().key);
  const keySessionId = key?.type === "session" ? key.sessionId : null;
  const keySession = useMeetingSession(keySessionId);
  const { eventId, occurrenceStart } = meetingTarget(key, keySession.data as MeetingSessionView | undefined);
  const list = useMeetings(occurrenceWindow(occurrenceStart));
  const item = findOccurrence((list.data ?? []) as unknown as MeetingItemView[], eventId, occurrenceStart);
  const sessionId = keySessionId ?? item?.session?.id ?? null;
  const sessionQuery = useMeetingSession(sessionId);
  const session = sessionQuery.data;
  const event = useEvent(eventId || null);
  const employees = useEmployees();
  const start = useStartMeeting();
  const end = useEndMeeting();
  const [confirmEnd, setConfirmEnd] = useState(false);

  const view = meetingView({
    item,
    listLoaded: list.isSuccess,
    session: session as MeetingSessionView | undefined,
    event: event.data as MeetingEventView | undefined,
    employees: listOf<MeetingEmployeeView>(employees.data),
    me,
  });
  const state = meetingPageState({
    hasKey: key !== null,
    keySessionLoading: keySession.isLoading,
    keySessionFailed: keySession.isError,
    listLoading: list.isLoading,
    sessionLoading: sessionQuery.isLoading,
    hasItem: Boolean(item),
    hasSession: Boolean(session),
  });

  const onStart = () => {
    if (!eventId || !occurrenceStart || start.isPending) return;
    start.mutate(
      { event_id: eventId, occurrence_start: occurrenceStart },
      {
        onSuccess: (started) => {
          if (started.id) void navigate(`/meetings/${encodeURIComponent(started.id)}`, { replace: true });
        },
        onError: () => void toast.error(t("startFailed")),
      },
    );
  };
  const onEnd = () => {
    if (!session?.id) return;
    end.mutate(session.id, { onSuccess: () => setConfirmEnd(false), onError: () => void toast.error(t("endFailed")) });
  };

  const appBar = <AppBarContent title={view.title || t("pageTitle")} backTo="/meetings" backLabel={t("backToMeetings")} />;
  if (state !== "ready") {
    return (
      <div className="@container/page flex min-h-full flex-col gap-4 px-6 pb-8 xl:px-8">
        {appBar}
        <BackBar />
        <PageHeader title={t("pageTitle")} />
        {state === "loading" ? (
          <LoadingState />
        ) : (
          <EmptyState title={t("notFoundTitle")} description={t("notFoundDescription")} action={{ label: t("backToMeetings"), onClick: () => void navigate("/meetings") }} />
        )}
      </div>
    );
  }

  const live = session?.status === "live";
  const primary = !view.mayAct
    ? []
    : !session
      ? [{ key: "start", label: t("start"), icon: Play, primary: true, disabled: start.isPending, onClick: onStart }]
      : live
        ? [{ key: "end", label: t("end"), icon: Square, primary: true, onClick: () => setConfirmEnd(true) }]
        : [];

  return (
    <div className="@container/page flex min-h-full flex-col gap-4 px-6 pb-8 xl:px-8">
      {appBar}
      <BackBar />
      <PageHeader title={view.title} subtitle={item ? <MeetingSubtitle item={item} session={session} view={view} /> : undefined} overflowItems={primary} />
      <MeetingPeopleChips people={view.people} organizerId={item?.organizer?.id ?? ""} observerIds={view.observerIds} />
      <MeetingNotices observing={view.observing} withAi={view.people.some((p) => p.kind === "ai")} />
      {view.agenda ? (
        <section aria-labelledby="meeting-agenda" className="flex flex-col gap-1.5">
          <h2 id="meeting-agenda" className="text-sm font-semibold">
            {t("agenda")}
          </h2>
          <div className="max-h-48 overflow-y-auto text-sm text-foreground">
            {view.agenda.split(/\n+/u).map((line, i) => (
              <p key={i} className="mb-1.5">
                {line}
              </p>
            ))}
          </div>
        </section>
      ) : null}
      <div className="grid gap-4 @min-[900px]/page:grid-cols-[minmax(0,1fr)_360px]">
        {session?.id ? <MeetingLiveNotes session={session} candidates={view.mentionCandidates} /> : <NotStartedPanel />}
        <MeetingMinutesPanel session={session ?? null} people={view.people} observerIds={view.observerIds} canEdit={view.mayAct} minutesBy={view.minutesWriter?.name ?? null} />
      </div>
      <EndMeetingDialog open={confirmEnd} ending={end.isPending} minutesBy={view.minutesWriter?.name} onClose={() => setConfirmEnd(false)} onConfirm={onEnd} />
    </div>
  );
}
