// The meetings list: one occurrence per item as the service gives it, split
// into the upcoming and the past ones with the running ones called out, and
// the people, initials and badges a row draws.
import type { MeetingPerson } from "./minutes";

export type MeetingSessionSummary = { id: string; status: "live" | "ended" | string; has_minutes?: boolean; started_at?: string; ended_at?: string | null };

export type MeetingListItem = {
  event_id: string;
  occurrence_start: string;
  title: string;
  type: "meeting" | "training" | string;
  format?: string | null;
  meeting_format?: string | null;
  start: string;
  end: string;
  recurring?: boolean;
  recurrence_text?: string | null;
  organizer?: MeetingPerson | null;
  attendees?: readonly (MeetingPerson | null | undefined)[] | null;
  session?: MeetingSessionSummary | null;
};

export type MeetingLists = { live: MeetingListItem[]; upcoming: MeetingListItem[]; past: MeetingListItem[] };

const at = (text: string) => {
  const ms = Date.parse(text);
  return Number.isNaN(ms) ? 0 : ms;
};

// A live session keeps its meeting upcoming past the planned end; an ended
// one moves it to the past even before the planned end.
export function meetingLists(items: readonly MeetingListItem[], now: Date): MeetingLists {
  const live = items.filter((m) => m.session?.status === "live");
  const upcoming = items.filter((m) => m.session?.status === "live" || (m.session?.status !== "ended" && at(m.end) >= now.getTime()));
  const shown = new Set(upcoming);
  const past = items.filter((m) => !shown.has(m));
  upcoming.sort((a, b) => at(a.start) - at(b.start));
  past.sort((a, b) => at(b.start) - at(a.start));
  return { live, upcoming, past };
}

export function meetingPeople(item: MeetingListItem): MeetingPerson[] {
  const organizer = item.organizer && item.organizer.id ? item.organizer : null;
  const others = (item.attendees ?? []).filter((p): p is MeetingPerson => Boolean(p && p.id) && p!.id !== organizer?.id);
  return organizer ? [organizer, ...others] : others;
}

export type MeetingBadgeKind = "meeting" | "training" | "standup" | "planning";

export function meetingBadgeKind(item: Pick<MeetingListItem, "type" | "format" | "meeting_format">): MeetingBadgeKind {
  const format = item.format ?? item.meeting_format;
  if (format === "standup" || format === "planning") return format;
  return item.type === "training" ? "training" : "meeting";
}

export type MeetingStatusKind = "live" | "minutesReady" | "ended" | "scheduled";

export function meetingStatusKind(session: MeetingSessionSummary | null | undefined): MeetingStatusKind {
  if (!session) return "scheduled";
  if (session.status === "live") return "live";
  if (session.status === "ended") return session.has_minutes ? "minutesReady" : "ended";
  return "scheduled";
}

// Where an item opens: its session once started, else the occurrence.
export function meetingItemPath(item: MeetingListItem, occurrencePath: (eventId: string, start: string) => string): string {
  return item.session?.id ? `/meetings/${encodeURIComponent(item.session.id)}` : occurrencePath(item.event_id, item.occurrence_start);
}
