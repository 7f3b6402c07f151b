// The arithmetic of charts that show tracked time in hours: values floored
// to whole minutes (so a bar never shows a minute that was not tracked), the
// tick steps of an hours axis, and the texts of values and hour slots. Pure.
import { formatDuration, formatHoursMinutes } from "./format-duration";

// The float error of hours × 60 must not drop a whole minute (0.35 h × 60 is
// 20.999…).
const MINUTE_SLACK = 0.000001;

export function floorToMinute(hours: number): number {
  if (!Number.isFinite(hours)) return 0;
  return Math.floor(hours * 60 + MINUTE_SLACK) / 60;
}

const TICK_STEPS_MINUTES = [1, 2, 5, 10, 15, 30, 60, 120, 240, 480, 960, 1440, 2880] as const;
const LARGEST_STEP_MINUTES = 5760;
const MAX_STEPS = 5;

// Ticks from 0 past the largest value at a round step, at most five steps.
export function hourAxisTicks(maxHours: number): number[] {
  const minutes = Math.max(1, Math.ceil((Number.isFinite(maxHours) ? maxHours : 0) * 60 - MINUTE_SLACK));
  const step = TICK_STEPS_MINUTES.find((s) => Math.ceil(minutes / s) <= MAX_STEPS) ?? LARGEST_STEP_MINUTES;
  const steps = Math.ceil(minutes / step);
  return Array.from({ length: steps + 1 }, (_, i) => (i * step) / 60);
}

export function formatHoursValue(hours: number): string {
  return formatDuration(hours);
}

// Whole hours and the minutes left over, floored: a tooltip never rounds up
// to time that was not tracked.
export function formatTooltipHours(hours: number): string {
  const minutes = Math.floor(Math.max(0, Number.isFinite(hours) ? hours : 0) * 60 + MINUTE_SLACK);
  return formatHoursMinutes(Math.floor(minutes / 60), minutes % 60);
}

const twoDigitHour = (hour: number) => `${String(((hour % 24) + 24) % 24).padStart(2, "0")}:00`;

export function hourSlotLabel(hour: number): string {
  return `${twoDigitHour(hour)} – ${twoDigitHour(hour + 1)}`;
}
