import { describe, expect, it } from "vitest";

import { createCardLooks, type CardLook } from "./card-looks";

type Step = [name: string, wanted: Record<string, Partial<CardLook>>, atOnce: Record<string, Partial<CardLook>>, afterPaint: Record<string, Partial<CardLook>>];

const looksOf = (entries: Record<string, Partial<CardLook>>) => new Map(Object.entries(entries).map(([id, look]) => [id, { dim: null, selected: false, ...look }]));
const IDS = ["a", "b", "c", "d"];

// The store with the paint under the test's hand: `paint` runs what waits
// for the frame to be painted.
function setUp() {
  let waiting: (() => void) | null = null;
  let scheduled = 0;
  const looks = createCardLooks((run) => {
    scheduled += 1;
    waiting = run;
    return () => void (waiting = null);
  });
  const shown = () => Object.fromEntries(IDS.map((id) => [id, looks.get(id)]).filter(([, look]) => (look as CardLook).dim !== null || (look as CardLook).selected));
  const paint = () => {
    const run = waiting;
    waiting = null;
    run?.();
  };
  return { looks, shown, paint, scheduled: () => scheduled };
}

describe("card looks", () => {
  // Each step from the one before: what the cards show at once, and once
  // the frame has been painted.
  it("shows a changed selection at once and the rest after the paint", () => {
    const { looks, shown, paint } = setUp();
    const steps: Step[] = [
      ["a search dims after the paint", { b: { dim: "searched" }, c: { dim: "searched" } }, {}, { b: { dim: "searched" }, c: { dim: "searched" } }],
      [
        "choosing a person selects them at once and fades the rest after",
        { a: { selected: true }, b: { dim: "faded" }, c: { dim: "faded" } },
        { a: { selected: true }, b: { dim: "searched" }, c: { dim: "searched" } },
        { a: { selected: true }, b: { dim: "faded" }, c: { dim: "faded" } },
      ],
      [
        "choosing another moves the selection alone at once",
        { b: { selected: true }, c: { dim: "faded" }, d: { dim: "faded" } },
        { b: { selected: true }, c: { dim: "faded" } },
        { b: { selected: true }, c: { dim: "faded" }, d: { dim: "faded" } },
      ],
      ["a change of selection alone is shown whole at once", { c: { selected: true, dim: "faded" }, d: { dim: "faded" } }, { c: { selected: true, dim: "faded" }, d: { dim: "faded" } }, { c: { selected: true, dim: "faded" }, d: { dim: "faded" } }],
      ["letting go brings every card back after the paint", {}, { d: { dim: "faded" } }, {}],
    ];
    for (const [name, wanted, atOnce, afterPaint] of steps) {
      looks.set(looksOf(wanted));
      expect(shown(), name).toEqual(Object.fromEntries(looksOf(atOnce)));
      paint();
      expect(shown(), name).toEqual(Object.fromEntries(looksOf(afterPaint)));
    }
  });

  it("shows only the latest of changes made before the paint, once", () => {
    const { looks, shown, paint, scheduled } = setUp();
    let told = 0;
    looks.subscribe(() => (told += 1));
    looks.set(looksOf({ a: { dim: "searched" }, b: { dim: "searched" } }));
    looks.set(looksOf({ a: { dim: "searched" } }));
    expect(scheduled()).toBe(1);
    expect(told).toBe(0);
    paint();
    expect(shown()).toEqual(Object.fromEntries(looksOf({ a: { dim: "searched" } })));
    expect(told).toBe(1);
  });

  it("drops a waiting change that a later one takes back", () => {
    const { looks, shown, paint } = setUp();
    looks.set(looksOf({ a: { dim: "searched" } }));
    looks.set(looksOf({}));
    paint();
    expect(shown()).toEqual(Object.fromEntries(looksOf({})));
    looks.set(looksOf({ a: { dim: "searched" } }));
    looks.set(looksOf({ b: { selected: true } }));
    expect(shown()).toEqual(Object.fromEntries(looksOf({ b: { selected: true } })));
    paint();
    expect(shown()).toEqual(Object.fromEntries(looksOf({ b: { selected: true } })));
  });

  it("keeps a card's earlier look when a change leaves it as it was, so the card does not draw again", () => {
    const { looks, paint } = setUp();
    looks.set(looksOf({ a: { dim: "faded" }, b: { dim: "faded" } }));
    paint();
    const before = looks.get("a");
    looks.set(looksOf({ a: { dim: "faded" }, b: { dim: "searched" } }));
    paint();
    expect(looks.get("a")).toBe(before);
  });
});
