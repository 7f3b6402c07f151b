import { describe, expect, it } from "vitest";

import { columnAt, dropOutcome } from "./board-moves";

describe("dropOutcome", () => {
  it.each([
    // [proposals group, source, hovered, outcome]
    [false, "Not Started", "In Progress", { kind: "move", from: "Not Started", to: "In Progress" }],
    [false, "Not Started", "Not Started", { kind: "none" }],
    [false, "Not Started", null, { kind: "none" }],
    [true, "Budget Proposed", "Client Approved", { kind: "move", from: "Budget Proposed", to: "Client Approved" }],
    [true, "Budget Proposed", "Structure Approved", { kind: "refused", from: "Budget Proposed", to: "Structure Approved" }],
    [true, "Budget Proposed", "Budget Proposed", { kind: "none" }],
    [true, "Client Approved", "Under Review", { kind: "refused", from: "Client Approved", to: "Under Review" }],
    [true, "A custom stage", "Under Review", { kind: "refused", from: "A custom stage", to: "Under Review" }],
  ] as const)("proposals %s: %s onto %s", (proposals, source, hovered, outcome) => {
    expect(dropOutcome(proposals, source, hovered)).toEqual(outcome);
  });
});

describe("columnAt", () => {
  const rects = [
    { name: "A", left: 0, top: 0, right: 100, bottom: 400 },
    { name: "B", left: 112, top: 0, right: 212, bottom: 400 },
  ];
  it.each([
    [50, 10, "A"],
    [100, 400, "A"],
    [106, 10, null],
    [150, 200, "B"],
    [150, 401, null],
  ])("(%i, %i) is over %s", (x, y, name) => {
    expect(columnAt(rects, x, y)).toBe(name);
  });
});
