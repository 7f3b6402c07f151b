// `MeetingPage`, the route `meetings/:key`: a meeting's title, its state and
// its minutes. The meeting's people and observers come from its row in the
// meetings list.
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useParams } from "react-router";

import { useMeetings, useMeetingSession } from "../../api/resources/communication/meetings";
import { EmptyState } from "../../components/blocks/empty-state";
import { LoadingState } from "../../components/blocks/loading-state";
import { PageHeader } from "../../components/frame/page-header";
import { parseMeetingKey } from "../../lib/meetings/meeting-keys";
import { meetingPeople, type MeetingListItem } from "../../lib/meetings/meeting-list";
import { useAuthStore } from "../../stores/auth-store";
import { formatMeetingTime, MeetingStatusBadge, MeetingTypeBadge } from "./meeting-parts";
import { MeetingMinutesPanel } from "./meeting-minutes-panel";
import { meetingsWindow } from "./meetings-page";

type ListedMeeting = MeetingListItem & { observer_ids?: string[] };

export function MeetingPage() {
  const { t } = useTranslation("meetings");
  const key = parseMeetingKey(useParams().key);
  const sessionId = key?.type === "session" ? key.sessionId : null;
  const session = useMeetingSession(sessionId);
  const [range] = useState(() => meetingsWindow(new Date()));
  const meetings = useMeetings(range);
  const me = useAuthStore((s) => s.employee)?.id ?? "";
  const items = (meetings.data ?? []) as unknown as ListedMeeting[];
  const item = items.find((m) =>
    key?.type === "session" ? m.session?.id === key.sessionId : key?.type === "occurrence" && m.event_id === key.eventId && Date.parse(m.occurrence_start) === Date.parse(key.occurrenceStart),
  );

  if (!key) return <EmptyState title={t("meetingNotFound")} />;
  if ((sessionId && session.isPending) || meetings.isPending) return <LoadingState />;
  if (!item) return <EmptyState title={t("meetingNotFound")} />;

  const people = meetingPeople(item);
  const observerIds = item.observer_ids ?? [];
  const canEdit = people.some((p) => p.id === me) && !observerIds.includes(me);
  const sessionData = session.data;
  return (
    <div className="@container/page flex min-h-full flex-col gap-4 px-6 pb-8 xl:px-8">
      <PageHeader title={item.title} subtitle={formatMeetingTime(item)} />
      <div className="flex items-center gap-2">
        <MeetingTypeBadge item={item} />
        <MeetingStatusBadge session={sessionData ? { id: sessionData.id, status: sessionData.status ?? "", has_minutes: Boolean(sessionData.minutes) } : item.session} />
      </div>
      <MeetingMinutesPanel session={sessionData ?? null} people={people} observerIds={observerIds} canEdit={canEdit} minutesBy={null} />
    </div>
  );
}
