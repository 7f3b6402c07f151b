import { describe, expect, it } from "vitest";

import { tierBadgeLook } from "../tier-badge/tier-badge";
import { emptyActivityCounts } from "./activity-counts";
import { buildTierConfigs } from "./client-configs";
import { incidentFacts, initialsOf, marginText, tierFacts } from "./client-row-facts";

const tier = (fields: Record<string, unknown>) => buildTierConfigs([{ _id: "t", name: "Gold", ...fields }])[0]!;

describe("tier facts", () => {
  it.each([
    ["nothing stored: office hours, no priorities, nothing included", {}, { support24x7: false, supportStart: "09:00", supportEnd: "17:00", priorities: null, incidentsIncluded: 0 }],
    ["the older 24x7 and hours names", { sla_configuration: { is_24x7_support: true, support_hours_start: "07:00", support_hours_end: "19:00" } }, { support24x7: true, supportStart: "07:00", supportEnd: "19:00" }],
    ["the newer names win", { sla_configuration: { support_24x7: false, is_24x7_support: true, support_start: "08:00", support_hours_start: "07:00" } }, { support24x7: false, supportStart: "08:00" }],
    ["included incidents, newer name first", { billing_configuration: { incidents_included_monthly: 0, incidents_included_per_month: 5 } }, { incidentsIncluded: 0 }],
    ["included incidents, older name", { billing_configuration: { incidents_included_per_month: 5 } }, { incidentsIncluded: 5 }],
  ])("%s", (_name, fields, expected) => {
    expect(tierFacts(tier(fields))).toMatchObject(expected);
  });

  it("lists the first four priorities when p1 is there, minutes before hours", () => {
    const priorities = { P1: { response_minutes: 15, response_hours: 9, resolution_hours: 4 }, p2: { response_hours: 2 }, p3: {}, p4: { resolution_minutes: 30 }, p5: { response_minutes: 1 } };
    expect(tierFacts(tier({ sla_configuration: { priorities } })).priorities).toEqual([
      { key: "P1", response: { minutes: 15 }, resolution: { hours: 4 } },
      { key: "P2", response: { hours: 2 }, resolution: null },
      { key: "P3", response: null, resolution: null },
      { key: "P4", response: null, resolution: { minutes: 30 } },
    ]);
    expect(tierFacts(tier({ sla_configuration: { priorities: { p2: { response_minutes: 5 } } } })).priorities).toBeNull();
  });
});

describe("incident figure", () => {
  const counts = (incOpen: number, incMonthTotal: number) => ({ ...emptyActivityCounts(), incOpen, incMonthTotal });
  it.each([
    ["4 this month over 3 included", counts(2, 4), 3, { figure: "2/3", tone: "over", overLimit: true, remaining: 0 }],
    ["3 this month at 3 included is not over", counts(1, 3), 3, { figure: "1/3", tone: "open", overLimit: false, remaining: 0 }],
    ["none included: no slash and no remaining", counts(2, 9), 0, { figure: "2", tone: "open", overLimit: false, remaining: null }],
    ["nothing open", counts(0, 0), 3, { figure: "0/3", tone: "muted", overLimit: false, remaining: 3 }],
  ])("%s", (_name, c, included, expected) => {
    expect(incidentFacts(c, included)).toEqual(expected);
  });
});

describe("row texts", () => {
  it.each([
    [0, 0, "0.0%"],
    [200, 50, "25.0%"],
    [300, -100, "-33.3%"],
    [-50, -50, "0.0%"],
  ])("revenue %d and profit %d give a margin of %s", (total_revenue, gross_profit, expected) => {
    expect(marginText({ total_revenue, gross_profit })).toBe(expected);
  });

  it.each([
    ["Elena", "E"],
    ["georgi ivanov", "GI"],
    ["Ana Maria  Petrova", "AM"],
    ["", ""],
  ])("initials of %j are %j", (name, expected) => {
    expect(initialsOf(name)).toBe(expected);
  });

  it.each([
    ["none", { label: null, color: "#6B7280" }],
    ["", { label: null, color: "#6B7280" }],
    ["unknown", { label: null, color: "#6B7280" }],
    ["gold", { label: "Gold", color: "#42A5F5" }],
    ["bronze", { label: "bronze", color: "#888888" }],
  ])("tier badge for %j", (key, expected) => {
    expect(tierBadgeLook(key, [tier({})])).toEqual(expected);
  });
});
