import { describe, expect, it } from "vitest";

import type { Project } from "../../../api/records/work";
import {
  budgetCurrencyOf,
  budgetRecordOf,
  budgetTexts,
  effectiveBudgetType,
  effectiveHourlyRate,
  estimatedCostOf,
  namedPhasesOf,
  phasesOf,
  projectHours,
  resourceLinesOf,
} from "./budget-record";

const project = (budget: unknown, dates: Partial<Project> = {}): Project => ({ _id: "p1", budget, ...dates }) as Project;
const WEEK = { start_date: "2024-03-04", end_date: "2024-03-08" }; // Monday to Friday

describe("budget record readers", () => {
  it.each<[string, unknown, string]>([
    ["absent", undefined, "simple"],
    ["empty", "", "simple"],
    ["unknown", "fancy", "simple"],
    ["resource", "resource", "resource"],
    ["detailed", "detailed", "detailed"],
  ])("budget type %s", (_name, type, expected) => {
    expect(effectiveBudgetType({ budget_structure_type: type as string })).toBe(expected);
  });

  it.each<[string, unknown]>([
    ["absent", undefined],
    ["a number", 4000],
    ["a list", [{ overall: { estimated_cost: 5 } }]],
  ])("a budget that is %s reads as no record", (_name, budget) => {
    const read = budgetRecordOf(project(budget));
    expect(read).toEqual({});
    expect(estimatedCostOf(read)).toBe(0);
    expect(resourceLinesOf(read, "EUR")).toEqual([]);
    expect(phasesOf(read, "EUR")).toEqual([]);
  });

  it("fills resource line defaults and reads an older role name", () => {
    const budget = {
      by_resource: [
        { role_name: "Designer", rate: 50, estimated_hours: 10, actual_hours: 2 },
        { role: "Dev", role_name: "Old", quantity: 3, rate: "80", estimated_hours: 90, estimated_cost: 7000, actual_cost: 10, currency: "USD" },
        "junk",
      ],
    };
    expect(resourceLinesOf(budget, "GBP")).toEqual([
      { role: "Designer", quantity: 1, rate: 50, currency: "GBP", estimated_hours: 10, estimated_cost: 500, actual_hours: 2, actual_cost: 100 },
      { role: "Dev", quantity: 3, rate: 80, currency: "USD", estimated_hours: 90, estimated_cost: 7000, actual_hours: 0, actual_cost: 10 },
    ]);
  });

  it("reads phases with their defaults and keeps only named ones with an id for invoices", () => {
    const budget = {
      by_phase: [
        { id: "a", phase_name: "Discovery", estimated_cost: 1000 },
        { phase_name: "No id", budget_type: "resource", resources: [{ role: "Dev", rate: 10, hours: 4 }] },
        { id: 7, phase_name: "Numeric id" },
        { id: "b", phase_name: "  " },
      ],
    };
    const phases = phasesOf(budget, "BGN");
    expect(phases[0]).toEqual({ id: "a", phase_name: "Discovery", start_date: "", end_date: "", budget_type: "fixed", estimated_cost: 1000, actual_cost: 0, currency: "BGN" });
    expect(phases[1]?.resources).toEqual([{ role: "Dev", rate: 10, hours: 4, quantity: 1, currency: "BGN" }]);
    expect(phases[2]?.id).toBe("");
    expect(namedPhasesOf(budget, "BGN").map((p) => p.id)).toEqual(["a"]);
  });

  it.each<[string, unknown, string | undefined, string]>([
    ["its own", { overall: { currency: " USD " } }, "GBP", "USD"],
    ["the live one", { overall: {} }, "GBP", "GBP"],
    ["euro at last", undefined, undefined, "EUR"],
  ])("budget currency: %s", (_name, budget, live, expected) => {
    expect(budgetCurrencyOf(budget, live)).toBe(expected);
  });

  it.each<[string, Partial<Project>, unknown, { hours: number; auto: boolean; rate: number }]>([
    ["manual rate wins", WEEK, { overall: { estimated_cost: 4000 }, billing: { hourly_rate: 75 } }, { hours: 40, auto: true, rate: 75 }],
    ["derived from default hours", WEEK, { overall: { estimated_cost: 4000 } }, { hours: 40, auto: true, rate: 100 }],
    ["stored hours above the cap", WEEK, { overall: { estimated_cost: 1200, estimated_hours: 200 } }, { hours: 120, auto: false, rate: 10 }],
    ["no dates, no hours", {}, { overall: { estimated_cost: 1200 } }, { hours: 0, auto: false, rate: 0 }],
    ["no cost", WEEK, { overall: { estimated_hours: 20 } }, { hours: 20, auto: false, rate: 0 }],
  ])("effective hours and rate: %s", (_name, dates, budget, expected) => {
    const p = project(budget, dates);
    const hours = projectHours(p);
    expect({ hours: hours.effectiveHours, auto: hours.isDefaulted, rate: effectiveHourlyRate(p) }).toEqual(expected);
  });

  it.each<[string, string, number, string | undefined, string, string]>([
    ["en euro", "en", 1234567.6, undefined, "€1,234,568", "€1,234,567.60/h"],
    ["en line currency", "en", 80, "usd", "$80", "$80.00/h"],
    ["bg lev", "bg", 12500, "BGN", "lv12 500", "lv12 500,00/h"],
  ])("texts: %s", (_name, locale, amount, code, money, rate) => {
    const texts = budgetTexts("EUR", locale);
    expect(texts.money(amount, code).replace(/\s/g, " ")).toBe(money);
    expect(texts.rate(amount, code).replace(/\s/g, " ")).toBe(rate);
  });
});
