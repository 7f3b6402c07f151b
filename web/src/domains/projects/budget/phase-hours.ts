// How many hours a project phase carries: the hours given to it, or eight
// per business day when none were given, never more than the phase's
// calendar days hold (24 h each). Pure.
import { businessDaysInclusive, calendarDaysInclusive } from "../../../lib/calendar-days";

export const HOURS_PER_BUSINESS_DAY = 8;
export const HOURS_PER_CALENDAR_DAY = 24;

export type PhaseDates = { start_date?: string | null; end_date?: string | null };

export type PhaseHours = {
  effectiveHours: number;
  isDefaulted: boolean;
  defaultHours: number;
  maxHours: number;
  businessDays: number;
  calendarDays: number;
};

export function phaseHours(phase: PhaseDates | null | undefined, givenHours: unknown): PhaseHours {
  const businessDays = businessDaysInclusive(phase?.start_date, phase?.end_date);
  const calendarDays = calendarDaysInclusive(phase?.start_date, phase?.end_date);
  const defaultHours = businessDays * HOURS_PER_BUSINESS_DAY;
  const maxHours = calendarDays * HOURS_PER_CALENDAR_DAY;
  const given = typeof givenHours === "number" && Number.isFinite(givenHours) ? givenHours : Number(givenHours) || 0;
  let effectiveHours = given > 0 ? given : defaultHours;
  if (maxHours > 0) effectiveHours = Math.min(effectiveHours, maxHours);
  return {
    effectiveHours,
    isDefaulted: given <= 0 && effectiveHours > 0,
    defaultHours,
    maxHours,
    businessDays,
    calendarDays,
  };
}

export function safeRatio(a: number, b: number): number {
  if (!(a > 0) || !(b > 0)) return 0;
  return a / b;
}
