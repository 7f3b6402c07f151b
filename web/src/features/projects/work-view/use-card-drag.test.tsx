import { act, renderHook } from "@testing-library/react";
import type { PointerEvent as ReactPointerEvent } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import "../../../test/cleanup";
import { useCardDrag } from "./use-card-drag";

// Three status columns side by side, 200 px wide; `top` is where the row of
// columns stands in the window and moves when the page does.
const COLUMNS = ["Not Started", "In Progress", "Completed"];
let top = 100;

function columnBox(this: Element): DOMRect {
  const at = COLUMNS.indexOf(this.getAttribute("data-col-key") ?? "");
  const left = at < 0 ? 0 : at * 210;
  const width = at < 0 ? 640 : 200;
  return { left, top, right: left + width, bottom: top + 400, width, height: 400, x: left, y: top, toJSON: () => ({}) } as DOMRect;
}

let board: HTMLElement;
beforeEach(() => {
  top = 100;
  board = document.createElement("div");
  for (const name of COLUMNS) {
    const column = document.createElement("div");
    column.setAttribute("data-col-key", name);
    const card = document.createElement("div");
    card.setAttribute("data-task-card", "t1");
    column.append(card);
    board.append(column);
  }
  document.body.append(board);
  vi.spyOn(Element.prototype, "getBoundingClientRect").mockImplementation(columnBox);
  // No column row scrolls sideways here.
  Object.defineProperty(document, "elementFromPoint", { configurable: true, value: () => null });
});
afterEach(() => {
  vi.restoreAllMocks();
  Reflect.deleteProperty(document, "elementFromPoint");
  board.remove();
});

const pointer = (type: string, x: number, y: number) => window.dispatchEvent(new MouseEvent(type, { clientX: x, clientY: y }));

function pickUpFirstCard(drop: (taskId: string, from: string, to: string) => void) {
  const drag = renderHook(() => useCardDrag({ current: board }, false, drop));
  const card = board.querySelector<HTMLElement>("[data-task-card]")!;
  const press = { button: 0, target: card, currentTarget: card, clientX: 20, clientY: top + 20, preventDefault: () => {} };
  act(() => drag.result.current.pickUp("t1", "Not Started")(press as unknown as ReactPointerEvent<HTMLElement>));
  expect(drag.result.current.drag?.taskId).toBe("t1");
  return drag;
}

describe("dropping a card on the work board", () => {
  it.each([
    // The release comes before the last move was drawn: the column last
    // drawn as hovered is still the card's own.
    ["released right after the last move, before it was drawn", () => act(() => {
      pointer("pointermove", 520, 300);
      pointer("pointerup", 520, 300);
    })],
    // The columns moved up 150 px after the last frame that measured them (a
    // section above settled to its height); the pointer now rests over the
    // completed column's new place.
    ["released after the columns moved under a resting pointer", () => {
      act(() => pointer("pointermove", 520, 80));
      top = -50;
      act(() => pointer("pointerup", 520, 80));
    }],
  ])("goes to the column under the release point when %s", (_case, release) => {
    const drop = vi.fn();
    const drag = pickUpFirstCard(drop);
    release();
    expect(drop.mock.calls).toEqual([["t1", "Not Started", "Completed"]]);
    expect(drag.result.current.drag).toBeNull();
  });

  it.each([
    ["released over its own column", 20, 300],
    ["released outside every column", 520, 700],
  ])("sends nothing when %s", (_case, x, y) => {
    const drop = vi.fn();
    const drag = pickUpFirstCard(drop);
    act(() => pointer("pointermove", 300, 300));
    act(() => pointer("pointermove", x, y));
    act(() => pointer("pointerup", x, y));
    expect(drop).not.toHaveBeenCalled();
    expect(drag.result.current.drag).toBeNull();
  });
});
