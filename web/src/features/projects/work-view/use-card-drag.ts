// Dragging a task card between the status columns of the work board. A
// press on a card's upper part picks it up; while it lasts the window hears
// every pointer move: the ghost follows, the column under the pointer is the
// target, near the left or right edge of a column row that row scrolls along
// and near the top or bottom of the page the page does. Releasing over another column hands the drop to the caller.
// The column that takes the drop is the one under the release point as the
// page stands then, not the one last drawn as hovered: on a slow machine the
// release can come before the last move was drawn, and the sections drawn
// as the page scrolled can still settle to their height after the last
// frame that measured the columns.
import { useEffect, useRef, useState, type PointerEvent as ReactPointerEvent, type RefObject } from "react";

import { steadyEdgeScrollStep } from "../../../lib/board/edge-scroll";
import { frameSlot } from "../../../lib/board/frame-slot";
import { followWindowPointer } from "../../../lib/board/window-pointer";
import { columnAt, measureColumns, type ColumnRect } from "../board/board-moves";

const EDGE_ZONE_PX = 60;
const EDGE_STEP_PX = 10;

// The nearest ancestor that scrolls up and down.
function pageScroller(el: HTMLElement | null): HTMLElement | null {
  for (let at = el?.parentElement ?? null; at; at = at.parentElement) {
    const { overflowY } = getComputedStyle(at);
    if ((overflowY === "auto" || overflowY === "scroll") && at.scrollHeight > at.clientHeight) return at;
  }
  return null;
}

export type CardDrag = {
  taskId: string;
  source: string;
  offsetX: number;
  offsetY: number;
  x: number;
  y: number;
};

export type CardDragState = {
  drag: CardDrag | null;
  over: string | null;
  pickUp: (taskId: string, statusName: string | undefined) => (e: ReactPointerEvent<HTMLElement>) => void;
};

export function useCardDrag(
  board: RefObject<HTMLElement | null>,
  readOnly: boolean,
  onDrop: (taskId: string, from: string, to: string) => void,
): CardDragState {
  const [drag, setDrag] = useState<CardDrag | null>(null);
  const [over, setOver] = useState<string | null>(null);
  const columns = useRef<ColumnRect[]>([]);
  const latest = useRef({ drag, onDrop });
  latest.current = { drag, onDrop };
  // The column under the pointer as of the last move or scroll, before it is drawn.
  const overNow = useRef<string | null>(null);

  const measure = () => {
    columns.current = measureColumns(board.current, "data-col-key");
  };

  const dragging = drag !== null;
  useEffect(() => {
    if (!dragging) return;
    const scrolling = frameSlot();
    const page = pageScroller(board.current);
    const hover = (x: number, y: number) => {
      overNow.current = columnAt(columns.current, x, y);
      setOver(overNow.current);
    };
    const onMove = (e: PointerEvent) => {
      const { clientX: x, clientY: y } = e;
      setDrag((d) => (d ? { ...d, x, y } : d));
      hover(x, y);
      scrolling.cancel();
      const row = document.elementFromPoint(x, y)?.closest<HTMLElement>("[data-board-scroll]");
      const box = row?.getBoundingClientRect();
      const sideways = row && box ? steadyEdgeScrollStep(x, box.left, box.right, EDGE_ZONE_PX, EDGE_STEP_PX) : 0;
      // Near the top or bottom of the page the page scrolls, so a section
      // far up or down the board comes into view and is drawn.
      const frame = page?.getBoundingClientRect();
      const down = page && frame ? steadyEdgeScrollStep(y, frame.top, frame.bottom, EDGE_ZONE_PX, EDGE_STEP_PX * 2) : 0;
      if (sideways === 0 && down === 0) return;
      const scroll = () => {
        if (row) row.scrollLeft += sideways;
        if (page) page.scrollTop += down;
        measure();
        hover(x, y);
        scrolling.request(scroll);
      };
      scrolling.request(scroll);
    };
    const onEnd = (e: PointerEvent) => {
      scrolling.cancel();
      // A cancel carries no place of its own: the last move's column stands.
      if (e.type === "pointerup") {
        measure();
        overNow.current = columnAt(columns.current, e.clientX, e.clientY);
      }
      const { drag: current, onDrop: drop } = latest.current;
      const target = overNow.current;
      overNow.current = null;
      if (current && target !== null && current.source !== "" && current.source !== target) drop(current.taskId, current.source, target);
      setDrag(null);
      setOver(null);
    };
    const stopFollowing = followWindowPointer(onMove, onEnd);
    return () => {
      scrolling.cancel();
      stopFollowing();
    };
  }, [dragging]);

  const pickUp = (taskId: string, statusName: string | undefined) => (e: ReactPointerEvent<HTMLElement>) => {
    if (readOnly || e.button !== 0) return;
    if (e.target instanceof Element && e.target.closest("button")) return;
    e.preventDefault();
    const card = e.currentTarget.closest<HTMLElement>("[data-task-card]") ?? e.currentTarget;
    const box = card.getBoundingClientRect();
    measure();
    overNow.current = null;
    setDrag({ taskId, source: statusName ?? "", offsetX: e.clientX - box.left, offsetY: e.clientY - box.top, x: e.clientX, y: e.clientY });
  };

  return { drag, over, pickUp };
}
