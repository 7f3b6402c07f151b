// Which rows and day columns of a calendar timeline lie in view of its
// scrolling pane, with a margin around them, on the windowing of lists: a
// chart draws only those, so a plan of thousands of rows over years costs
// about what one screen does. Pure.
import { rowOffsets, visibleWindow } from "../windowing";

// Items from `start` up to, not including, `end`.
export type Span = { start: number; end: number };

// The tops of `count` items of `size` px each, and the end of the last.
export const evenOffsets = (count: number, size: number) => rowOffsets(new Array<number>(Math.max(0, count)).fill(size));

// The items overlapping [offset, offset + extent), widened by `margin`
// items on either side.
export function spanInView(offsets: readonly number[], offset: number, extent: number, margin: number): Span {
  const { start, end } = visibleWindow(offsets, offset, Math.max(0, extent), margin);
  return { start, end };
}

// The span to draw next: the one drawn while its margin still has at least
// half its items left on the side the view moves to, else a fresh one.
// Keeping it spares a new drawing for every pixel of a scroll.
export function nextSpan(drawn: Span, offsets: readonly number[], offset: number, extent: number, margin: number): Span {
  const count = offsets.length - 1;
  const fresh = spanInView(offsets, offset, extent, margin);
  const tight = spanInView(offsets, offset, extent, 0);
  const slack = Math.floor(margin / 2);
  const covers =
    drawn.end <= count &&
    drawn.start <= Math.max(0, tight.start - slack) &&
    drawn.end >= Math.min(count, tight.end + slack) &&
    drawn.end - drawn.start <= fresh.end - fresh.start;
  return covers ? drawn : fresh;
}

export const sameSpan = (a: Span, b: Span) => a.start === b.start && a.end === b.end;

// The indices to draw, in order: the span's and the kept item's (the row
// that holds keyboard focus, so that scrolling it away does not drop the
// focus; -1 for none) with `around` items on either side of it, so that Tab
// and Shift+Tab find the next row's control drawn beside the focused one
// before the span has moved: the span follows the pane's scroll events,
// which wait for the next frame, and a busy machine delays frames while
// keys keep coming.
export function indicesToDraw(span: Span, count: number, kept = -1, around = 0): number[] {
  const ranges: Span[] = [{ start: span.start, end: Math.min(span.end, count) }];
  if (kept >= 0 && kept < count) ranges.push({ start: Math.max(0, kept - around), end: Math.min(count, kept + around + 1) });
  ranges.sort((a, b) => a.start - b.start);
  const out: number[] = [];
  for (const { start, end } of ranges) {
    for (let i = Math.max(start, out.length > 0 ? (out[out.length - 1] as number) + 1 : 0); i < end; i += 1) out.push(i);
  }
  return out;
}

// Rows drawn on either side of the focused one, whatever the pane's scroll
// has drawn yet: more than a run of rows without a control of their own
// usually holds, so that Tab always finds the next one.
export const FOCUS_REACH_ROWS = 10;

// Whether a blur takes the focus out of the container that hears it. Focus
// moving on within it is taken up by its focus event: clearing the focused
// row in between would drop the rows drawn around the row left, the one
// being focused among them.
export const focusLeaves = (e: { relatedTarget: EventTarget | null; currentTarget: Node }) => !(e.relatedTarget instanceof Node && e.currentTarget.contains(e.relatedTarget));

// How many items a margin of `px` pixels holds at `size` px each.
export const marginItems = (px: number, size: number) => (size > 0 ? Math.ceil(px / size) : 0);
