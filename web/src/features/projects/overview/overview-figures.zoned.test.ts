// Runs under several time zones (see scripts/test-zones.mjs).
import { describe, expect, it } from "vitest";

import {
  compactMoney,
  dayFigures,
  detailsChange,
  detailsDraftOf,
  percentOf,
  proposedBudgetAmount,
  scheduleProblem,
  toDateInputValue,
  weeklyHours,
  type DetailsProject,
} from "./overview-figures";
import type { Project } from "../../../api/records/work";

const at = (y: number, m: number, d: number, h = 0, min = 0) => new Date(y, m - 1, d, h, min);

describe("dayFigures", () => {
  it.each<[string, string | undefined, string | undefined, Date, [number, number, number, number]]>([
    ["midway", "2026-03-01", "2026-03-11", at(2026, 3, 6, 12), [10, 5, 4, 50]],
    ["the same start and end", "2026-03-01", "2026-03-01", at(2026, 3, 1, 9), [1, 0, 0, 0]],
    ["no dates", undefined, undefined, at(2026, 3, 1), [0, 0, 0, 0]],
    ["only a start", "2026-03-01", "", at(2026, 3, 5), [0, 0, 0, 0]],
    ["the day before the end", "2026-03-01", "2026-03-11", at(2026, 3, 10, 8), [10, 9, 0, 90]],
    ["after the end", "2026-03-01", "2026-03-11", at(2026, 4, 1), [10, 10, 0, 100]],
    ["before the start", "2026-03-01", "2026-03-11", at(2026, 2, 20), [10, 0, 19, 0]],
    ["an end before the start", "2026-03-11", "2026-03-01", at(2026, 3, 5), [1, 0, 0, 0]],
    ["across the spring clock change", "2026-03-25", "2026-04-04", at(2026, 3, 30, 12), [10, 5, 4, 50]],
  ])("%s", (_name, start, end, now, [total, elapsed, left, pct]) => {
    expect(dayFigures(start, end, now)).toEqual({ total, elapsed, left, elapsedPct: pct });
  });
});

describe("money and hours", () => {
  it.each<[number, string]>([
    [1_234_567, "€1.2M"],
    [1_000_000, "€1.0M"],
    [15_400, "€15K"],
    [999_499, "€999K"],
    [1_000, "€1K"],
    [999, "€999"],
    [12.6, "€13"],
    [0, "€0"],
  ])("writes %d compactly", (amount, text) => {
    expect(compactMoney("€", amount)).toBe(text);
  });

  it("gives no percent of a zero whole", () => {
    expect([percentOf(50, 0), percentOf(50, 200), percentOf(1, 3)]).toEqual([0, 25, 33]);
  });

  it.each<[string, unknown, number]>([
    ["the fixed project rate", { billing_configuration: { fixed_project_rate: 2500 }, basic: { amount: 10 } }, 2500],
    ["the basic amount", { basic: { amount: "1800" } }, 1800],
    ["a zero amount", { basic: { amount: 0 } }, 0],
    ["an amount that is no number", { billing_configuration: { fixed_project_rate: "abc" } }, 0],
    ["no budget", undefined, 0],
  ])("proposes %s", (_name, budget, amount) => {
    expect(proposedBudgetAmount({ budget: budget as Project["budget"] })).toBe(amount);
  });

  it("gives a member 40 hours a week at full allocation", () => {
    expect([weeklyHours(undefined), weeklyHours(50), weeklyHours(33), weeklyHours(null)]).toEqual([40, 20, 13, 40]);
  });
});

describe("the schedule and details edits", () => {
  it.each<[unknown, string]>([
    ["2026-03-05", "2026-03-05"],
    [new Date(2026, 2, 5, 15).toISOString(), "2026-03-05"],
    ["", ""],
    ["garbage", ""],
    [null, ""],
  ])("shows %s in a date picker as %s", (value, text) => {
    expect(toDateInputValue(value)).toBe(text);
  });

  it.each<[string, string, ReturnType<typeof scheduleProblem>]>([
    ["2026-03-05", "2026-03-04", "end_before_start"],
    ["2026-03-05", "2026-03-05", null],
    ["", "2026-03-04", null],
    ["2026-03-05", "", null],
  ])("checks %s to %s", (start, end, problem) => {
    expect(scheduleProblem(start, end)).toBe(problem);
  });

  const project: DetailsProject = { manager_id: "e1", budget_structure_type: "phased", project_type: "client", tags: ["web", "q3"] };
  it.each<[string, Partial<ReturnType<typeof detailsDraftOf>>, Record<string, unknown>, ReturnType<typeof detailsChange>["lead"]]>([
    ["nothing changed", {}, {}, { changed: false }],
    ["None as type", { budget_structure_type: "" }, {}, { changed: false }],
    ["a new type and category", { budget_structure_type: "simple", project_type: "internal" }, { budget_structure_type: "simple", project_type: "internal" }, { changed: false }],
    ["tags with spaces and empties", { tags: " web ,, q4 " }, { tags: ["web", "q4"] }, { changed: false }],
    ["the same tags differently spaced", { tags: "web,q3 " }, {}, { changed: false }],
    ["a new lead", { manager_id: "e2" }, {}, { changed: true, managerId: "e2" }],
    ["no lead", { manager_id: "" }, {}, { changed: true, managerId: null }],
  ])("sends only what changed: %s", (_name, edit, body, lead) => {
    expect(detailsChange(project, { ...detailsDraftOf(project), ...edit })).toEqual({ body, lead });
  });
});
