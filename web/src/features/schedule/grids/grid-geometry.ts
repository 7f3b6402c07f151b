// Placement rules of the grids that do not need the page: the day pop-over's
// place on screen, the items a month or team cell shows and how many it
// hides, and whose items belong to a member.
import type { ScheduleEntry, ShiftBand } from "../entries";

export type AnchorRect = { left: number; top: number; bottom: number };

export const POPOVER_WIDTH = 260;
const EDGE = 16;

export function dayPopoverSize(count: number) {
  return { width: POPOVER_WIDTH, height: Math.min(count * 52 + 56, 320) };
}

export function dayPopoverPosition(anchor: AnchorRect, count: number, viewport: { width: number; height: number }) {
  const { width, height } = dayPopoverSize(count);
  const left = Math.max(EDGE, Math.min(anchor.left, viewport.width - EDGE - width));
  let top = anchor.bottom + 4;
  if (top + height > viewport.height - EDGE) top = anchor.top - 4 - height;
  return { left, top: Math.max(EDGE, top) };
}

const decimal = (h: number, m: number) => h + m / 60;
export const startOf = (e: Pick<ScheduleEntry, "startHour" | "startMinute">) => decimal(e.startHour, e.startMinute);

export const byStart = (a: ScheduleEntry, b: ScheduleEntry) => startOf(a) - startOf(b);

export function insideBand(entry: ScheduleEntry, band: ShiftBand): boolean {
  const start = startOf(entry);
  return start >= decimal(band.startHour, band.startMinute) && start < decimal(band.endHour, band.endMinute);
}

export type CellLayout = { bands: Array<{ band: ShiftBand; items: ScheduleEntry[]; hidden: number }>; rest: ScheduleEntry[]; hidden: number };

// A month cell: per band at most `perBand` of the items starting inside it,
// then the remaining items up to `restWithBand` (a band that day) or
// `restWithout`; everything beyond is counted.
export function cellLayout(
  items: readonly ScheduleEntry[],
  bands: readonly ShiftBand[],
  limits: { perBand: number; restWithBand: number; restWithout: number },
): CellLayout {
  const sorted = [...items].sort(byStart);
  const taken = new Set<ScheduleEntry>();
  const bandRows = bands.map((band) => {
    const inside = sorted.filter((e) => !taken.has(e) && insideBand(e, band));
    for (const e of inside) taken.add(e);
    return { band, items: inside.slice(0, limits.perBand), hidden: Math.max(0, inside.length - limits.perBand) };
  });
  const remaining = sorted.filter((e) => !taken.has(e));
  const restLimit = bands.length ? limits.restWithBand : limits.restWithout;
  const rest = remaining.slice(0, restLimit);
  const hidden = bandRows.reduce((sum, b) => sum + b.hidden, 0) + Math.max(0, remaining.length - restLimit);
  return { bands: bandRows, rest, hidden };
}

export function memberItems(entries: readonly ScheduleEntry[], memberId: string, date: string): ScheduleEntry[] {
  return entries.filter((e) => e.date === date && (e.employeeId === memberId || (e.participants ?? []).includes(memberId))).sort(byStart);
}
