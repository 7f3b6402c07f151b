// How each person's card looks right now: dimmed by the search, faded
// outside the chosen person's lineage, selected. Kept apart from the
// canvas's nodes so a keystroke or a click hands the canvas no new node
// objects; each card listens for its own entry and draws again only when
// that entry changes.
import { createContext, useContext, useSyncExternalStore } from "react";

// "searched" wins over "faded": the search's dimming is the stronger one.
export type CardDim = "searched" | "faded" | null;
export type CardLook = { dim: CardDim; selected: boolean };

export const PLAIN_LOOK: CardLook = { dim: null, selected: false };

export type CardLooks = {
  get: (empId: string) => CardLook;
  set: (next: ReadonlyMap<string, CardLook>) => void;
  subscribe: (listener: () => void) => () => void;
};

export function createCardLooks(): CardLooks {
  let looks: ReadonlyMap<string, CardLook> = new Map();
  const listeners = new Set<() => void>();
  return {
    get: (empId) => looks.get(empId) ?? PLAIN_LOOK,
    set: (next) => {
      if (next === looks) return;
      looks = next;
      for (const listener of listeners) listener();
    },
    subscribe: (listener) => {
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
  };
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
