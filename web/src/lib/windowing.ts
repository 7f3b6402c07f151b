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

// The heights of a block's rows: as measured once drawn, else the guess.
export function rowHeights(keys: readonly string[], measured: ReadonlyMap<string, number>, guess: number): number[] {
  return keys.map((key) => measured.get(key) ?? guess);
}
