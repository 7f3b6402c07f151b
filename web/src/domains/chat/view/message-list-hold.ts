// Keeps the message being read in place while an earlier page lands above
// it. The virtualizer moves the view by the estimated height of the rows that
// arrived, then makes good each row's measured height, but only for rows that
// begin above the top of the view; right after a page lands, its newest rows
// begin inside the view (where the button for earlier messages stood), and
// their measurement would push the message being read down or up by the
// difference. While held, every row above the held one is made good, and the
// held row itself once (it gains its day separator when it stops being the
// first). The hold ends once the held row leaves the view.
import type { Virtualizer } from "@tanstack/react-virtual";
import { useRef } from "react";

type ListVirtualizer = Virtualizer<HTMLDivElement, Element>;
type AdjustRule = ListVirtualizer["shouldAdjustScrollPositionOnItemSizeChange"];

type HoldState = {
  virtualizer: ListVirtualizer | null;
  firstKey: string | undefined;
  held: string | null;
  heldIndex: number;
  heldResizeLeft: boolean;
  rule: NonNullable<AdjustRule>;
};

/** The key of the row at the top of the view, in the virtualizer's last layout. */
function rowAtTop(virtualizer: ListVirtualizer): string | null {
  const item = virtualizer.getVirtualItemForOffset(virtualizer.scrollOffset ?? 0);
  return item ? String(item.key) : null;
}

/**
 * Called with this render's row keys before the virtualizer takes them; the
 * returned `keep` is given the virtualizer after, and `onScroll` the list's
 * scroll element on every scroll.
 */
export function useReaderHold(keys: readonly string[]) {
  const ref = useRef<HoldState | null>(null);
  if (ref.current === null) {
    const state: HoldState = {
      virtualizer: null,
      firstKey: undefined,
      held: null,
      heldIndex: -1,
      heldResizeLeft: false,
      rule: (item) => {
        if (item.index < state.heldIndex) return true;
        if (item.index !== state.heldIndex || !state.heldResizeLeft) return false;
        state.heldResizeLeft = false;
        return true;
      },
    };
    ref.current = state;
  }
  const state = ref.current;
  const first = keys[0];
  // Earlier rows arrived when the first row changed and the old first one is
  // still there, further down.
  if (state.virtualizer && state.firstKey !== undefined && first !== state.firstKey && keys.indexOf(state.firstKey) > 0) {
    state.held = rowAtTop(state.virtualizer) ?? state.firstKey;
    state.heldResizeLeft = true;
  }
  state.heldIndex = state.held === null ? -1 : keys.indexOf(state.held);
  if (state.heldIndex < 0) state.held = null;

  const keep = (virtualizer: ListVirtualizer) => {
    state.virtualizer = virtualizer;
    state.firstKey = first;
    virtualizer.shouldAdjustScrollPositionOnItemSizeChange = state.held === null ? undefined : state.rule;
  };

  const onScroll = (el: HTMLElement) => {
    const virtualizer = state.virtualizer;
    if (state.held === null || !virtualizer) return;
    const top = virtualizer.getVirtualItemForOffset(el.scrollTop);
    const bottom = virtualizer.getVirtualItemForOffset(el.scrollTop + el.clientHeight);
    if (top && bottom && state.heldIndex >= top.index && state.heldIndex <= bottom.index) return;
    state.held = null;
    state.heldIndex = -1;
    virtualizer.shouldAdjustScrollPositionOnItemSizeChange = undefined;
  };

  return { keep, onScroll };
}
