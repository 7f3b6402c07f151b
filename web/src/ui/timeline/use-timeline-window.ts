// The rows and day columns of a timeline's chart pane to draw: those in view
// and a margin around them, followed as the pane scrolls and resizes and as
// the rows, the days or their sizes change. A new drawing only happens when
// the view nears the edge of the drawn part, not on every scroll event.
import { useLayoutEffect, useMemo, useRef, useState } from "react";

import { UNMEASURED_WIDTH, VISIBLE_HEIGHT } from "../../lib/timeline/timeline-geometry";
import { evenOffsets, marginItems, nextSpan, sameSpan, type Span } from "../../lib/timeline/timeline-window";

// Rows and pixels of days drawn beyond each edge of the view: a wheel step or
// a fast pan stays inside them until the next frame has drawn more.
const ROW_MARGIN = 10;
const DAY_MARGIN_PX = 640;

export type TimelineWindowOptions = {
  rowCount: number;
  rowHeight: number;
  // The sticky header's height, which hides the rows' top under it.
  headerHeight: number;
  dayCount: number;
  dayWidth: number;
};

export type TimelineWindow = { rows: Span; days: Span };

const NOTHING_DRAWN: TimelineWindow = { rows: { start: 0, end: 0 }, days: { start: 0, end: 0 } };

type Metrics = { top: number; left: number; width: number; height: number };

// A pane not laid out yet (or a test DOM without layout) counts as the size
// the chart is drawn for.
function measure(pane: HTMLElement | null, headerHeight: number): Metrics {
  if (!pane) return { top: 0, left: 0, width: UNMEASURED_WIDTH, height: VISIBLE_HEIGHT };
  return {
    top: pane.scrollTop,
    left: pane.scrollLeft,
    width: pane.clientWidth || UNMEASURED_WIDTH,
    height: pane.clientHeight ? Math.max(0, pane.clientHeight - headerHeight) : VISIBLE_HEIGHT,
  };
}

type Layout = { rows: readonly number[]; days: readonly number[]; dayWidth: number };

function next(drawn: TimelineWindow, m: Metrics, o: Layout): TimelineWindow {
  const rows = nextSpan(drawn.rows, o.rows, m.top, m.height, ROW_MARGIN);
  const days = nextSpan(drawn.days, o.days, m.left, m.width, marginItems(DAY_MARGIN_PX, o.dayWidth));
  return sameSpan(rows, drawn.rows) && sameSpan(days, drawn.days) ? drawn : { rows, days };
}

export function useTimelineWindow(pane: HTMLElement | null, options: TimelineWindowOptions): TimelineWindow {
  const { rowCount, rowHeight, headerHeight, dayCount, dayWidth } = options;
  // Once per change of the sizes, not per scroll event.
  const rowTops = useMemo(() => evenOffsets(rowCount, rowHeight), [rowCount, rowHeight]);
  const dayLefts = useMemo(() => evenOffsets(dayCount, dayWidth), [dayCount, dayWidth]);
  const layout: Layout = { rows: rowTops, days: dayLefts, dayWidth };
  const [drawn, setDrawn] = useState<TimelineWindow>(() => next(NOTHING_DRAWN, measure(null, 0), layout));
  const latest = useRef(layout);
  latest.current = layout;

  const update = () => setDrawn((current) => next(current, measure(pane, headerHeight), latest.current));
  const latestUpdate = useRef(update);
  latestUpdate.current = update;
  // Before paint, so that a new scale or a shorter list never shows a frame
  // drawn for the old one.
  useLayoutEffect(() => latestUpdate.current(), [pane, rowCount, rowHeight, headerHeight, dayCount, dayWidth]);

  useLayoutEffect(() => {
    if (!pane) return;
    const onChange = () => latestUpdate.current();
    pane.addEventListener("scroll", onChange, { passive: true });
    const observer = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(onChange);
    observer?.observe(pane);
    return () => {
      pane.removeEventListener("scroll", onChange);
      observer?.disconnect();
    };
  }, [pane]);

  // A render between a change and its layout effect still stays within
  // what exists.
  return {
    rows: { start: Math.min(drawn.rows.start, rowCount), end: Math.min(drawn.rows.end, rowCount) },
    days: { start: Math.min(drawn.days.start, dayCount), end: Math.min(drawn.days.end, dayCount) },
  };
}
