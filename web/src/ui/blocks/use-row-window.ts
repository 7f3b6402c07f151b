// A block of rows drawn only where it meets the visible part of the page,
// plus a margin, wherever the block sits: inside the page's own scrolling
// area, a scrolling column of its own, or a card among many. Rows' heights
// are not known up front: a guess stands in until a row has been drawn and
// measured. Spacers above and below the drawn rows keep the block's height,
// so the scroll position and the scrollbar hold; the block's least height
// (`height`, for its min-height) takes up the difference between a guess and
// the row drawn in its place below the drawn rows, so that what follows the
// block stays where it is while the page scrolls through it.
//
// The keyboard walks past the window's edge on its own: a row that takes the
// focus is scrolled into view by the browser, and the rows beyond it, inside
// the margin, are drawn as it scrolls. The row that holds the focus stays
// drawn when the page scrolls it away, so the focus and what was typed in it
// stay too.
//
// Rows entering the margin are drawn as a transition: a row costs more to
// draw than a frame has to spare, so React draws them between frames instead
// of holding a scroll frame until they are all done. The margin keeps the
// wait out of sight.
import { startTransition, useCallback, useLayoutEffect, useMemo, useRef, useState } from "react";

import { keptHeight, rowHeights, rowOffsets, rowsInBand, rowsToDraw, sameKeys, type DrawnRow } from "../../lib/windowing";

export type RowWindowOptions = {
  // The rows' keys. A list rebuilt with the same keys in the same order (the
  // rows' records read again) counts as the list it repeats.
  keys: readonly string[];
  guessPx: number;
  marginPx?: number;
  // A new list of rows in a block already drawn (a filter typed, a sort
  // chosen) is first drawn only where it can be seen, and its margin a
  // moment later as a transition, so the rows in sight are on screen after
  // the work of a screenful. The block's first rows still come at once.
  marginLater?: boolean;
};

export type RowWindow<T extends HTMLElement> = {
  body: (el: T | null) => (() => void) | undefined;
  // The rows to draw, in order, each with the space to leave above it; the
  // spacers above and below them.
  rows: readonly DrawnRow[];
  before: number;
  after: number;
  // The least height of the block, spacers included, for its min-height.
  height: number;
  // Each drawn row's outer element, to measure it; it carries the row's key.
  row: (el: HTMLElement | null) => (() => void) | undefined;
};

export const ROW_KEY_ATTRIBUTE = "data-window-key";

// The ancestors that clip what lies outside them: the visible band is the
// part of the window inside all of them.
function clippingAncestors(el: HTMLElement): HTMLElement[] {
  const out: HTMLElement[] = [];
  for (let at = el.parentElement; at; at = at.parentElement) {
    const { overflowX, overflowY } = getComputedStyle(at);
    if (overflowY !== "visible" || overflowX !== "visible") out.push(at);
  }
  return out;
}

// The clipping boxes as one scroll found them, for every block it reaches:
// the blocks of a long page share most of their clipping ancestors, and one
// scroll cannot move them between two blocks, since nothing is drawn while it
// is being told.
const boxesOfEvent = new WeakMap<Event, Map<HTMLElement, DOMRect>>();

function clipBox(clip: HTMLElement, event: Event | undefined): DOMRect {
  if (!event) return clip.getBoundingClientRect();
  let boxes = boxesOfEvent.get(event);
  if (!boxes) boxesOfEvent.set(event, (boxes = new Map()));
  let box = boxes.get(clip);
  if (!box) boxes.set(clip, (box = clip.getBoundingClientRect()));
  return box;
}

function visibleBand(el: HTMLElement, clips: readonly HTMLElement[], event?: Event): { top: number; bottom: number } {
  let top = 0;
  let bottom = window.innerHeight || 900;
  for (const clip of clips) {
    const box = clipBox(clip, event);
    // A box not laid out (a test DOM) clips nothing.
    if (box.height === 0 && box.width === 0) continue;
    top = Math.max(top, box.top);
    bottom = Math.min(bottom, box.bottom);
  }
  const own = el.getBoundingClientRect().top;
  return { top: top - own, bottom: bottom - own };
}

type Span = { start: number; end: number };

// The rows placed with their margin, for the list of keys they were placed
// for, and the rows of them in sight when they were.
type Placed = Span & { seen: Span; keys: readonly string[] | null };

const NOTHING: Placed = { start: 0, end: 0, seen: { start: 0, end: 0 }, keys: null };

const sameSpan = (a: Span, b: Span) => a.start === b.start && a.end === b.end;

// The list of keys last drawn for as long as the lists given repeat it. A
// block's keys are mostly worked out from its records, and a refetch or a
// change to another record hands new records with the same keys: taken for a
// new list, it would draw only the rows in sight at once and the margin anew
// after them, so every row out of sight would be taken out of the page and
// put back, and the block's kept height dropped.
function useSameKeys(given: readonly string[]): readonly string[] {
  const [kept, keep] = useState(given);
  // The last list found to repeat `kept`, so that each drawing of the block
  // compares the lists once, not at every scroll.
  const repeats = useRef<{ kept: readonly string[]; given: readonly string[] } | null>(null);
  if (given === kept || (repeats.current?.kept === kept && repeats.current.given === given)) return kept;
  if (sameKeys(kept, given)) {
    repeats.current = { kept, given };
    return kept;
  }
  keep(given);
  return given;
}

export function useRowWindow<T extends HTMLElement = HTMLDivElement>({ keys: given, guessPx, marginPx = 600, marginLater = false }: RowWindowOptions): RowWindow<T> {
  const keys = useSameKeys(given);
  const measured = useRef(new Map<string, number>());
  const [measures, setMeasures] = useState(0);
  const offsets = useMemo(() => rowOffsets(rowHeights(keys, measured.current, guessPx)), [keys, guessPx, measures]);
  const [placedRows, setPlaced] = useState<Placed>(NOTHING);
  const element = useRef<T | null>(null);
  const clips = useRef<HTMLElement[]>([]);
  const [focused, setFocused] = useState<string | null>(null);
  const latest = useRef({ offsets, keys, marginPx, guessPx, marginLater, placed: false });
  latest.current = { ...latest.current, offsets, keys, marginPx, guessPx, marginLater };

  const place = useCallback((event?: Event) => {
    const el = element.current;
    if (!el) return;
    const { offsets: at, keys: placedFor, marginPx: margin, marginLater: later, placed } = latest.current;
    const band = visibleBand(el, clips.current, event);
    const seen = rowsInBand(at, band.top, band.bottom);
    const next: Placed = { ...rowsInBand(at, band.top - margin, band.bottom + margin), seen, keys: placedFor };
    const set = () => setPlaced((r) => (sameSpan(r, next) && sameSpan(r.seen, seen) && r.keys === placedFor ? r : next));
    if (later && placed) {
      // Until the margin of these rows is drawn, the rows in sight are, at
      // once, wherever the list now stands.
      setPlaced((r) => (r.keys === placedFor || sameSpan(r.seen, seen) ? r : { ...r, seen }));
      startTransition(set);
    } else if (placed) {
      // Later moves of the window wait their turn.
      startTransition(set);
    } else {
      // The first rows come at once.
      set();
    }
    latest.current.placed = true;
  }, []);

  const [observer] = useState(() =>
    typeof ResizeObserver === "undefined"
      ? null
      : new ResizeObserver((entries) => {
          let changed = false;
          for (const entry of entries) {
            const target = entry.target as HTMLElement;
            const key = target.getAttribute(ROW_KEY_ATTRIBUTE);
            const height = target.offsetHeight;
            if (key === null || height === 0) continue;
            // A row as tall as the offsets already took it to be changes
            // nothing: no second drawing and measuring of the block.
            const assumed = measured.current.get(key) ?? latest.current.guessPx;
            measured.current.set(key, height);
            if (Math.abs(assumed - height) >= 0.5) changed = true;
          }
          if (changed) setMeasures((n) => n + 1);
        }),
  );

  // The block's own row that holds the focus, if any.
  const body = useCallback((el: T | null) => {
    element.current = el;
    clips.current = el ? clippingAncestors(el) : [];
    if (!el) return undefined;
    const rowOf = (node: EventTarget | null) => {
      let at = node instanceof Node ? node : null;
      while (at && at.parentNode !== el) at = at.parentNode;
      return at instanceof HTMLElement ? at.getAttribute(ROW_KEY_ATTRIBUTE) : null;
    };
    const onFocusIn = (e: FocusEvent) => setFocused(rowOf(e.target));
    const onFocusOut = (e: FocusEvent) => setFocused(rowOf(e.relatedTarget));
    el.addEventListener("focusin", onFocusIn);
    el.addEventListener("focusout", onFocusOut);
    return () => {
      el.removeEventListener("focusin", onFocusIn);
      el.removeEventListener("focusout", onFocusOut);
    };
  }, []);

  // Any scroll in the page may move the block: the capture phase hears them all.
  useLayoutEffect(() => {
    place();
    const options = { capture: true, passive: true } as const;
    window.addEventListener("scroll", place, options);
    window.addEventListener("resize", place);
    return () => {
      window.removeEventListener("scroll", place, options);
      window.removeEventListener("resize", place);
    };
  }, [place]);
  useLayoutEffect(() => place(), [offsets, place]);
  useLayoutEffect(() => () => observer?.disconnect(), [observer]);

  // A row scrolled out of the window is no longer watched, so it can go.
  const row = useCallback(
    (el: HTMLElement | null) => {
      if (!el || !observer) return;
      observer.observe(el);
      return () => observer.unobserve(el);
    },
    [observer],
  );

  const kept = useMemo(() => (focused === null ? -1 : keys.indexOf(focused)), [keys, focused]);
  // A list whose margin is still to come is drawn where it was in sight.
  const range = marginLater && placedRows.keys !== null && placedRows.keys !== keys ? placedRows.seen : placedRows;
  const drawn = useMemo(() => rowsToDraw(offsets, range, kept), [offsets, range, kept]);
  // The height kept by the last drawing that reached the screen, for the
  // same rows and guess.
  const reserved = useRef<{ keys: readonly string[]; guessPx: number; height: number } | null>(null);
  const last = drawn.rows[drawn.rows.length - 1];
  const same = reserved.current && reserved.current.keys === keys && reserved.current.guessPx === guessPx ? reserved.current.height : null;
  const height = keptHeight(same, offsets[offsets.length - 1] ?? 0, last !== undefined && last.index === keys.length - 1);
  useLayoutEffect(() => {
    reserved.current = { keys, guessPx, height };
  });
  return { body, ...drawn, height, row };
}
