// Clock and period texts of the calendar grids, and the stepping between
// periods. Weeks run from Monday.
import { addDays, addMonths, addWeeks, endOfMonth, endOfWeek, format, startOfMonth, startOfWeek } from "date-fns";
import { dateLocale } from "../../lib/date-locale";

export type ScheduleView = "day" | "week" | "month";

const MONDAY = { weekStartsOn: 1 } as const;

export function formatHourLabel(hour: number): string {
  if (hour === 0 || hour === 24) return "12 AM";
  if (hour === 12) return "12 PM";
  return hour < 12 ? `${hour} AM` : `${hour - 12} PM`;
}

function clockText(hour: number, minute: number): string {
  const h = hour % 24;
  const twelve = h % 12 === 0 ? 12 : h % 12;
  const minutes = minute ? `:${String(minute).padStart(2, "0")}` : "";
  return `${twelve}${minutes} ${h < 12 ? "AM" : "PM"}`;
}

export function formatTimeRange(startHour: number, startMinute: number, endHour: number, endMinute: number): string {
  return `${clockText(startHour, startMinute)} - ${clockText(endHour, endMinute)}`;
}

export function formatPeriodLabel(date: Date, view: ScheduleView): string {
  const locale = dateLocale();
  if (view === "day") return format(date, "EEEE, MMMM d, yyyy", { locale });
  if (view === "month") return format(date, "MMMM yyyy", { locale });
  const start = startOfWeek(date, MONDAY);
  const end = endOfWeek(date, MONDAY);
  const sameMonth = start.getMonth() === end.getMonth() && start.getFullYear() === end.getFullYear();
  return `${format(start, "MMM d", { locale })} - ${format(end, sameMonth ? "d, yyyy" : "MMM d, yyyy", { locale })}`;
}

export function stepPeriod(date: Date, view: ScheduleView, direction: "prev" | "next"): Date {
  const step = direction === "next" ? 1 : -1;
  if (view === "day") return addDays(date, step);
  if (view === "week") return addWeeks(date, step);
  return addMonths(date, step);
}

// "7:30" as 7.5 hours; a missing part counts 0.
export function hoursOf(text: string): number {
  const [h, m] = text.split(":");
  return (Number(h) || 0) + (Number(m) || 0) / 60;
}

export function initialsOf(name: string): string {
  return name
    .split(" ")
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => word.charAt(0).toUpperCase())
    .join("");
}

export function isWeekend(date: Date): boolean {
  const day = date.getDay();
  return day === 0 || day === 6;
}

// The month grid's weeks: Monday of the first day's week to Sunday of the last day's.
export function monthGridDays(date: Date): Date[] {
  const first = startOfWeek(startOfMonth(date), MONDAY);
  const last = endOfWeek(endOfMonth(date), MONDAY);
  const days: Date[] = [];
  for (let d = first; d <= last; d = addDays(d, 1)) days.push(d);
  return days;
}

export function weekDays(date: Date): Date[] {
  const first = startOfWeek(date, MONDAY);
  return Array.from({ length: 7 }, (_, i) => addDays(first, i));
}

// The dates a view loads, before the page pads them for the queries.
export function loadedWindow(date: Date, view: ScheduleView): { start: Date; end: Date } {
  if (view === "day") return { start: date, end: date };
  if (view === "week") return { start: startOfWeek(date, MONDAY), end: endOfWeek(date, MONDAY) };
  return { start: startOfWeek(startOfMonth(date), MONDAY), end: endOfWeek(endOfMonth(date), MONDAY) };
}
