import { describe, expect, it } from "vitest";

import {
  budgetWithPhase,
  emptyPhaseForm,
  overlappingPhases,
  phaseDateErrors,
  phaseEntry,
  phaseTotal,
  plannedPhases,
  readQuantity,
  type PhaseForm,
} from "./phase-budget";

const PLANNED = [
  { phase_name: "Discovery", start_date: "2026-03-01", end_date: "2026-03-09" },
  { phase_name: "Build", start_date: "2026-03-15T00:00:00.000Z", end_date: "2026-04-01" },
  { phase_name: "Open end", start_date: "2026-05-01" },
];

describe("phase overlap", () => {
  it.each<[string, string, string, string[]]>([
    ["10 to 20 March beside a phase from 15 March", "2026-03-10", "2026-03-20", ["Build"]],
    ["no dates at all", "", "", []],
    ["a start only, running on", "2026-03-20", "", ["Build", "Open end"]],
    ["an end only, reaching back", "", "2026-03-05", ["Discovery"]],
    ["touching a phase's last day", "2026-03-09", "2026-03-12", ["Discovery"]],
    ["the gap between two phases", "2026-03-10", "2026-03-14", []],
    ["after a phase without an end", "2026-06-01", "2026-06-30", ["Open end"]],
  ])("%s", (_case, start, end, names) => {
    expect(overlappingPhases(PLANNED, start, end).map((p) => p.phase_name)).toEqual(names);
  });
});

describe("phase date checks", () => {
  it.each<[string, string, string, string, ReturnType<typeof phaseDateErrors>]>([
    ["2026-03-10", "2026-03-20", "2026-03-01", "2026-06-30", { beforeProject: false, afterProject: false, reversed: false }],
    ["2026-02-27", "2026-07-01", "2026-03-01", "2026-06-30", { beforeProject: true, afterProject: true, reversed: false }],
    ["2026-03-20", "2026-03-10", "", "", { beforeProject: false, afterProject: false, reversed: true }],
    // A check needs both of its dates.
    ["2026-01-01", "", "", "2025-01-01", { beforeProject: false, afterProject: false, reversed: false }],
  ])("start %s, end %s in %s … %s", (start, end, projectStart, projectEnd, errors) => {
    expect(phaseDateErrors(start, end, projectStart, projectEnd)).toEqual(errors);
  });
});

const form = (change: Partial<PhaseForm>): PhaseForm => ({ ...emptyPhaseForm(), name: " Design ", ...change });

describe("the phase total and its entry", () => {
  it("counts every resource row but keeps only the named ones", () => {
    const resource = form({
      budgetType: "resource",
      resources: [
        { role: "Designer", rate: "50", hours: "10", quantity: "2" },
        { role: "  ", rate: "40", hours: "5", quantity: "" },
      ],
    });
    expect(phaseTotal(resource)).toBe(1200);
    expect(phaseEntry(resource, "EUR")).toEqual({
      phase_name: "Design",
      start_date: "",
      end_date: "",
      estimated_cost: 1200,
      actual_cost: 0,
      currency: "EUR",
      budget_type: "resource",
      resources: [{ role: "Designer", rate: 50, hours: 10, quantity: 2, currency: "EUR" }],
    });
  });

  it.each<[string, Partial<PhaseForm>, number]>([
    ["a fixed cost", { fixedCost: "2500.5" }, 2500.5],
    ["a fixed cost that is not a number", { fixedCost: "abc" }, 0],
    ["resource figures that are not numbers", { budgetType: "resource", resources: [{ role: "Dev", rate: "x", hours: "4", quantity: "1" }] }, 0],
    ["a quantity of 0 or a fraction", { budgetType: "resource", resources: [{ role: "Dev", rate: "10", hours: "4", quantity: "0" }, { role: "QA", rate: "10", hours: "1", quantity: "1.5" }] }, 50],
  ])("reads %s", (_case, change, total) => {
    expect(phaseTotal(form(change))).toBe(total);
  });

  it.each<[string, number]>([["3", 3], ["", 1], ["0", 1], ["-2", 1], ["2.5", 1], ["x", 1]])("reads the quantity %j as %d", (text, quantity) => {
    expect(readQuantity(text)).toBe(quantity);
  });

  it("keeps a fixed phase without resources", () => {
    expect(phaseEntry(form({ fixedCost: "900", start: "2026-03-01", end: "2026-03-31" }), "BGN")).toEqual({
      phase_name: "Design",
      start_date: "2026-03-01",
      end_date: "2026-03-31",
      estimated_cost: 900,
      actual_cost: 0,
      currency: "BGN",
      budget_type: "fixed",
    });
  });
});

describe("the budget with the new phase", () => {
  const entry = phaseEntry(form({ fixedCost: "1000" }), "EUR");

  it.each<[string, unknown, unknown]>([
    [
      "a budget with phases, terms and other parts",
      {
        by_phase: [PLANNED[0]],
        overall: { estimated_cost: 5000, estimated_hours: 60, currency: "EUR" },
        contract_terms: { contract_value: 5000, payment_terms: "30 days" },
        billing: { hourly_rate: 80 },
      },
      {
        by_phase: [PLANNED[0], entry],
        overall: { estimated_cost: 6000, estimated_hours: 60, currency: "EUR" },
        contract_terms: { contract_value: 6000, payment_terms: "30 days" },
        billing: { hourly_rate: 80 },
      },
    ],
    ["no budget at all", undefined, { by_phase: [entry], overall: { estimated_cost: 1000 }, contract_terms: { contract_value: 1000 } }],
    ["an estimate kept as text", { overall: { estimated_cost: "250" } }, { by_phase: [entry], overall: { estimated_cost: 1250 }, contract_terms: { contract_value: 1250 } }],
  ])("from %s", (_case, budget, expected) => {
    expect(budgetWithPhase(budget, entry)).toEqual(expected);
  });

  it("reads the planned phases only from a budget record", () => {
    expect(plannedPhases({ by_phase: [PLANNED[0], null, "x"] })).toEqual([PLANNED[0]]);
    expect(plannedPhases(12)).toEqual([]);
  });
});
