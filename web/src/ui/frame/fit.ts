// How many items of a row stay in it when they do not all fit: the rest fold
// into an overflow menu. Widths are in pixels; pure.

export function rowWidth(widths: readonly number[], gap: number): number {
  if (widths.length === 0) return 0;
  return widths.reduce((a, b) => a + b, 0) + gap * (widths.length - 1);
}

// The largest count whose items with their gaps fit into `room`.
export function countThatFits(widths: readonly number[], room: number, gap: number): number {
  let used = 0;
  for (let i = 0; i < widths.length; i += 1) {
    used += widths[i]! + (i > 0 ? gap : 0);
    if (used > room) return i;
  }
  return widths.length;
}

// All items when they fit the room; otherwise as many as fit the room less
// what the overflow button takes.
export function visibleCount(widths: readonly number[], room: number, gap: number, buttonAllowance: number): number {
  if (rowWidth(widths, gap) <= room) return widths.length;
  return countThatFits(widths, room - buttonAllowance, gap);
}

// Header actions: the room is the parent's width less 200 px, less the
// pinned controls and an 8 px gap when there are any; the dots button takes 44.
export function headerActionsVisible(widths: readonly number[], parentWidth: number, pinnedWidth: number | null): number {
  const room = parentWidth - 200 - (pinnedWidth === null ? 0 : pinnedWidth + 8);
  return visibleCount(widths, room, 8, 44);
}

// Filter bar: the room is the bar's width less the lead's minimum and its
// 12 px gap when there is a lead; the button takes 48.
export function filterBarVisible(widths: readonly number[], barWidth: number, leadMinWidth: number | null): number {
  const room = barWidth - (leadMinWidth === null ? 0 : leadMinWidth + 12);
  return visibleCount(widths, room, 12, 48);
}

// A toolbar line: the dots button takes 32.
export function toolbarVisible(widths: readonly number[], width: number): number {
  return visibleCount(widths, width, 12, 32);
}
