// What the meeting page makes of its address and the records it reads: which
// occurrence it shows, the people in it, who may act, the AI employees one
// can mention and the one who writes the minutes, the observers, the
// planning horizon and AI turns, the agenda and title, and whether the page
// is still loading or has nothing to show. Pure.
import type { MentionCandidate } from "../../domains/chat/message-parts";
import type { MeetingKey } from "../../domains/schedule/meeting-keys";
import { meetingPeople, type MeetingListItem } from "./meeting-list";
import type { MeetingPerson } from "./minutes";

export const TEAM_COORDINATOR_ROLE = "team_coordinator";
export const EXECUTIVE_TYPE = "executive";

export type PlanningHorizon = "week" | "month";

// The fields of a meeting session, a calendar event and a list item that the
// page reads beyond the list's own.
export type MeetingSessionView = {
  id?: string;
  event_id?: unknown;
  occurrence_start?: string;
  status?: string;
  title?: string;
  conversation_id?: unknown;
  minutes?: unknown;
  observer_ids?: unknown;
  planning_horizon?: unknown;
  ai_turn_limit?: unknown;
  ai_turns?: unknown;
};
export type MeetingEventView = { description?: unknown; observer_ids?: unknown; planning_horizon?: unknown; ai_turn_limit?: unknown };
export type MeetingItemView = MeetingListItem & { observer_ids?: unknown; planning_horizon?: unknown };
export type MeetingEmployeeView = { id?: string; _id?: string; name?: string; kind?: string; ai?: { handle?: unknown; template_key?: unknown } | null };

export type AiAttendee = MentionCandidate & { id: string; templateKey: string };

const text = (value: unknown) => (typeof value === "string" ? value : value === null || value === undefined ? "" : String(value));
const idList = (value: unknown): string[] | undefined => (Array.isArray(value) ? value.map(text).filter(Boolean) : undefined);
const horizon = (value: unknown): PlanningHorizon | undefined => (value === "week" || value === "month" ? value : undefined);
const count = (value: unknown): number | undefined => (typeof value === "number" && Number.isFinite(value) ? value : undefined);

// The event and the occurrence's start: the address's own, else the session's.
export function meetingTarget(key: MeetingKey | null, keySession: MeetingSessionView | undefined): { eventId: string; occurrenceStart: string } {
  if (key?.type === "occurrence") return { eventId: key.eventId, occurrenceStart: key.occurrenceStart };
  if (key?.type !== "session") return { eventId: "", occurrenceStart: "" };
  return { eventId: text(keySession?.event_id), occurrenceStart: text(keySession?.occurrence_start) };
}

export function occurrenceValid(occurrenceStart: string): boolean {
  return occurrenceStart !== "" && !Number.isNaN(Date.parse(occurrenceStart));
}

// The list asked around the occurrence: one minute either side.
export function occurrenceWindow(occurrenceStart: string): { from: string; to: string } | undefined {
  if (!occurrenceValid(occurrenceStart)) return undefined;
  const at = Date.parse(occurrenceStart);
  return { from: new Date(at - 60_000).toISOString(), to: new Date(at + 60_000).toISOString() };
}

export function findOccurrence<T extends Pick<MeetingListItem, "event_id" | "occurrence_start">>(items: readonly T[], eventId: string, occurrenceStart: string): T | undefined {
  const at = Date.parse(occurrenceStart);
  if (!eventId || Number.isNaN(at)) return undefined;
  return items.find((m) => text(m.event_id) === eventId && Date.parse(m.occurrence_start) === at);
}

export type MeetingViewInput = {
  item: MeetingItemView | undefined;
  listLoaded: boolean;
  session: MeetingSessionView | undefined;
  event: MeetingEventView | undefined;
  employees: readonly MeetingEmployeeView[];
  me: string;
};

export type MeetingView = {
  people: MeetingPerson[];
  mayAct: boolean;
  aiAttendees: AiAttendee[];
  mentionCandidates: MentionCandidate[];
  minutesWriter: AiAttendee | undefined;
  observerIds: string[];
  observing: boolean;
  planningHorizon: PlanningHorizon | undefined;
  aiTurnLimit: number | undefined;
  aiTurns: number;
  agenda: string;
  title: string;
};

export function meetingView({ item, listLoaded, session, event, employees, me }: MeetingViewInput): MeetingView {
  const people = item ? meetingPeople(item) : [];
  const mayAct = item ? text(item.organizer?.id) === me || people.some((p) => p.id === me && p.kind === "human") : listLoaded;
  const byId = new Map(employees.map((e) => [text(e.id) || text(e._id), e]));
  const aiAttendees = people.flatMap((p): AiAttendee[] => {
    if (p.kind !== "ai") return [];
    const employee = byId.get(p.id);
    const handle = text(employee?.ai?.handle);
    if (!employee || !handle) return [];
    return [{ id: p.id, name: employee.name || p.name, handle: handle.toLowerCase(), templateKey: text(employee.ai?.template_key) }];
  });
  const organizerId = text(item?.organizer?.id);
  const minutesWriter =
    aiAttendees.find((a) => a.id === organizerId) ?? aiAttendees.find((a) => a.templateKey === TEAM_COORDINATOR_ROLE || a.templateKey === EXECUTIVE_TYPE);
  const observerIds = idList(session?.observer_ids) ?? idList(event?.observer_ids) ?? idList(item?.observer_ids) ?? [];
  return {
    people,
    mayAct,
    aiAttendees,
    mentionCandidates: aiAttendees.map(({ name, handle }) => ({ name, handle })),
    minutesWriter,
    observerIds,
    observing: Boolean(me) && observerIds.includes(me),
    planningHorizon: horizon(session?.planning_horizon) ?? horizon(event?.planning_horizon) ?? horizon(item?.planning_horizon),
    aiTurnLimit: count(session?.ai_turn_limit) ?? count(event?.ai_turn_limit),
    aiTurns: count(session?.ai_turns) ?? 0,
    agenda: text(event?.description).trim(),
    title: item?.title || text(session?.title),
  };
}

export type MeetingPageState = "loading" | "notFound" | "ready";

export function meetingPageState(s: {
  hasKey: boolean;
  keySessionLoading: boolean;
  keySessionFailed: boolean;
  listLoading: boolean;
  sessionLoading: boolean;
  hasItem: boolean;
  hasSession: boolean;
}): MeetingPageState {
  if (!s.hasKey || s.keySessionFailed) return "notFound";
  if (s.keySessionLoading || s.listLoading || s.sessionLoading) return "loading";
  return s.hasItem || s.hasSession ? "ready" : "notFound";
}
