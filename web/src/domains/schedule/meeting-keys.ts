// How a meeting is addressed by route: a session by its id, one occurrence
// of a recurring event by the event id and the occurrence's start, and the
// limits of the minutes a meeting keeps.

export const MEETING_MINUTES_LIMITS = { summary: 8000, decisions: 30, actionItems: 40, line: 500 } as const;

export type MeetingKey = { type: "session"; sessionId: string } | { type: "occurrence"; eventId: string; occurrenceStart: string };

const OBJECT_ID = /^[0-9a-f]{24}$/i;
const OCCURRENCE = /^([0-9a-f]{24})_(\d+)$/i;

export function meetingOccurrencePath(eventId: string, occurrenceStart: string | number | Date): string {
  const ms = occurrenceStart instanceof Date ? occurrenceStart.getTime() : typeof occurrenceStart === "number" ? occurrenceStart : Date.parse(occurrenceStart);
  return `/meetings/${encodeURIComponent(eventId)}_${Math.trunc(ms)}`;
}

export function parseMeetingKey(key: string | null | undefined): MeetingKey | null {
  if (!key) return null;
  if (OBJECT_ID.test(key)) return { type: "session", sessionId: key };
  const match = OCCURRENCE.exec(key);
  if (!match) return null;
  const start = new Date(Number(match[2]));
  if (Number.isNaN(start.getTime())) return null;
  return { type: "occurrence", eventId: match[1]!, occurrenceStart: start.toISOString() };
}
