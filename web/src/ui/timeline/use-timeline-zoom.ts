// Zoom, pan and the today scroll of a calendar timeline's chart pane, shared
// by the timelines of tasks, projects and a project's Gantt. The pane is
// handed over through `paneRef` (a callback ref), so a chart that first shows
// its empty state and later its drawing gets its listeners once it appears.
//
// The wheel listener is a native one registered with `passive: false`:
// React's wheel handlers are passive, and the page would scroll under a zoom.
import { useCallback, useEffect, useLayoutEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from "react";

import {
  DEFAULT_DAY_WIDTH,
  MAX_DAY_WIDTH,
  UNMEASURED_WIDTH,
  anchoredScroll,
  fittingDayWidth,
  todayScroll,
  zoomPercent,
  zoomed,
} from "../../lib/timeline/timeline-geometry";

const TODAY_SCROLL_DELAY_MS = 100;

export type TimelineZoomOptions = {
  // Whole days the drawing spans; 0 while there is nothing to draw.
  totalDays: number;
  // Today's day offset from the range's start, or null when today lies outside.
  todayOffset: number | null;
};

export type TimelineZoom = {
  paneRef: (el: HTMLDivElement | null) => void;
  // The pane once it is drawn, for what follows its scroll.
  pane: HTMLDivElement | null;
  dayWidth: number;
  canZoomOut: boolean;
  canZoomIn: boolean;
  zoomIn: () => void;
  zoomOut: () => void;
  percent: number;
  todayX: number | null;
  scrollToToday: () => void;
  panning: boolean;
  // The pane's onPointerDown.
  onPanStart: (e: ReactPointerEvent<HTMLDivElement>) => void;
};

export function useTimelineZoom({ totalDays, todayOffset }: TimelineZoomOptions): TimelineZoom {
  const [pane, setPane] = useState<HTMLDivElement | null>(null);
  const [chosen, setChosen] = useState(DEFAULT_DAY_WIDTH);
  const [visibleWidth, setVisibleWidth] = useState(UNMEASURED_WIDTH);
  const [panning, setPanning] = useState(false);
  const stopPan = useRef<(() => void) | null>(null);
  // The scale and today's offset a wheel step left: while both stand, the
  // today scroll leaves the step's pointer anchoring be.
  const wheelAt = useRef<{ width: number; offset: number | null } | null>(null);

  const fitting = fittingDayWidth(visibleWidth, totalDays);
  const dayWidth = Math.max(chosen, fitting);
  const todayX = todayOffset === null ? null : todayOffset * dayWidth;

  // The lowest scale raises the chosen one with it.
  useEffect(() => {
    if (chosen < fitting) setChosen(fitting);
  }, [chosen, fitting]);

  useLayoutEffect(() => {
    if (!pane) return;
    const measure = () => setVisibleWidth(pane.clientWidth || UNMEASURED_WIDTH);
    measure();
    if (typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(measure);
    observer.observe(pane);
    return () => observer.disconnect();
  }, [pane]);

  const scrollToToday = useCallback(() => {
    if (!pane || todayX === null) return;
    pane.scrollLeft = todayScroll(todayX, pane.clientWidth || visibleWidth);
  }, [pane, todayX, visibleWidth]);

  const latestScroll = useRef(scrollToToday);
  latestScroll.current = scrollToToday;
  useEffect(() => {
    const wheel = wheelAt.current;
    if (wheel && wheel.width === dayWidth && wheel.offset === todayOffset) return;
    wheelAt.current = null;
    const timer = setTimeout(() => latestScroll.current(), TODAY_SCROLL_DELAY_MS);
    return () => clearTimeout(timer);
    // The scale and offset are read through todayX.
  }, [todayX, pane]);

  const latestFitting = useRef(fitting);
  latestFitting.current = fitting;
  const latestOffset = useRef(todayOffset);
  latestOffset.current = todayOffset;
  useEffect(() => {
    if (!pane) return;
    const onWheel = (e: WheelEvent) => {
      e.preventDefault();
      if (e.shiftKey) {
        pane.scrollLeft += e.deltaY;
        return;
      }
      const pointer = e.clientX - pane.getBoundingClientRect().left;
      const before = pane.scrollLeft;
      setChosen((current) => {
        const low = latestFitting.current;
        const from = Math.max(current, low);
        const to = zoomed(from, e.deltaY > 0 ? -1 : 1, low);
        if (to !== from) {
          wheelAt.current = { width: to, offset: latestOffset.current };
          requestAnimationFrame(() => (pane.scrollLeft = anchoredScroll(before, pointer, from, to)));
        }
        return to;
      });
    };
    pane.addEventListener("wheel", onWheel, { passive: false });
    return () => pane.removeEventListener("wheel", onWheel);
  }, [pane]);

  // While panning, the window hears the pointer, so a pan that leaves the
  // pane goes on until the button is released anywhere.
  const startPan = (e: ReactPointerEvent<HTMLDivElement>) => {
    if (e.button !== 0 || !pane) return;
    const start = { x: e.clientX, y: e.clientY, left: pane.scrollLeft, top: pane.scrollTop };
    const move = (ev: PointerEvent) => {
      pane.scrollLeft = start.left - (ev.clientX - start.x);
      pane.scrollTop = start.top - (ev.clientY - start.y);
    };
    const end = () => {
      window.removeEventListener("pointermove", move);
      window.removeEventListener("pointerup", end);
      window.removeEventListener("pointercancel", end);
      stopPan.current = null;
      setPanning(false);
    };
    stopPan.current?.();
    stopPan.current = end;
    window.addEventListener("pointermove", move);
    window.addEventListener("pointerup", end);
    window.addEventListener("pointercancel", end);
    setPanning(true);
  };
  useEffect(() => () => stopPan.current?.(), []);

  return {
    paneRef: setPane,
    pane,
    dayWidth,
    canZoomOut: dayWidth > fitting,
    canZoomIn: dayWidth < MAX_DAY_WIDTH,
    zoomIn: () => setChosen(zoomed(dayWidth, 1, fitting)),
    zoomOut: () => setChosen(zoomed(dayWidth, -1, fitting)),
    percent: zoomPercent(dayWidth),
    todayX,
    scrollToToday,
    panning,
    onPanStart: startPan,
  };
}
