// Which rows and day columns of a calendar timeline lie in view of its
// scrolling pane, with a margin around them: a chart draws only those, so a
// plan of thousands of rows over years costs about what one screen does.
// Rows and days each have one size, so a place is a division away. Pure.

// Items from `start` up to, not including, `end`.
export type Span = { start: number; end: number };

export const EMPTY_SPAN: Span = { start: 0, end: 0 };

// The items of `size` px that overlap [offset, offset + extent), widened by
// `margin` items on either side, within the `count` there are. An offset
// past the end (a list that just got shorter than its scroll) shows the
// last items rather than none.
export function spanInView(count: number, size: number, offset: number, extent: number, margin: number): Span {
  if (count <= 0 || size <= 0) return EMPTY_SPAN;
  const top = Math.max(0, offset);
  const first = Math.min(count - 1, Math.floor(top / size));
  const last = Math.min(count, Math.max(first + 1, Math.ceil((top + Math.max(0, extent)) / size)));
  return { start: Math.max(0, first - margin), end: Math.min(count, last + margin) };
}

// The span to draw next: the one drawn while its margin still has at least
// half its items left on the side the view moves to, else a fresh one.
// Keeping it spares a new drawing for every pixel of a scroll.
export function nextSpan(drawn: Span, count: number, size: number, offset: number, extent: number, margin: number): Span {
  const fresh = spanInView(count, size, offset, extent, margin);
  const tight = spanInView(count, size, offset, extent, 0);
  const slack = Math.floor(margin / 2);
  const covers =
    drawn.end <= count &&
    drawn.start <= Math.max(0, tight.start - slack) &&
    drawn.end >= Math.min(count, tight.end + slack) &&
    drawn.end - drawn.start <= fresh.end - fresh.start;
  return covers ? drawn : fresh;
}

export const sameSpan = (a: Span, b: Span) => a.start === b.start && a.end === b.end;

// The indices to draw, in order: the span's and one kept item (the row that
// holds keyboard focus, so that scrolling it away does not drop the focus),
// -1 for none.
export function indicesToDraw(span: Span, count: number, kept = -1): number[] {
  const out: number[] = [];
  const end = Math.min(span.end, count);
  if (kept >= 0 && kept < count && kept < span.start) out.push(kept);
  for (let i = span.start; i < end; i += 1) out.push(i);
  if (kept >= end && kept < count) out.push(kept);
  return out;
}

// How many items a margin of `px` pixels holds at `size` px each.
export const marginItems = (px: number, size: number) => (size > 0 ? Math.ceil(px / size) : 0);
