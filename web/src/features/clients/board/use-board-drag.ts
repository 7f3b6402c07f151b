// The card drag of the client status board. A press of the primary button
// on a card's upper part picks the card up (never on a read-only board);
// the columns are measured once, then every pointer move places the ghost
// by writing its transform directly, without a render, and finds the column
// under the pointer from the stored rectangles (the browser already sends
// pointer moves once a frame). Only a change of that column renders the
// board. The release hands a move to another column to
// the page, which decides and sends it.
import { useCallback, useEffect, useLayoutEffect, useRef, useState, type PointerEvent as ReactPointerEvent, type RefObject } from "react";

import { columnAt, measureColumns, type ColumnRect } from "../../../lib/board/column-rects";
import { followWindowPointer } from "../../../lib/board/window-pointer";
import { dropMove } from "./board-rules";

export const COLUMN_ATTRIBUTE = "data-col-status";

export type BoardDrag = {
  clientId: string;
  source: string;
  offsetX: number;
  offsetY: number;
  width: number;
  height: number;
  left: number;
  top: number;
};

export type DragStart = (clientId: string, statusKey: string, event: ReactPointerEvent<HTMLElement>, card: DOMRect) => void;

export type BoardDragState = {
  drag: BoardDrag | null;
  over: string | null;
  ghostRef: RefObject<HTMLDivElement | null>;
  start: DragStart;
};

const place = (ghost: HTMLElement | null, left: number, top: number) => {
  if (ghost) ghost.style.transform = `translate3d(${left}px, ${top}px, 0)`;
};

export function useBoardDrag(board: RefObject<HTMLElement | null>, readOnly: boolean, onMove: (clientId: string, from: string, to: string) => void): BoardDragState {
  const [drag, setDrag] = useState<BoardDrag | null>(null);
  const [over, setOver] = useState<string | null>(null);
  const ghostRef = useRef<HTMLDivElement | null>(null);
  const columns = useRef<ColumnRect[]>([]);
  const overRef = useRef<string | null>(null);
  const moveRef = useRef(onMove);
  moveRef.current = onMove;

  // The ghost first stands where the card is.
  useLayoutEffect(() => {
    if (drag) place(ghostRef.current, drag.left, drag.top);
  }, [drag]);

  useEffect(() => {
    if (!drag) return;
    // Until the pointer moves there is no target: a press and release in
    // place moves nothing.
    let pointer: { x: number; y: number } | null = null;
    const targetNow = () => (pointer ? columnAt(columns.current, pointer.x, pointer.y) : null);
    const paint = () => {
      if (pointer) place(ghostRef.current, pointer.x - drag.offsetX, pointer.y - drag.offsetY);
      const target = targetNow();
      if (target !== overRef.current) {
        overRef.current = target;
        setOver(target);
      }
    };
    const stop = followWindowPointer(
      (e) => {
        pointer = { x: e.clientX, y: e.clientY };
        paint();
      },
      () => {
        const move = dropMove(drag.clientId, drag.source, targetNow());
        overRef.current = null;
        setOver(null);
        setDrag(null);
        if (move) moveRef.current(move.clientId, move.from, move.to);
      },
    );
    return stop;
  }, [drag]);

  const start = useCallback<DragStart>(
    (clientId, statusKey, event, card) => {
      if (readOnly || event.button !== 0) return;
      event.preventDefault();
      columns.current = measureColumns(board.current, COLUMN_ATTRIBUTE);
      overRef.current = null;
      setDrag({
        clientId,
        source: statusKey,
        offsetX: event.clientX - card.left,
        offsetY: event.clientY - card.top,
        width: card.width,
        height: card.height,
        left: card.left,
        top: card.top,
      });
    },
    [board, readOnly],
  );

  return { drag, over, ghostRef, start };
}
