import { describe, expect, it } from "vitest";

import { descriptionPreview, listColumns, tableMinWidth, teamTone } from "./list-columns";
import { assignedTone, costTone, hoverTipPlace, leadCardPlace, share, timelineFigures } from "./tip-math";

describe("timeline tip", () => {
  it.each([
    // [start, end, today, figures]
    ["2026-03-01", "2026-03-31", "2026-03-16", { duration: 30, remaining: 15, percent: 50, overdue: false, started: true, startsIn: null }],
    ["2026-03-01", "2026-03-31", "2026-03-31", { duration: 30, remaining: 0, percent: 100, overdue: true, started: true, startsIn: null }],
    ["2026-03-01", "2026-03-31", "2026-04-10", { duration: 30, remaining: -10, percent: 100, overdue: true, started: true, startsIn: null }],
    ["2026-04-01", "2026-04-01", "2026-03-25", { duration: 0, remaining: 7, percent: 0, overdue: false, started: false, startsIn: 7 }],
    [undefined, "2026-03-31", "2026-03-16", { duration: null, remaining: 15, percent: 0, overdue: false, started: false, startsIn: null }],
    ["2026-03-01", undefined, "2026-03-16", { duration: null, remaining: null, percent: 0, overdue: false, started: true, startsIn: null }],
  ])("%s to %s on %s", (start, end, today, figures) => {
    expect(timelineFigures(start, end, today)).toEqual(figures);
  });
});

describe("shares and tones", () => {
  it.each([
    [0, 0, 0, "destructive", "sage"],
    [1, 3, 33, "amber", "sage"],
    [3, 3, 100, "sage", "amber"],
    [9, 10, 90, "amber", "amber"],
    [11, 10, 110, "sage", "destructive"],
  ])("%i of %i", (part, whole, pct, assigned, cost) => {
    expect(share(part, whole)).toBe(pct);
    expect(assignedTone(pct)).toBe(assigned);
    expect(costTone(pct)).toBe(cost);
  });

  it.each([
    [3, 0, 2, "destructive"],
    [3, 1, 0, "amber"],
    [3, 3, 0, "sage"],
    [0, 0, 2, "strong"],
    [0, 0, 0, "faint"],
  ])("team of %i tasks, %i assigned, %i members is %s", (tasks, assigned, members, tone) => {
    expect(teamTone(tasks, assigned, members)).toBe(tone);
  });
});

describe("list cells", () => {
  it("cuts a description after 50 characters", () => {
    const fifty = "x".repeat(50);
    expect(descriptionPreview(fifty)).toEqual({ shown: fifty, more: false });
    expect(descriptionPreview(`${fifty}y`)).toEqual({ shown: `${fifty}...`, more: true });
    expect(descriptionPreview(undefined)).toEqual({ shown: "", more: false });
  });

  it("leaves the budget column out at team-member level and keeps the others", () => {
    const ids = (member: boolean) => listColumns("client", member).map((c) => c.id);
    expect(ids(false)).toContain("budget");
    expect(ids(true)).toEqual(ids(false).filter((id) => id !== "budget"));
    expect(listColumns("proposals", false).find((c) => c.id === "actions")?.sort).toBeNull();
    expect(tableMinWidth(listColumns("internal", false))).toBe(56 + 160 + 150 + 84 + 120 + 52 + 66 + 88 + 150 + 8 * 16 + 32);
  });
});

describe("hover placement", () => {
  const cell = (top: number, left: number) => ({ top, bottom: top + 30, left, width: 100 });
  it.each([
    [cell(300, 500), { above: true, y: 292, centre: 550 }],
    [cell(200, 500), { above: false, y: 238, centre: 550 }],
    [cell(300, 0), { above: true, y: 292, centre: 128 }],
    [cell(300, 1380), { above: true, y: 292, centre: 1440 - 128 }],
  ])("a 240 px tip over %j", (box, place) => {
    expect(hoverTipPlace(box, 240, 1440, 260)).toEqual(place);
  });

  it("keeps the lead card 270 px clear of the right edge", () => {
    expect(leadCardPlace(cell(241, 1300), 1440)).toEqual({ above: true, y: 233, centre: 1170 });
    expect(leadCardPlace(cell(240, 100), 1440)).toEqual({ above: false, y: 278, centre: 150 });
  });
});
