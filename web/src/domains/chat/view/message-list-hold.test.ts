// @vitest-environment jsdom
import { renderHook } from "@testing-library/react";
import type { Virtualizer } from "@tanstack/react-virtual";
import { describe, expect, it } from "vitest";

import { useReaderHold } from "./message-list-hold";

type ListVirtualizer = Virtualizer<HTMLDivElement, Element>;

// Rows of 100 px from offset 0, enough of the virtualizer for the hold.
function fakeVirtualizer(keys: () => readonly string[], scrollOffset: number) {
  const v = {
    scrollOffset,
    shouldAdjustScrollPositionOnItemSizeChange: undefined as ListVirtualizer["shouldAdjustScrollPositionOnItemSizeChange"],
    getVirtualItemForOffset: (offset: number) => {
      const list = keys();
      const index = Math.min(list.length - 1, Math.max(0, Math.floor(offset / 100)));
      return { index, key: list[index] ?? "", start: index * 100, end: index * 100 + 100, size: 100, lane: 0 };
    },
  };
  return v as typeof v & ListVirtualizer;
}

const keysFrom = (from: number, to: number) => Array.from({ length: to - from + 1 }, (_, i) => `m${from + i}`);
const item = (index: number) => ({ index, key: `k${index}`, start: 0, end: 0, size: 0, lane: 0 });

function mounted() {
  // The virtualizer lays out the rows it was last given.
  let layout = keysFrom(50, 59);
  const virtualizer = fakeVirtualizer(() => layout, 0);
  const hook = renderHook(
    ({ k }) => {
      const hold = useReaderHold(k);
      hold.keep(virtualizer);
      layout = k;
      return hold;
    },
    { initialProps: { k: layout } },
  );
  const land = (next: string[]) => hook.rerender({ k: next });
  return { virtualizer, hook, land };
}

describe("the reader's hold", () => {
  it("follows the virtualizer's own rule until earlier rows land", () => {
    const { virtualizer, land } = mounted();
    expect(virtualizer.shouldAdjustScrollPositionOnItemSizeChange).toBeUndefined();
    // A newer message below changes nothing.
    land(keysFrom(50, 60));
    expect(virtualizer.shouldAdjustScrollPositionOnItemSizeChange).toBeUndefined();
  });

  it("makes good every row above the row being read, that row once, and none below", () => {
    const { virtualizer, land } = mounted();
    land(keysFrom(40, 59));
    const rule = virtualizer.shouldAdjustScrollPositionOnItemSizeChange;
    expect(rule).toBeTypeOf("function");
    const adjusts = (index: number) => rule?.(item(index), 15, virtualizer);
    // m50, the first row before, is now at index 10.
    expect([0, 8, 9].map(adjusts)).toEqual([true, true, true]);
    expect([adjusts(10), adjusts(10)]).toEqual([true, false]);
    expect([11, 19].map(adjusts)).toEqual([false, false]);
  });

  it.each([
    ["the row being read still in view", 950, true],
    ["scrolled up past it", 0, false],
    ["scrolled down past it", 1500, false],
  ])("with %s, the hold is kept: %s", (_what, scrollTop, kept) => {
    const { virtualizer, hook, land } = mounted();
    land(keysFrom(40, 59));
    hook.result.current.onScroll({ scrollTop, clientHeight: 300 } as HTMLElement);
    expect(virtualizer.shouldAdjustScrollPositionOnItemSizeChange !== undefined).toBe(kept);
  });

  it("lets go when the row being read is gone", () => {
    const { virtualizer, land } = mounted();
    land(keysFrom(40, 59));
    land(keysFrom(1, 5));
    expect(virtualizer.shouldAdjustScrollPositionOnItemSizeChange).toBeUndefined();
  });
});
