// Payroll's calendar dates. A "yyyy-MM-dd" text (the service may add a time
// behind it) is a local calendar date: it is never parsed as an instant,
// which would put it on the day before west of UTC. Pure.
import { format } from "date-fns";

const DATE = /^(\d{4})-(\d{2})-(\d{2})/;

export function localDateOf(text: string | null | undefined): Date | null {
  const match = text ? DATE.exec(text) : null;
  if (!match) return null;
  return new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3]));
}

export function dateText(date: Date): string {
  return format(date, "yyyy-MM-dd");
}

// The day of the week of a calendar date, computed on the date alone.
export function isWeekendDate(text: string): boolean {
  const match = DATE.exec(text);
  if (!match) return false;
  const day = new Date(Date.UTC(Number(match[1]), Number(match[2]) - 1, Number(match[3]))).getUTCDay();
  return day === 0 || day === 6;
}

// Every calendar date from `first` to `last`, both included.
export function eachDateText(first: string, last: string): string[] {
  const a = DATE.exec(first);
  const b = DATE.exec(last);
  if (!a || !b) return [];
  const out: string[] = [];
  const end = Date.UTC(Number(b[1]), Number(b[2]) - 1, Number(b[3]));
  for (let t = Date.UTC(Number(a[1]), Number(a[2]) - 1, Number(a[3])); t <= end; t += 86_400_000) {
    out.push(new Date(t).toISOString().slice(0, 10));
  }
  return out;
}

// The first and last day of a month (0 for January), written "yyyy-MM-dd".
export function monthBounds(year: number, month: number): { start: string; end: string } {
  const last = new Date(year, month + 1, 0).getDate();
  const mm = String(month + 1).padStart(2, "0");
  return { start: `${year}-${mm}-01`, end: `${year}-${mm}-${String(last).padStart(2, "0")}` };
}

export function inMonth(periodStart: string | null | undefined, year: number, month: number): boolean {
  if (!periodStart) return false;
  const { start, end } = monthBounds(year, month);
  const day = periodStart.slice(0, 10);
  return day >= start && day <= end;
}
