import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { element } from "./engine/testing";
import { recordingContext } from "./engine/testing-canvas";
import { fakeTransport, type FakeTransport } from "./engine/testing-transport";
import { parseJoinAck } from "./engine/wire";
import { Whiteboard } from "./whiteboard";

let transport: FakeTransport;

beforeEach(() => {
  vi.useFakeTimers();
  transport = fakeTransport();
  vi.spyOn(HTMLCanvasElement.prototype, "getContext").mockImplementation(() => recordingContext().ctx as never);
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

async function openBoard(props: Partial<Parameters<typeof Whiteboard>[0]> = {}) {
  const view = render(<Whiteboard transport={transport} {...props} />);
  await act(() => vi.advanceTimersByTimeAsync(0));
  const canvas = view.container.querySelector("canvas")!;
  return { ...view, canvas };
}

const press = (canvas: Element, x: number, y: number, over: Record<string, unknown> = {}) =>
  fireEvent.pointerDown(canvas, { pointerId: 1, clientX: x, clientY: y, button: 0, ...over });
const drag = (canvas: Element, x: number, y: number) => fireEvent.pointerMove(canvas, { pointerId: 1, clientX: x, clientY: y });
const release = (canvas: Element, x: number, y: number) => fireEvent.pointerUp(canvas, { pointerId: 1, clientX: x, clientY: y, button: 0 });

describe("Whiteboard", () => {
  it("names the board, shows the empty hint and labels each tool with its key", async () => {
    await openBoard();
    expect(screen.getByRole("application", { name: "Plan" })).toBeInTheDocument();
    expect(screen.getByText("Nothing drawn yet — pick a tool and start sketching.")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Select" })).toHaveAttribute("aria-pressed", "true");
    act(() => screen.getByRole("application").focus());
    fireEvent.keyDown(window, { key: "r" });
    expect(screen.getByRole("button", { name: "Rectangle" })).toHaveAttribute("aria-pressed", "true");
    fireEvent.pointerEnter(screen.getByRole("button", { name: "Rectangle" }).parentElement!);
    expect(screen.getByText("Rectangle (R)")).toBeInTheDocument();
  });

  it("draws a rectangle with the pointer and stores it after the batching pause", async () => {
    const { canvas } = await openBoard();
    fireEvent.click(screen.getByRole("button", { name: "Rectangle" }));
    press(canvas, 10, 10);
    drag(canvas, 60, 40);
    release(canvas, 60, 40);
    await act(() => vi.advanceTimersByTimeAsync(300));
    const [created] = transport.ops("create")[0]![0] as Record<string, unknown>[];
    expect(created).toMatchObject({ type: "rect", x: 10, y: 10, w: 50, h: 30, stroke_width: 3 });
    expect(transport.ops("draft").at(-1)).toEqual([null]);
    expect(screen.queryByText("Nothing drawn yet — pick a tool and start sketching.")).toBeNull();
  });

  it("leaves nothing behind for a tap shorter than 3 px and ends the draft at once", async () => {
    const { canvas } = await openBoard();
    act(() => screen.getByRole("application").focus());
    fireEvent.keyDown(window, { key: "p" });
    press(canvas, 10, 10);
    drag(canvas, 11, 11);
    release(canvas, 11, 11);
    await act(() => vi.advanceTimersByTimeAsync(1000));
    expect(transport.ops("create")).toEqual([]);
    expect(transport.ops("draft").at(-1)).toEqual([null]);
  });

  it("discards a new empty note when the canvas is clicked", async () => {
    const { canvas } = await openBoard();
    fireEvent.click(screen.getByRole("button", { name: "Sticky note" }));
    press(canvas, 200, 200);
    release(canvas, 200, 200);
    expect(screen.getByRole("textbox", { name: "Type…" })).toBeInTheDocument();
    press(canvas, 20, 20);
    await act(() => vi.advanceTimersByTimeAsync(1000));
    expect(screen.queryByRole("textbox")).toBeNull();
    expect(transport.ops("create")).toEqual([]);
  });

  it("starts a text with one press of the Text tool, keeps the focus on it and takes every key as text", async () => {
    const { canvas } = await openBoard();
    fireEvent.click(screen.getByRole("button", { name: "Text" }));
    // The press is the board's own: the browser moves no focus after it.
    expect(press(canvas, 120, 80)).toBe(false);
    release(canvas, 120, 80);
    const editor = screen.getByRole("textbox", { name: "Type…" });
    expect(editor).toHaveFocus();
    for (const key of ["r", "v", "Delete"]) fireEvent.keyDown(screen.getByRole("application"), { key });
    expect(screen.getByRole("button", { name: "Text" })).toHaveAttribute("aria-pressed", "true");
    expect(screen.getByRole("textbox", { name: "Type…" })).toBe(editor);
    fireEvent.change(editor, { target: { value: "Rv" } });
    fireEvent.keyDown(editor, { key: "Enter", ctrlKey: true });
    await act(() => vi.advanceTimersByTimeAsync(300));
    expect(transport.ops("create")[0]![0]).toMatchObject([{ type: "text", text: "Rv" }]);
  });

  it("creates a typed note and returns to the select tool", async () => {
    const { canvas } = await openBoard();
    fireEvent.click(screen.getByRole("button", { name: "Sticky note" }));
    press(canvas, 200, 200);
    release(canvas, 200, 200);
    fireEvent.change(screen.getByRole("textbox"), { target: { value: "Call the printer" } });
    fireEvent.keyDown(screen.getByRole("textbox"), { key: "Enter", ctrlKey: true });
    await act(() => vi.advanceTimersByTimeAsync(300));
    expect(transport.ops("create")[0]![0]).toMatchObject([{ type: "note", text: "Call the printer", w: 180, h: 140, fill: "#C9A765" }]);
    expect(screen.getByRole("button", { name: "Select" })).toHaveAttribute("aria-pressed", "true");
  });

  it("without write permission selects with a marquee, tells the others, and moves nothing", async () => {
    transport.board = [element({ type: "rect", element_id: "r1", x: 0, y: 0, w: 40, h: 40, fill: "#C9A765" })];
    const { canvas } = await openBoard();
    act(() => transport.handlers.onJoined(parseJoinAck({ ok: true, canWrite: false })));
    expect(screen.getByText("Read only")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Draw" })).toBeDisabled();
    press(canvas, 100, 100);
    drag(canvas, -5, -5);
    release(canvas, -5, -5);
    expect(transport.ops("selection").at(-1)).toEqual([["r1"]]);
    press(canvas, 20, 20);
    drag(canvas, 80, 80);
    release(canvas, 80, 80);
    await act(() => vi.advanceTimersByTimeAsync(1000));
    expect(transport.ops("update")).toEqual([]);
  });

  it("moves a shape with the pointer and sends one geometry update on release", async () => {
    transport.board = [element({ type: "rect", element_id: "r1", x: 0, y: 0, w: 40, h: 40, fill: "#C9A765" })];
    const { canvas } = await openBoard();
    press(canvas, 20, 20);
    drag(canvas, 30, 25);
    drag(canvas, 50, 30);
    release(canvas, 50, 30);
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(transport.ops("update")).toEqual([[[{ element_id: "r1", x: 30, y: 10, w: 40, h: 40 }]]]);
  });

  it("zooms with the buttons within 10 % … 500 % and shows the rounded percentage", async () => {
    await openBoard();
    // Found once: a search by role and name reads the whole tool bar, which
    // thirty times over took most of the test's time limit on a busy machine.
    const zoomOut = screen.getByRole("button", { name: "Zoom out" });
    // Thirteen steps of 1.2 reach the floor; one more shows it holds. Each
    // click draws the board again, so thirty of them were work for nothing.
    for (let i = 0; i < 14; i += 1) fireEvent.click(zoomOut);
    expect(screen.getByRole("button", { name: "Reset zoom" })).toHaveTextContent("10%");
    fireEvent.click(screen.getByRole("button", { name: "Zoom in" }));
    expect(screen.getByRole("button", { name: "Reset zoom" })).toHaveTextContent("12%");
    fireEvent.click(screen.getByRole("button", { name: "Reset zoom" }));
    expect(screen.getByRole("button", { name: "Reset zoom" })).toHaveTextContent("100%");
  });

  it("reloads on a changed refresh token, not on the first one", async () => {
    const { rerender } = await openBoard({ refreshToken: 1 });
    expect(transport.ops("load")).toHaveLength(1);
    rerender(<Whiteboard transport={transport} refreshToken={1} />);
    rerender(<Whiteboard transport={transport} refreshToken={2} />);
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(transport.ops("load")).toHaveLength(2);
  });
});
