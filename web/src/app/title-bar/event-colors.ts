// Colours of the timeline's items: an event's own colour, else its type's,
// else one picked from its id so the same event keeps its colour.
import type { CalendarEvent } from "../../api/records/time";

export const EVENT_TYPE_COLORS: Readonly<Record<string, string>> = {
  shift: "#6F8FB0",
  meeting: "#6F8FB0",
  training: "#8B6FAE",
  task: "#6B9A6E",
  company_event: "#6B9A6E",
  break: "#B56B5B",
  deadline: "#C9A765",
  reminder: "#C9A765",
  "time-off": "#8A8A82",
  other: "#8A8A82",
};

export const HASH_COLORS = ["#6B9A6E", "#8B6FAE", "#6F8FB0", "#B56B5B", "#C9A765", "#5AA29A", "#C77A91"] as const;

// h = h * 31 + unit over UTF-16 units, in 32-bit signed arithmetic.
export function textHash(value: string): number {
  let h = 0;
  for (let i = 0; i < value.length; i += 1) h = (Math.imul(h, 31) + value.charCodeAt(i)) | 0;
  return h;
}

export function eventColor(event: CalendarEvent): string {
  if (typeof event.color === "string" && event.color !== "") return event.color;
  const type = typeof event.type === "string" ? event.type.toLowerCase() : "";
  const byType = Object.hasOwn(EVENT_TYPE_COLORS, type) ? EVENT_TYPE_COLORS[type] : undefined;
  if (byType) return byType;
  const seed = String(event.id ?? event._id ?? event.title ?? "");
  return HASH_COLORS[Math.abs(textHash(seed)) % HASH_COLORS.length] as string;
}
