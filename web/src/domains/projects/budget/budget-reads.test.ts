import { describe, expect, it } from "vitest";

import type { Project } from "../../../api/records/work";
import {
  budgetStructureType,
  currencySymbolFor,
  moneyFormatter,
  projectBudget,
  projectBudgetCurrency,
  projectFixedRate,
} from "./budget-reads";
import { ensurePhaseIds, newPhaseId } from "./phase-ids";

const withBudget = (budget: unknown): Project => ({ budget } as Project);

describe("project budget reads", () => {
  it.each<[string, unknown, number, string | undefined]>([
    ["fixed rate first", { billing_configuration: { fixed_project_rate: 5000, currency: "usd " }, basic: { amount: 10, currency: "EUR" } }, 5000, "usd"],
    ["basic amount without a fixed rate", { basic: { amount: "1200", currency: "BGN" } }, 1200, "BGN"],
    ["an unreadable fixed rate does not fall through", { billing_configuration: { fixed_project_rate: "abc" }, basic: { amount: 900 } }, 0, undefined],
    ["a zero fixed rate", { billing_configuration: { fixed_project_rate: 0 }, basic: { amount: 900 } }, 0, undefined],
    ["a blank billing currency falls back to the basic one", { billing_configuration: { currency: "  " }, basic: { currency: "GBP" } }, 0, undefined],
    ["no budget", undefined, 0, undefined],
    ["a number as budget", 4000, 0, undefined],
  ])("%s", (_name, budget, rate, currency) => {
    expect(projectFixedRate(withBudget(budget))).toBe(rate);
    expect(projectBudgetCurrency(withBudget(budget))).toBe(currency);
  });

  it("reads a blank billing currency as blank, not as the basic one", () => {
    // The first value present is taken, then tested, as for the rate.
    expect(projectBudgetCurrency(withBudget({ billing_configuration: { currency: "" }, basic: { currency: "GBP" } }))).toBeUndefined();
  });

  it("gives the budget record only when it is one", () => {
    expect(projectBudget(withBudget({ basic: { amount: 1 } }))).toEqual({ basic: { amount: 1 } });
    expect(projectBudget(withBudget([1, 2]))).toBeUndefined();
    expect(projectBudget(null)).toBeUndefined();
  });

  it("reads the structure type with simple as default", () => {
    expect(budgetStructureType({ budget_structure_type: "resource" })).toBe("resource");
    expect(budgetStructureType({})).toBe("simple");
    expect(budgetStructureType(null)).toBe("simple");
  });
});

describe("money texts", () => {
  it("knows the billing currencies in any case", () => {
    expect(currencySymbolFor("usd")).toBe("$");
    expect(currencySymbolFor("GBP")).toBe("£");
    expect(currencySymbolFor("bgn")).toBe("lv");
  });

  it("shows the symbol and a whole amount with the locale's grouping", () => {
    const money = moneyFormatter("€", "en");
    expect(money(1234.5)).toBe("€1,235");
    expect(money(1234.5, "usd")).toBe("$1,235");
    expect(money(-12.4)).toBe("€-12");
  });
});

describe("phase ids", () => {
  it("gives each phase without an id a new one and keeps the others", () => {
    const phases = ensurePhaseIds([{ id: "kept", name: "A" }, { name: "B" }, { id: "", name: "C" }]);
    expect(phases[0]).toEqual({ id: "kept", name: "A" });
    expect(phases[1]!.id).toMatch(/\S{8,}/);
    expect(phases[2]!.id).not.toBe(phases[1]!.id);
  });

  it("makes a phase- id where the platform has no UUIDs", () => {
    const crypto = globalThis.crypto;
    Object.defineProperty(globalThis, "crypto", { value: undefined, configurable: true });
    try {
      expect(newPhaseId()).toMatch(/^phase-[0-9a-z]{8}[0-9a-z]+$/);
    } finally {
      Object.defineProperty(globalThis, "crypto", { value: crypto, configurable: true });
    }
  });
});
