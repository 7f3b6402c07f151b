// Where the pieces of a shift's timeline bar go, in per cent of the bar:
// each segment as wide as its share of the shift, the whole hours inside it
// as ticks, and a boundary tick where each segment after the first begins.
// Pure.
import type { ShiftSegment } from "./breaks";

export type TimelinePiece = { left: number; width: number };
export type HourTick = { at: number; label: string };
export type BoundaryTick = { at: number; index: number };
export type TimelineGeometry = { pieces: TimelinePiece[]; hourTicks: HourTick[]; boundaries: BoundaryTick[] };

const share = (hours: number, gross: number) => (hours / gross) * 100;

// Hour ticks closer than 2 % to either end would crowd the start and end
// labels, so they are left out.
export function timelineGeometry(segments: readonly ShiftSegment[], grossHours: number, start: number): TimelineGeometry {
  if (!(grossHours > 0)) return { pieces: [], hourTicks: [], boundaries: [] };
  const pieces = segments.map((s) => ({ left: share(s.startH - start, grossHours), width: share(s.endH - s.startH, grossHours) }));
  const hourTicks: HourTick[] = [];
  for (let h = Math.floor(start) + 1; h < start + grossHours; h += 1) {
    const at = share(h - start, grossHours);
    if (at >= 2 && at <= 98) hourTicks.push({ at, label: String(h % 24).padStart(2, "0") });
  }
  const boundaries = pieces.slice(1).map((p, i) => ({ at: p.left, index: i + 1 }));
  return { pieces, hourTicks, boundaries };
}

// A boundary stands between segments index - 1 and index; it is emphasised
// while either of them is pointed at.
export function boundaryEmphasised(boundary: BoundaryTick, pointed: number | null): boolean {
  return pointed !== null && (pointed === boundary.index || pointed === boundary.index - 1);
}
