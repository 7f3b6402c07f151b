// How each person's card looks right now: dimmed by the search, faded
// outside the chosen person's lineage, selected. Kept apart from the
// canvas's nodes so a keystroke or a click hands the canvas no new node
// objects; each card listens for its own entry and draws again only when
// that entry changes.
import { createContext, useContext, useSyncExternalStore } from "react";

import { afterNextPaint } from "../../../lib/after-next-paint";

// "searched" wins over "faded": the search's dimming is the stronger one.
export type CardDim = "searched" | "faded" | null;
export type CardLook = { dim: CardDim; selected: boolean };

export const PLAIN_LOOK: CardLook = { dim: null, selected: false };

export type CardLooks = {
  get: (empId: string) => CardLook;
  set: (next: ReadonlyMap<string, CardLook>) => void;
  subscribe: (listener: () => void) => () => void;
};

// A click on a card or a search result changes the look of nearly every
// card of the chart (the rest of it fades, or is no longer dimmed by the
// search), and drawing all of them before the frame that answers the click
// held up the one change the user is waiting for: the chosen card. So the
// cards whose selection changed take their new look at once, and every
// other change follows right after that frame has been painted; their
// dimming fades in over a fifth of a second, so it starts one frame later
// unseen. A change that touches no selection waits the same one frame:
// a search's results come first, its dimming after them.
export function createCardLooks(schedule: (run: () => void) => () => void = afterNextPaint): CardLooks {
  let shown: ReadonlyMap<string, CardLook> = new Map();
  let wanted = shown;
  let cancel: (() => void) | null = null;
  const listeners = new Set<() => void>();
  const show = (next: ReadonlyMap<string, CardLook>) => {
    if (next === shown) return;
    shown = next;
    for (const listener of listeners) listener();
  };
  const catchUp = () => {
    cancel = null;
    show(nextLooks(shown, wanted));
  };
  return {
    get: (empId) => shown.get(empId) ?? PLAIN_LOOK,
    set: (next) => {
      if (next === wanted) return;
      wanted = next;
      const now = withSelectionsOf(shown, next);
      if (now === next) {
        cancel?.();
        cancel = null;
        show(nextLooks(shown, next));
        return;
      }
      show(now);
      cancel ??= schedule(catchUp);
    },
    subscribe: (listener) => {
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
  };
}

const sameLook = (a: CardLook | undefined, b: CardLook | undefined) => (a?.dim ?? null) === (b?.dim ?? null) && (a?.selected ?? false) === (b?.selected ?? false);

// `shown` with the new look of every card whose selection changed; `next`
// itself when nothing else differs. Pure.
export function withSelectionsOf(shown: ReadonlyMap<string, CardLook>, next: ReadonlyMap<string, CardLook>): ReadonlyMap<string, CardLook> {
  let out: Map<string, CardLook> | null = null;
  let rest = false;
  for (const id of new Set([...shown.keys(), ...next.keys()])) {
    const before = shown.get(id);
    const after = next.get(id);
    if ((before?.selected ?? false) !== (after?.selected ?? false)) {
      out ??= new Map(shown);
      if (after) out.set(id, after);
      else out.delete(id);
    } else if (!sameLook(before, after)) rest = true;
  }
  if (!rest) return next;
  return out ?? shown;
}

// `wanted` holds only the cards that are not plain. The earlier entry is
// kept for every card whose look did not change, so only the cards whose
// entry is a new object draw again.
export function nextLooks(previous: ReadonlyMap<string, CardLook>, wanted: ReadonlyMap<string, CardLook>): ReadonlyMap<string, CardLook> {
  if (wanted.size === 0 && previous.size === 0) return previous;
  const out = new Map<string, CardLook>();
  for (const [id, look] of wanted) {
    const before = previous.get(id);
    out.set(id, before && before.dim === look.dim && before.selected === look.selected ? before : look);
  }
  return out;
}

export const CardLooksContext = createContext<CardLooks | null>(null);

const noSubscription = () => () => {};

export function useCardLook(empId: string): CardLook {
  const looks = useContext(CardLooksContext);
  return useSyncExternalStore(looks?.subscribe ?? noSubscription, () => (looks ? looks.get(empId) : PLAIN_LOOK));
}
