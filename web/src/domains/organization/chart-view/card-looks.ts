// How each person's card looks right now. The chart as a whole carries one
// mark, which dimmings are on (`ChartDimming`: the search's, the chosen
// person's lineage's or both), and a card carries marks of its own only
// where it stands out of that dimming: it matches the search, it is in the
// lineage, it is chosen. The dimmed cards, the many, take their look from
// the chart's mark by CSS alone (card-looks.css), so a search or a choice
// draws again only the few cards whose own marks change. Kept apart from
// the canvas's nodes so a keystroke or a click hands the canvas no new node
// objects; each card listens for its own entry.
import { createContext, useContext, useLayoutEffect, useSyncExternalStore, type RefObject } from "react";

export type ChartDimming = "searched" | "lineage" | "searched lineage" | undefined;
export type CardLook = { match: boolean; lineage: boolean; selected: boolean };

export const PLAIN_LOOK: CardLook = { match: false, lineage: false, selected: false };

// The chart's mark: whether a search is typed, whether a person is chosen.
export function chartDimmingOf(searching: boolean, choosing: boolean): ChartDimming {
  if (searching) return choosing ? "searched lineage" : "searched";
  return choosing ? "lineage" : undefined;
}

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

const sameLook = (a: CardLook, b: CardLook) => a.match === b.match && a.lineage === b.lineage && a.selected === b.selected;

// `wanted` holds only the cards with a mark. The earlier entry is kept for
// every card whose marks did not change, so only the cards whose entry is a
// new object draw again.
export function nextLooks(previous: ReadonlyMap<string, CardLook>, wanted: ReadonlyMap<string, CardLook>): ReadonlyMap<string, CardLook> {
  if (wanted.size === 0 && previous.size === 0) return previous;
  const out = new Map<string, CardLook>();
  for (const [id, look] of wanted) {
    const before = previous.get(id);
    out.set(id, before && sameLook(before, look) ? before : look);
  }
  return out;
}

export const CardLooksContext = createContext<CardLooks | null>(null);

const noSubscription = () => () => {};

export function useCardLook(empId: string): CardLook {
  const looks = useContext(CardLooksContext);
  return useSyncExternalStore(looks?.subscribe ?? noSubscription, () => (looks ? looks.get(empId) : PLAIN_LOOK));
}

const FRAME_MARKS = ["data-match", "data-lineage", "data-selected", "data-seen"] as const;

// The marks go on the card's box on the canvas, the element the canvas
// places and stacks, since that is what fades and what stands above the
// others; the canvas draws that element and leaves alone what it does not
// set itself. Put on it before the frame is painted.
export function useFrameMarks(card: RefObject<HTMLElement | null>, look: CardLook, seen: boolean): void {
  const { match, lineage, selected } = look;
  useLayoutEffect(() => {
    const frame = card.current?.closest(".react-flow__node");
    if (!frame) return;
    const on = [match, lineage, selected, seen];
    FRAME_MARKS.forEach((mark, i) => frame.toggleAttribute(mark, on[i]));
  }, [card, match, lineage, selected, seen]);
}
