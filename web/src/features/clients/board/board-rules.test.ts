import { describe, expect, it } from "vitest";

import { columnAt, type ColumnRect } from "../../../lib/board/column-rects";
import { clientsInColumn, columnRevenue, dropMove, managerInitials, projectShare } from "./board-rules";

describe("the drop", () => {
  // Two columns 12 px apart, as the board lays them out.
  const rects: ColumnRect[] = [
    { name: "lead", left: 0, top: 100, right: 280, bottom: 700 },
    { name: "archived", left: 292, top: 100, right: 572, bottom: 700 },
  ];
  it.each<[what: string, x: number, y: number, from: string, move: { to: string } | null]>([
    ["inside another column", 400, 300, "lead", { to: "archived" }],
    ["on another column's left border", 292, 300, "lead", { to: "archived" }],
    ["on another column's bottom-right corner", 572, 700, "lead", { to: "archived" }],
    ["in the gap between the columns", 286, 300, "lead", null],
    ["just below the columns", 400, 701, "lead", null],
    ["back on its own column", 100, 300, "lead", null],
    ["outside every column", -5, 300, "archived", null],
  ])("%s", (_what, x, y, from, move) => {
    const result = dropMove("c1", from, columnAt(rects, x, y));
    expect(result).toEqual(move ? { clientId: "c1", from, to: move.to } : null);
  });

  it("moves nothing after a press without movement", () => {
    expect(dropMove("c1", "lead", null)).toBeNull();
  });
});

describe("a column", () => {
  it("holds the clients of its key in the order received, and no client of no column", () => {
    const clients = [
      { id: "a", status: "lead" },
      { id: "b", status: "none" },
      { id: "c", status: "lead" },
      { id: "d", status: "gone" },
    ];
    expect(clientsInColumn(clients, "lead").map((c) => c.id)).toEqual(["a", "c"]);
  });

  it.each<[what: string, clients: [number, string][], expected: [string, number][]]>([
    ["all at 0 shows no revenue", [[0, "EUR"], [0, "USD"]], []],
    ["one currency is summed", [[100, "EUR"], [250.5, "EUR"]], [["EUR", 350.5]]],
    ["mixed currencies stay apart", [[100, "EUR"], [40, "USD"], [0, "GBP"]], [["EUR", 100], ["USD", 40]]],
  ])("%s", (_what, clients, expected) => {
    const totals = columnRevenue(clients.map(([total_revenue, revenue_currency]) => ({ total_revenue, revenue_currency })));
    expect([...totals]).toEqual(expected);
  });
});

describe("a card", () => {
  it.each<[name: string, initials: string]>([
    ["Elena Petrova Ivanova", "EP"],
    ["elena", "E"],
    ["  ", ""],
  ])("the manager %j shows %j", (name, initials) => {
    expect(managerInitials(name)).toBe(initials);
  });

  it.each<[active: number, total: number, share: number | null]>([
    [0, 0, null],
    [1, 4, 0.25],
    [3, 3, 1],
  ])("%i of %i projects fill %s of the bar", (active, total, share) => {
    expect(projectShare(active, total)).toBe(share);
  });
});
