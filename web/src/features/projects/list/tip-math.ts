// The figures the list's hover tips show: shares, their colours, the
// timeline's days and a hover layer's place. Dates are calendar days of
// their `yyyy-MM-dd` texts, today the employee's. Pure.
import { readDay } from "../../../lib/timeline/timeline-geometry";

export const share = (part: number, whole: number) => (whole > 0 ? Math.round((part / whole) * 100) : 0);

export type Tone = "sage" | "primary" | "amber" | "destructive" | "dusty";

export const completionTone = (pct: number): Tone => (pct >= 100 ? "sage" : "primary");
export const assignedTone = (pct: number): Tone => (pct >= 100 ? "sage" : pct > 0 ? "amber" : "destructive");
export const costTone = (pct: number): Tone => (pct > 100 ? "destructive" : pct > 80 ? "amber" : "sage");
export const hoursTone = (pct: number): Tone => (pct > 100 ? "destructive" : pct > 80 ? "amber" : "primary");

export type TimelineFigures = {
  duration: number | null;
  remaining: number | null;
  percent: number;
  overdue: boolean;
  started: boolean;
  startsIn: number | null;
};

export function timelineFigures(start: unknown, end: unknown, today: string): TimelineFigures {
  const s = readDay(start);
  const e = readDay(end);
  const now = readDay(today) ?? 0;
  const duration = s !== null && e !== null ? e - s : null;
  const elapsed = s !== null ? Math.max(0, now - s) : 0;
  const remaining = e !== null ? e - now : null;
  const percent = duration !== null && duration > 0 ? Math.min(100, Math.round((elapsed / duration) * 100)) : 0;
  const started = s !== null && now >= s;
  return {
    duration,
    remaining,
    percent,
    overdue: e !== null && now >= e,
    started,
    startsIn: s !== null && !started ? s - now : null,
  };
}

export const timelineTone = (f: TimelineFigures): Tone => (f.overdue ? "destructive" : f.percent > 80 ? "amber" : "dusty");

const MARGIN = 8;

// Above the cell when it sits low enough, else below; centred on it but kept
// inside the window.
export function hoverTipPlace(
  cell: { top: number; bottom: number; left: number; width: number },
  tipWidth: number,
  viewportWidth: number,
  aboveFrom: number,
): { above: boolean; y: number; centre: number } {
  const above = cell.top > aboveFrom;
  const wanted = cell.left + cell.width / 2;
  const centre = Math.min(Math.max(wanted, tipWidth / 2 + MARGIN), viewportWidth - tipWidth / 2 - MARGIN);
  return { above, y: above ? cell.top - MARGIN : cell.bottom + MARGIN, centre };
}

// The lead card keeps clear of the window's right edge instead.
export function leadCardPlace(
  cell: { top: number; bottom: number; left: number; width: number },
  viewportWidth: number,
): { above: boolean; y: number; centre: number } {
  const above = cell.top > 240;
  return { above, y: above ? cell.top - MARGIN : cell.bottom + MARGIN, centre: Math.min(cell.left + cell.width / 2, viewportWidth - 270) };
}

export const capitalised = (text: string) => (text ? text[0]!.toUpperCase() + text.slice(1) : text);
