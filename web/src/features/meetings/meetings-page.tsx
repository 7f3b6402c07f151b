// `MeetingsPage`, the route `meetings`: the meetings and trainings the user
// organises or attends, one row per occurrence, split into upcoming and past
// with the running ones called out above the list.
import { addDays, endOfDay, startOfDay } from "date-fns";
import { CalendarPlus, Repeat, Video } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { useMeetings } from "../../api/resources/communication/meetings";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { focusRing } from "../../ui/design/recipes";
import { PageHeader } from "../../ui/frame/page-header";
import { Tabs } from "../../ui/frame/tabs";
import { cn } from "../../lib/cn";
import { meetingOccurrencePath } from "../../domains/schedule/meeting-keys";
import { meetingItemPath, meetingLists, meetingPeople, type MeetingListItem } from "./meeting-list";
import { formatMeetingTime, LiveDot, MeetingStatusBadge, MeetingTypeBadge, PeopleAvatars } from "./meeting-parts";

type MeetingsTab = "upcoming" | "past";

// Fixed when the page opens: the list does not move while it stays open.
export function meetingsWindow(now: Date) {
  return { from: startOfDay(addDays(now, -30)).toISOString(), to: endOfDay(addDays(now, 60)).toISOString() };
}

export function MeetingsPage() {
  const { t } = useTranslation("meetings");
  const navigate = useNavigate();
  const [range] = useState(() => meetingsWindow(new Date()));
  const [tab, setTab] = useState<MeetingsTab>("upcoming");
  const meetings = useMeetings(range);
  const data = meetings.data;
  // Sorted when the data arrives, against the time it arrived.
  const lists = useMemo(() => meetingLists((data ?? []) as unknown as MeetingListItem[], new Date()), [data]);
  const open = (item: MeetingListItem) => void navigate(meetingItemPath(item, meetingOccurrencePath));
  const shown = tab === "upcoming" ? lists.upcoming : lists.past;

  return (
    <div className="@container/page flex min-h-full flex-col gap-4 px-6 pb-8 xl:px-8">
      <PageHeader
        title={t("pageTitle")}
        subtitle={t("pageSubtitle")}
        overflowItems={[{ key: "schedule", label: t("scheduleMeeting"), icon: CalendarPlus, primary: true, onClick: () => void navigate("/schedule?new=meeting") }]}
      />
      <Tabs
        tabs={[
          { id: "upcoming", label: t("tabUpcoming"), count: lists.upcoming.length },
          { id: "past", label: t("tabPast"), count: lists.past.length },
        ]}
        activeTab={tab}
        onTabChange={(id) => setTab(id as MeetingsTab)}
      />
      {lists.live.length > 0 ? (
        <div className="flex flex-wrap items-center gap-2">
          <span className="text-sm font-semibold text-foreground">{t("liveNow")}</span>
          {lists.live.map((item) => (
            <button
              key={`${item.event_id}-${item.occurrence_start}`}
              type="button"
              onClick={() => open(item)}
              className={cn(
                focusRing,
                "inline-flex max-w-full items-center gap-2 rounded-full border border-[#B5677A]/30 bg-[#B5677A]/15 px-3 py-1 text-sm font-medium text-[#8E4558] hover:bg-[#B5677A]/25 dark:text-[#E3A9B7]",
              )}
            >
              <LiveDot />
              <span className="min-w-0 truncate">{item.title}</span>
            </button>
          ))}
        </div>
      ) : null}
      {meetings.isPending ? (
        <LoadingState />
      ) : meetings.isError ? (
        <EmptyState icon={Video} title={t("loadFailed")} />
      ) : shown.length === 0 ? (
        <EmptyState icon={Video} title={t(tab === "upcoming" ? "emptyUpcomingTitle" : "emptyPastTitle")} description={t("emptyDescription")} />
      ) : (
        <ul className="flex flex-col gap-2">
          {shown.map((item) => (
            <li key={`${item.event_id}-${item.occurrence_start}`}>
              <MeetingRow item={item} onOpen={() => open(item)} />
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

function MeetingRow({ item, onOpen }: { item: MeetingListItem; onOpen: () => void }) {
  const { t } = useTranslation("meetings");
  return (
    <button
      type="button"
      onClick={onOpen}
      className={cn(focusRing, "flex w-full items-center gap-4 rounded-md border border-border bg-card px-4 py-3 text-left text-card-foreground transition-colors hover:bg-muted/60")}
    >
      <div className="min-w-0 flex-1">
        <div className="flex min-w-0 items-center gap-2">
          <MeetingTypeBadge item={item} />
          <span className="min-w-0 truncate text-sm font-semibold">{item.title}</span>
        </div>
        <div className="mt-1 flex min-w-0 flex-wrap items-center gap-x-3 gap-y-1 text-xs text-muted-foreground">
          <span className="tabular-nums">{formatMeetingTime(item)}</span>
          {item.recurring ? (
            <span className="inline-flex min-w-0 items-center gap-1">
              <Repeat aria-hidden="true" className="h-3.5 w-3.5 shrink-0" />
              <span className="truncate">{item.recurrence_text || t("recurring")}</span>
            </span>
          ) : null}
        </div>
      </div>
      <div className="flex shrink-0 items-center gap-3">
        <PeopleAvatars people={meetingPeople(item)} />
        <MeetingStatusBadge session={item.session} />
      </div>
    </button>
  );
}
