// The incident screens' small formatters and the SLA clocks they show. Pure
// apart from the device clock (passed in where a test needs it) and the
// interface language of the dates.
import { format, formatDistance, isValid, parseISO } from "date-fns";

import { dateLocale } from "../../lib/date-locale";
import { formatDaysHours, formatHoursMinutes, formatMinutes } from "../../lib/format-duration";

export { firstLastInitials as nameInitials } from "../../lib/name-initials";

function readInstant(text: string): Date | null {
  const date = parseISO(text);
  return isValid(date) ? date : null;
}

export function formatIncidentDateTime(text: string | null | undefined): string {
  if (!text) return "--";
  const date = readInstant(text);
  return date ? format(date, "MMM d, yyyy HH:mm", { locale: dateLocale() }) : text;
}

export function formatRelativeTime(text: string | null | undefined, now: Date = new Date()): string {
  if (!text) return "--";
  const date = readInstant(text);
  return date ? formatDistance(date, now, { addSuffix: true, locale: dateLocale() }) : text;
}

export type ClockLabel = { label: string; color: string };

export const SLA_GREEN = "#4CAF50";
export const SLA_AMBER = "#FFC107";
export const SLA_RED = "#EF4444";
export const SLA_GREY = "#78909C";

export function slaCountdown(
  due: string | null | undefined,
  breached: boolean,
  t: (key: string) => string,
  now: number = Date.now(),
): ClockLabel {
  if (!due) return { label: "N/A", color: SLA_GREY };
  if (breached) return { label: t("actionBreached"), color: SLA_RED };
  const at = readInstant(due);
  if (!at) return { label: "N/A", color: SLA_GREY };
  const remaining = at.getTime() - now;
  if (remaining <= 0) return { label: t("actionBreached"), color: SLA_RED };
  const minutes = Math.floor(remaining / 60000);
  const hours = Math.floor(minutes / 60);
  const days = Math.floor(hours / 24);
  if (days > 0) return { label: formatDaysHours(days, hours % 24), color: SLA_GREEN };
  if (hours > 0) return { label: formatHoursMinutes(hours, minutes % 60), color: hours <= 2 ? SLA_AMBER : SLA_GREEN };
  return { label: formatMinutes(minutes), color: SLA_RED };
}

export type SlaClockFields = {
  first_response_at?: string | null;
  resolved_at?: string | null;
  sla_response_due?: string | null;
  sla_resolution_due?: string | null;
  sla_response_breached?: boolean;
  sla_resolution_breached?: boolean;
};

// A clock that has stopped (first response given, incident resolved) shows
// only whether it was met; a running one counts down.
export function slaClockState(
  incident: SlaClockFields | null | undefined,
  clock: "response" | "resolution",
  t: (key: string) => string,
  now: number = Date.now(),
): ClockLabel {
  if (!incident) return { label: "--", color: SLA_GREY };
  const stop = clock === "response" ? incident.first_response_at : incident.resolved_at;
  const breached = Boolean(clock === "response" ? incident.sla_response_breached : incident.sla_resolution_breached);
  const due = clock === "response" ? incident.sla_response_due : incident.sla_resolution_due;
  if (stop) return breached ? { label: t("actionBreached"), color: SLA_RED } : { label: t("actionMet"), color: SLA_GREEN };
  return slaCountdown(due, breached, t, now);
}
