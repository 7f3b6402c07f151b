import type { TFunction } from "i18next";
import { describe, expect, it } from "vitest";

import { categoryLines, distributionSlices } from "../../people/team-figures/performance-figures";
import { orgFigures, orgPerformanceExport, shownHours } from "./org-performance";

const t = ((key: string) => key.replace("organization:", "")) as unknown as TFunction;
const H = 3600;

type Case = {
  name: string;
  replies: unknown[];
  employees?: { status?: unknown }[];
  productivity: number;
  total: number;
  average: number;
  active: number;
};

const people = [{}, { status: { is_active: true } }, { status: { is_active: false } }];

describe("the organization's key figures", () => {
  it.each<Case>([
    { name: "no teams", replies: [], productivity: 0, total: 0, average: 0, active: 2 },
    { name: "overtime counts as work", replies: [[{ productive: 2 * H, overtime: H }], { data: [{ idle: H }] }], productivity: 75, total: 4, average: 2, active: 2 },
    { name: "to the nearest whole percent", replies: [[{ productive: 2 * H, idle: H }]], productivity: 67, total: 3, average: 1.5, active: 2 },
    { name: "never above 100", replies: [[{ productive: H, overtime: H }]], productivity: 100, total: 2, average: 1, active: 2 },
    { name: "a failed or pending team adds nothing", replies: [undefined, [{ productive: H, idle: H }], "odd"], productivity: 50, total: 2, average: 1, active: 2 },
    { name: "missing, text or negative values count as none", replies: [[{ productive: "3600", idle: -5, break: null }]], productivity: 100, total: 1, average: 0.5, active: 2 },
    { name: "no active member divides by nothing", replies: [[{ productive: H }]], employees: [{ status: { is_active: false } }], productivity: 100, total: 1, average: 0, active: 0 },
  ])("$name", ({ replies, employees = people, productivity, total, average, active }) => {
    const ids = replies.map((_, i) => `t${i}`);
    const figures = orgFigures(ids, replies, employees);
    expect(figures.productivity).toBe(productivity);
    expect(figures.totals.total).toBeCloseTo(total, 9);
    expect(figures.averageHours).toBeCloseTo(average, 9);
    expect(figures.activeMembers).toBe(active);
  });
});

describe("hours shown in the charts", () => {
  it("floors each state to whole minutes, so 59.9999 minutes is 59", () => {
    const hours = shownHours(orgFigures(["t"], [[{ productive: 59.9999 * 60, idle: 1.5 * H }]], []));
    expect(hours.productive * 60).toBe(59);
    expect(hours.idle).toBe(1.5);
  });

  it("gives the doughnut no slice and the categories four at 0 % below a minute", () => {
    const hours = shownHours(orgFigures(["t"], [[{ productive: 30 }]], []));
    expect(distributionSlices(hours)).toEqual([]);
    expect(categoryLines(hours).map((l) => l.share)).toEqual([0, 0, 0, 0]);
  });

  it("gives each slice and category its share of what is shown", () => {
    const hours = shownHours(orgFigures(["t"], [[{ productive: 2 * H, idle: H, overtime: H / 2 }]], []));
    expect(distributionSlices(hours).map((s) => [s.state, s.share])).toEqual([
      ["productive", 57],
      ["idle", 29],
      ["overtime", 14],
    ]);
    expect(categoryLines(hours).map((l) => l.share)).toEqual([57, 29, 0, 14]);
  });
});

describe("the performance export", () => {
  it("writes the eight metrics in order with hours floored", () => {
    const figures = orgFigures(["t"], [[{ productive: 2 * H, overtime: H, idle: H, break: 59.9999 * 60 }]], [{}, {}]);
    const config = orgPerformanceExport(figures, t);
    expect(config.data).toEqual([
      { metric: "orgProductivity", value: "60%" },
      { metric: "totalHours", value: "4h 59m" },
      { metric: "chartProductive totalHours", value: "2h" },
      { metric: "chartIdle totalHours", value: "1h" },
      { metric: "chartBreak totalHours", value: "59m" },
      { metric: "chartOvertime totalHours", value: "1h" },
      { metric: "avgHoursPerMember", value: "2h 29m" },
      { metric: "activeMembers", value: "2" },
    ]);
    expect(config.sections).toEqual([
      { key: "org-metrics", label: "orgProductivity", columns: [{ key: "metric", header: "orgProductivity" }, { key: "value", header: "totalHours" }] },
    ]);
    expect([config.filename, config.pdfTitle]).toEqual(["org-performance", "orgProductivity"]);
  });
});
