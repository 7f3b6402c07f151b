import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useLayoutEffect, useMemo } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { useRowWindow } from "./use-row-window";

const ROWS = 50;
const ROW_PX = 20;
const VIEW_PX = 400;

function Block({ name }: { name: string }) {
  const keys = useMemo(() => Array.from({ length: ROWS }, (_, i) => `${name}-${i}`), [name]);
  const win = useRowWindow({ keys, guessPx: ROW_PX, marginPx: 0 });
  return (
    <div ref={win.body} data-block={name}>
      {win.rows.map(({ index }) => (
        <div key={keys[index]} ref={win.row} data-window-key={keys[index]}>
          {keys[index]}
        </div>
      ))}
    </div>
  );
}

// jsdom lays nothing out: the page's scroll box and the blocks' tops are
// what the test says, and every read of the scroll box is counted.
function layOut(tops: Record<string, number>) {
  const reads = { page: 0 };
  const real = HTMLElement.prototype.getBoundingClientRect;
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (this: HTMLElement) {
    if (this.dataset.page !== undefined) {
      reads.page += 1;
      return new DOMRect(0, 0, 1000, VIEW_PX);
    }
    const block = this.dataset.block;
    if (block !== undefined) return new DOMRect(0, tops[block] ?? 0, 1000, ROWS * ROW_PX);
    return real.call(this);
  });
  return reads;
}

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe("useRowWindow on a page of many blocks", () => {
  it("reads the page's scroll box once for a scroll, whatever the number of blocks, and still moves each block's window", async () => {
    const names = ["a", "b", "c", "d", "e"];
    const tops: Record<string, number> = Object.fromEntries(names.map((n, i) => [n, i * ROWS * ROW_PX]));
    const reads = layOut(tops);
    render(
      <div data-page="" style={{ overflowY: "auto" }}>
        {names.map((n) => (
          <Block key={n} name={n} />
        ))}
      </div>,
    );
    expect(screen.getByText("a-0")).toBeInTheDocument();
    expect(screen.queryByText("b-0")).toBeNull();

    names.forEach((n, i) => (tops[n] = (i - 1) * ROWS * ROW_PX - 5 * ROW_PX));
    reads.page = 0;
    await act(async () => {
      fireEvent.scroll(screen.getByText("a-0").closest("[data-page]") as HTMLElement);
    });
    expect(reads.page).toBe(1);
    expect(screen.queryByText("a-0")).toBeNull();
    expect(screen.queryByText("b-4")).toBeNull();
    expect(screen.getByText("b-5")).toBeInTheDocument();
    expect(screen.getByText("b-24")).toBeInTheDocument();
    expect(screen.queryByText("c-0")).toBeNull();
  });
});

// A block that notes how many rows each of its drawings committed.
function CountedBlock({ name, drawings, reading = 0 }: { name: string; drawings: number[]; reading?: number }) {
  // A new reading of the same rows builds a new list of the same keys.
  const keys = useMemo(() => Array.from({ length: ROWS }, (_, i) => `${name}-${i}`), [name, reading]);
  const win = useRowWindow({ keys, guessPx: ROW_PX, marginPx: 100, marginLater: true });
  useLayoutEffect(() => {
    drawings.push(win.rows.length);
  });
  return (
    <div ref={win.body} data-block="list">
      {win.rows.map(({ index }) => (
        <div key={keys[index]} ref={win.row} data-window-key={keys[index]}>
          {keys[index]}
        </div>
      ))}
    </div>
  );
}

describe("useRowWindow drawing the margin later", () => {
  it("draws its first rows with their margin at once, and a new list's rows in sight before their margin", async () => {
    layOut({ list: 0 });
    const drawings: number[] = [];
    const page = (name: string) => (
      <div data-page="" style={{ overflowY: "auto" }}>
        <CountedBlock name={name} drawings={drawings} />
      </div>
    );
    const { rerender } = render(page("a"));
    // In sight: 400 px of 20 px rows; the margin adds 100 px below them.
    expect(drawings).toEqual([0, (VIEW_PX + 100) / ROW_PX]);
    expect(screen.getByText("a-24")).toBeInTheDocument();

    drawings.length = 0;
    await act(async () => rerender(page("b")));
    expect(drawings[0]).toBe(VIEW_PX / ROW_PX);
    expect(drawings.at(-1)).toBe((VIEW_PX + 100) / ROW_PX);
    expect(screen.getByText("b-24")).toBeInTheDocument();
    expect(screen.queryByText("a-0")).toBeNull();
  });

  it("keeps every drawn row, margin included, as the same element when its keys come again in a new list", async () => {
    layOut({ list: 0 });
    const drawings: number[] = [];
    const page = (reading: number) => (
      <div data-page="" style={{ overflowY: "auto" }}>
        <CountedBlock name="a" drawings={drawings} reading={reading} />
      </div>
    );
    const { rerender } = render(page(0));
    const inMargin = screen.getByText("a-22");
    drawings.length = 0;
    await act(async () => rerender(page(1)));
    expect(drawings.length).toBeGreaterThan(0);
    expect(drawings.every((n) => n === (VIEW_PX + 100) / ROW_PX)).toBe(true);
    expect(screen.getByText("a-22")).toBe(inMargin);
  });
});
