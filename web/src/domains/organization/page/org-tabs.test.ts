import { describe, expect, it } from "vitest";

import { addressForTab, fallbackTab, initialTab, visibleTabs, type OrganizationTab, type TabRights } from "./org-tabs";

describe("the tabs a user sees and where they land", () => {
  it.each<[string, TabRights, OrganizationTab[], OrganizationTab | null]>([
    ["an executive with the performance right", { executive: true, teamPerformance: true }, ["performance", "departments", "orgchart", "settings"], "performance"],
    ["a manager with the performance right", { executive: false, teamPerformance: true }, ["performance", "departments", "orgchart"], "performance"],
    ["an executive without it", { executive: true, teamPerformance: false }, ["departments", "orgchart", "settings"], "departments"],
    ["a team member", { executive: false, teamPerformance: false }, ["departments", "orgchart"], "departments"],
  ])("%s", (_who, rights, tabs, landing) => {
    const visible = visibleTabs(rights);
    expect(visible).toEqual(tabs);
    const first = initialTab(null);
    expect(fallbackTab(first, visible) ?? first).toBe(landing);
  });

  it.each<[string | null, OrganizationTab]>([
    [null, "performance"],
    ["orgchart", "orgchart"],
    ["settings", "settings"],
    ["chart", "performance"],
    ["", "performance"],
  ])("tab=%s opens %s", (tab, expected) => {
    expect(initialTab(tab)).toBe(expected);
  });

  it("sends a user below the executives away from settings to the first tab offered", () => {
    expect(fallbackTab("settings", visibleTabs({ executive: false, teamPerformance: false }))).toBe("departments");
    expect(fallbackTab("orgchart", visibleTabs({ executive: false, teamPerformance: false }))).toBeNull();
    expect(fallbackTab("performance", [])).toBeNull();
  });
});

describe("the address of a tab", () => {
  it.each<[string, OrganizationTab, string]>([
    ["tab=settings&sub=payroll&x=1", "orgchart", "tab=orgchart&x=1"],
    ["tab=orgchart&sub=payroll", "settings", "tab=settings&sub=payroll"],
    ["sub=general", "performance", "tab=performance"],
    ["", "departments", "tab=departments"],
  ])("from ?%s choosing %s gives ?%s", (from, tab, expected) => {
    expect(addressForTab(new URLSearchParams(from), tab).toString()).toBe(expected);
  });
});
