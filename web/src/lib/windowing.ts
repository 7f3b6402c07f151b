// Windowing for long lists of rows whose heights are known up front: only
// the rows within the visible part of the scroll box, and a few beyond it,
// are drawn; spacers keep the scroll height of the whole list. Pure.

export type Window = { start: number; end: number; before: number; after: number; total: number };

// Offsets[i] is the top of row i; offsets[count] the height of all rows.
export function rowOffsets(heights: readonly number[]): number[] {
  const offsets = new Array<number>(heights.length + 1);
  offsets[0] = 0;
  for (let i = 0; i < heights.length; i += 1) offsets[i + 1] = (offsets[i] as number) + (heights[i] as number);
  return offsets;
}

// The first row whose bottom lies below `y`.
function rowAt(offsets: readonly number[], y: number): number {
  let lo = 0;
  let hi = offsets.length - 2;
  while (lo < hi) {
    const mid = (lo + hi) >> 1;
    if ((offsets[mid + 1] as number) <= y) lo = mid + 1;
    else hi = mid;
  }
  return Math.max(0, lo);
}

export function visibleWindow(offsets: readonly number[], scrollTop: number, viewport: number, overscan = 6): Window {
  const count = offsets.length - 1;
  const total = offsets[count] ?? 0;
  if (count <= 0) return { start: 0, end: 0, before: 0, after: 0, total: 0 };
  const first = rowAt(offsets, Math.max(0, scrollTop));
  const last = rowAt(offsets, Math.max(0, scrollTop + viewport));
  const start = Math.max(0, first - overscan);
  const end = Math.min(count, last + 1 + overscan);
  return { start, end, before: offsets[start] as number, after: total - (offsets[end] as number), total };
}

// The rows that reach into the band from `top` to `bottom` (in the rows' own
// coordinates), none when the band lies wholly above or below them.
export function rowsInBand(offsets: readonly number[], top: number, bottom: number): { start: number; end: number } {
  const count = offsets.length - 1;
  const total = offsets[count] ?? 0;
  if (count <= 0 || bottom <= 0 || top >= total || bottom <= top) return { start: 0, end: 0 };
  const start = rowAt(offsets, Math.max(0, top));
  let end = rowAt(offsets, Math.min(total, bottom)) + 1;
  if ((offsets[end - 1] as number) >= bottom) end -= 1;
  return { start, end: Math.max(start, Math.min(count, end)) };
}

// Two lists of rows' keys holding the same keys in the same order.
export function sameKeys(a: readonly string[], b: readonly string[]): boolean {
  if (a === b) return true;
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i += 1) if (a[i] !== b[i]) return false;
  return true;
}

// The heights of a block's rows: as measured once drawn, else the guess.
export function rowHeights(keys: readonly string[], measured: ReadonlyMap<string, number>, guess: number): number[] {
  return keys.map((key) => measured.get(key) ?? guess);
}

// A drawn row and the space left above it for undrawn rows between it and
// the row drawn before it (0 when it follows straight on).
export type DrawnRow = { index: number; gap: number };

// The rows to draw for the range `start` to `end` and one row kept drawn
// wherever it lies (the one holding keyboard focus, so that scrolling it
// away keeps the focus where it was), -1 for none; the kept row sits at its
// own place, with the rows between it and the range left as space.
export function rowsToDraw(
  offsets: readonly number[],
  range: { start: number; end: number },
  kept = -1,
): { rows: DrawnRow[]; before: number; after: number } {
  const count = Math.max(0, offsets.length - 1);
  const total = offsets[count] ?? 0;
  const end = Math.min(range.end, count);
  const start = Math.min(range.start, end);
  const at = (i: number) => offsets[i] as number;
  const rows: DrawnRow[] = [];
  for (let i = start; i < end; i += 1) rows.push({ index: i, gap: 0 });
  if (kept < 0 || kept >= count || (kept >= start && kept < end)) return { rows, before: at(start), after: total - at(end) };
  if (rows.length === 0) return { rows: [{ index: kept, gap: 0 }], before: at(kept), after: total - at(kept + 1) };
  if (kept < start) {
    (rows[0] as DrawnRow).gap = at(start) - at(kept + 1);
    return { rows: [{ index: kept, gap: 0 }, ...rows], before: at(kept), after: total - at(end) };
  }
  rows.push({ index: kept, gap: at(kept) - at(end) });
  return { rows, before: at(start), after: total - at(kept + 1) };
}

// A range of rows by index, both ends included; `last` below `first` is none.
export type IndexRange = { first: number; last: number };

// The rows to draw as a list scrolls, given the rows drawn so far and those in
// view: the drawn range stays as it is while the rows in view lie at least
// `margin` rows inside it (or it reaches the list's end on that side), so most
// scroll frames change nothing in the page; else it is drawn afresh with
// `overscan` rows beyond those in view on each side. Drawing rows costs the
// same frame work (style, layout, paint) whether one row comes or five, so
// they come a few at a time. `margin` is below `overscan`.
export function keptRange(drawn: IndexRange | null, visible: IndexRange, count: number, overscan: number, margin: number): IndexRange {
  if (count <= 0) return drawn && drawn.last < drawn.first ? drawn : { first: 0, last: -1 };
  if (drawn && drawn.last < count && drawn.first <= visible.first && visible.last <= drawn.last) {
    const roomAbove = drawn.first === 0 || visible.first - drawn.first >= margin;
    const roomBelow = drawn.last === count - 1 || drawn.last - visible.last >= margin;
    if (roomAbove && roomBelow) return drawn;
  }
  return { first: Math.max(0, visible.first - overscan), last: Math.min(count - 1, visible.last + overscan) };
}

// The height a block keeps for its rows while the page scrolls through it.
// A row drawn for the first time is seldom as tall as the guess that stood
// in for it; were the block to follow each first reading, everything below
// it would move, be laid out and painted again at every step of the wheel.
// So the block only grows (a taller row needs the room at once) and keeps
// the room a shorter row left at its bottom, below the drawn rows and out of
// sight, until its last row is drawn: from then on it ends where its rows
// end. New rows, or a new guess, start from the rows' own height again.
export function keptHeight(kept: number | null, total: number, lastDrawn: boolean): number {
  if (kept === null || lastDrawn) return total;
  return Math.max(kept, total);
}
