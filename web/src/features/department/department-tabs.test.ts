import { describe, expect, it } from "vitest";

import { addressForView, offeredViews, shownView } from "./department-tabs";

describe("the department page's views in the address", () => {
  it.each([
    [true, null, "performance"],
    [true, "teams", "teams"],
    [true, "projects", "projects"],
    [false, "projects", "performance"],
    [false, "teams", "teams"],
    [true, "whatever", "performance"],
  ])("a viewer at team-leader level or above: %s, tab %j shows %s", (leader, tab, view) => {
    expect(shownView(tab, offeredViews(leader))).toBe(view);
  });

  it("offers the assignments to team leaders and above only", () => {
    expect(offeredViews(false)).toEqual(["performance", "teams"]);
    expect(offeredViews(true)).toEqual(["performance", "teams", "projects"]);
  });

  it.each([
    ["tab=teams&team=t1", "performance", "tab=performance"],
    ["tab=teams&team=t1", "teams", "tab=teams&team=t1"],
    ["team=t1&x=1", "projects", "x=1&tab=projects"],
    ["", "teams", "tab=teams"],
  ])("from ?%s choosing %s leaves ?%s", (from, view, to) => {
    expect(addressForView(new URLSearchParams(from), view as "performance").toString()).toBe(to);
  });
});
