// A shift's breaks: the automatic plan a new or re-timed template receives,
// the cutting of a shift into work and break segments, and the clock text of
// a decimal hour.
import { grossHours, parseTimeToHours } from "./shift-time";

export type ShiftBreak = { start_time: string; duration_minutes: number; label: string };
export type ShiftSegment = { startH: number; endH: number; type: "work" | "break"; label: string };
export type BreakPolicy = { breakRequiredAfterHours?: number; breakDurationMinutes?: number };
type Translate = (key: string) => string;

export function formatClockTime(hours: number): string {
  let value = hours;
  if (value >= 24) value -= 24;
  else if (value < 0) value += 24;
  // Halves round up; 60 minutes carry into the hour, and hour 24 reads 00.
  let total = Math.floor(value * 60 + 0.5 + 1e-9);
  if (total >= 24 * 60) total -= 24 * 60;
  const two = (n: number) => String(n).padStart(2, "0");
  return `${two(Math.floor(total / 60))}:${two(total % 60)}`;
}

export function buildAutoBreaks(start: string, end: string, policy: BreakPolicy = {}): ShiftBreak[] {
  const threshold = policy.breakRequiredAfterHours ?? 6;
  const lunchMinutes = policy.breakDurationMinutes ?? 30;
  const s = parseTimeToHours(start);
  const gross = grossHours(s, parseTimeToHours(end));
  if (gross <= 4) return [];
  if (gross <= threshold) return [{ start_time: formatClockTime(s + gross / 2), duration_minutes: 15, label: "Rest" }];
  const lunchStart = s + gross / 2 - lunchMinutes / 120;
  const lunch: ShiftBreak = { start_time: formatClockTime(lunchStart), duration_minutes: lunchMinutes, label: "Lunch" };
  if (gross <= 10) return [lunch];
  const lunchEnd = lunchStart + lunchMinutes / 60;
  return [
    { start_time: formatClockTime(s + (lunchStart - s) / 2), duration_minutes: 15, label: "Rest" },
    lunch,
    { start_time: formatClockTime(lunchEnd + (s + gross - lunchEnd) / 2), duration_minutes: 15, label: "Rest" },
  ];
}

export function breakLabel(label: string | null | undefined, t: Translate): string {
  const text = (label ?? "").trim();
  if (!text) return t("segmentBreak");
  const known: Record<string, string> = { lunch: "segmentLunch", rest: "segmentRest", break: "segmentBreak" };
  const key = known[text.toLowerCase()];
  return key ? t(key) : (label as string);
}

export function buildShiftSegments(start: string, end: string, breaks: readonly ShiftBreak[], t: Translate): { segments: ShiftSegment[]; grossHours: number } {
  const s = parseTimeToHours(start);
  const gross = grossHours(s, parseTimeToHours(end));
  if (gross <= 0) return { segments: [], grossHours: gross };
  const placed = breaks
    .map((b) => {
      let offset = parseTimeToHours(b.start_time) - s;
      if (offset < 0) offset += 24;
      return { offset, endOffset: offset + (Number(b.duration_minutes) || 0) / 60, label: b.label };
    })
    .sort((a, b) => a.offset - b.offset);
  const segments: ShiftSegment[] = [];
  let at = 0;
  for (const b of placed) {
    if (b.offset > at) segments.push({ startH: s + at, endH: s + b.offset, type: "work", label: t("segmentWork") });
    segments.push({ startH: s + b.offset, endH: s + b.endOffset, type: "break", label: breakLabel(b.label, t) });
    at = b.endOffset;
  }
  if (at < gross) segments.push({ startH: s + at, endH: s + gross, type: "work", label: t("segmentWork") });
  return { segments, grossHours: gross };
}
