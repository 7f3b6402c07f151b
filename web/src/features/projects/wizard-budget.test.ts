import { describe, expect, it } from "vitest";

import {
  billingFrequencyOptions,
  billingTextKeys,
  budgetConfigErrors,
  emptyPhase,
  emptyResourceRow,
  inputNumber,
  latestDate,
  earliestDate,
  phaseCost,
  removePhase,
  removeResourceRow,
  settleBilling,
  updateResourceRow,
  wizardBudgetTotal,
  type BillingFrequency,
  type BudgetType,
  type ResourceRow,
  type WizardBudgetState,
  type WizardPhase,
} from "./wizard-budget";
import { budgetRequestFields, budgetTypeChoice, estimatedBudgetHours } from "./wizard-budget-request";

const ids = () => {
  let n = 0;
  return () => `id-${++n}`;
};

const row = (fields: Partial<ResourceRow>): ResourceRow => ({ ...emptyResourceRow(ids()), ...fields });
const phase = (fields: Partial<WizardPhase>): WizardPhase => ({ ...emptyPhase(ids()), ...fields });

const base: WizardBudgetState = {
  project_type: "client",
  start_date: "2025-01-01",
  end_date: "2025-01-31",
  currency: "USD",
  payment_terms_days: 45,
  default_hourly_rate: 80,
  tax_rate: 20,
  rates_by_role: [],
  budget_type: null,
  simple_total: 0,
  resources: [emptyResourceRow(ids())],
  phases: [emptyPhase(ids())],
  billing_frequency: "on_completion",
  auto_generate_invoices: true,
};

describe("inputNumber", () => {
  it.each<[unknown, number]>([
    ["12.5", 12.5],
    ["", 0],
    ["  ", 0],
    ["abc", 0],
    ["1e3", 1000],
    [7, 7],
    [Number.NaN, 0],
    [Number.POSITIVE_INFINITY, 0],
    [undefined, 0],
    [null, 0],
  ])("%j reads as %d", (typed, value) => {
    expect(inputNumber(typed)).toBe(value);
  });
});

describe("costs and the budget total", () => {
  const developer = row({ role_name: "Developer", rate: 100, hours: 10, quantity: 2 });
  const unnamed = row({ rate: 50, hours: 10, quantity: 2 });

  it.each<[string, Partial<WizardBudgetState>, number]>([
    ["no budget type", { budget_type: null, simple_total: 900 }, 0],
    ["a fixed budget", { budget_type: "simple", simple_total: 12_000 }, 12_000],
    ["rows with and without a role name", { budget_type: "resource", resources: [developer, unnamed] }, 3000],
    [
      "phases named or not, each by its own type",
      {
        budget_type: "phased",
        phases: [
          phase({ name: "Build", resources: [developer] }),
          phase({ budget_type: "fixed", fixed_cost: 500, resources: [developer] }),
        ],
      },
      2500,
    ],
    ["the other type's values do not count", { budget_type: "simple", simple_total: 10, resources: [developer] }, 10],
  ])("%s", (_name, fields, total) => {
    expect(wizardBudgetTotal({ ...base, ...fields })).toBe(total);
  });

  it("a phase switched to fixed keeps its rows but counts its fixed cost", () => {
    const switched = phase({ budget_type: "fixed", fixed_cost: 0, resources: [developer] });
    expect(phaseCost(switched)).toBe(0);
    expect(phaseCost({ ...switched, budget_type: "resource" })).toBe(2000);
  });
});

describe("latestDate and earliestDate", () => {
  it.each<[Array<string | undefined>, string | undefined, string | undefined]>([
    [["2025-01-05", "", "2025-02-01", undefined], "2025-02-01", "2025-01-05"],
    [["", undefined], undefined, undefined],
    [[], undefined, undefined],
    [["2024-12-31"], "2024-12-31", "2024-12-31"],
  ])("%j", (dates, latest, earliest) => {
    expect(latestDate(...dates)).toBe(latest);
    expect(earliestDate(...dates)).toBe(earliest);
  });
});

describe("editing resource rows", () => {
  const rates = [
    { role: "designer", hourly_rate: 65 },
    { role: "Developer", hourly_rate: 90 },
  ];
  const limits = { soft: 16, hard: 96 };
  const one = [row({ id: "a", rate: 40 })];

  it.each<[string, Parameters<typeof updateResourceRow>[2], unknown, Partial<ResourceRow>]>([
    ["a role of the client in another case brings its rate", "role_name", "Designer", { role_name: "Designer", rate: 65 }],
    ["an unknown role keeps the rate", "role_name", "Tester", { role_name: "Tester", rate: 40 }],
    ["hours above the hard limit are lowered to it", "hours", "120", { hours: 96 }],
    ["hours above the soft limit stand", "hours", "20", { hours: 20 }],
    ["text that is no number is 0", "rate", "12,5", { rate: 0 }],
    ["a cleared field is 0", "quantity", "", { quantity: 0 }],
    ["a negative rate is 0", "rate", "-20", { rate: 0 }],
  ])("%s", (_name, field, value, expected) => {
    expect(updateResourceRow(one, 0, field, value, rates, limits)).toEqual([{ ...one[0], ...expected }]);
  });

  it("hours are free without limits", () => {
    expect(updateResourceRow(one, 0, "hours", "500", rates, null)[0]?.hours).toBe(500);
  });

  it("touches only the row edited", () => {
    const two = [row({ id: "a" }), row({ id: "b" })];
    const next = updateResourceRow(two, 1, "rate", "10", rates, null);
    expect(next[0]).toBe(two[0]);
    expect(next[1]?.rate).toBe(10);
  });

  it("keeps the last row and the last phase", () => {
    expect(removeResourceRow([row({ id: "a" })], 0).map((r) => r.id)).toEqual(["a"]);
    expect(removeResourceRow([row({ id: "a" }), row({ id: "b" })], 0).map((r) => r.id)).toEqual(["b"]);
    expect(removePhase([phase({ id: "p" })], 0).map((p) => p.id)).toEqual(["p"]);
    expect(removePhase([phase({ id: "p" }), phase({ id: "q" })], 1).map((p) => p.id)).toEqual(["p"]);
  });
});

describe("billing choices", () => {
  it.each<[BudgetType, BillingFrequency]>([
    ["simple", "milestone"],
    ["resource", "tm_actuals"],
    ["phased", "per_phase"],
  ])("%s offers %s, then on completion", (type, first) => {
    expect(billingFrequencyOptions(type)).toEqual([first, "on_completion"]);
  });

  it.each<[string, BudgetType, BillingFrequency, boolean, ReturnType<typeof settleBilling>]>([
    ["another type's frequency falls back", "phased", "tm_actuals", false, { billing_frequency: "on_completion", auto_generate_invoices: false }],
    ["a per-item frequency switches auto-invoicing off", "resource", "tm_actuals", true, { billing_frequency: "tm_actuals", auto_generate_invoices: false }],
    ["on completion keeps the switch on", "simple", "on_completion", true, { billing_frequency: "on_completion", auto_generate_invoices: true }],
    ["on completion keeps the switch off", "simple", "on_completion", false, { billing_frequency: "on_completion", auto_generate_invoices: false }],
    ["a fallback from another type keeps the switch", "simple", "per_phase", true, { billing_frequency: "on_completion", auto_generate_invoices: true }],
  ])("%s", (_name, type, frequency, auto, settled) => {
    expect(settleBilling(type, frequency, auto)).toEqual(settled);
  });

  it.each<[BudgetType, BillingFrequency, boolean, string, string]>([
    ["simple", "milestone", false, "billingFreqMilestoneHint", "autoInvoicePerMilestoneHint"],
    ["resource", "tm_actuals", false, "billingFreqTMActualsHint", "autoInvoiceTMHint"],
    ["phased", "per_phase", false, "billingFreqPerPhaseHint", "autoInvoicePerPhaseHint"],
    ["simple", "on_completion", true, "billingFreqOnCompletionHint", "wizardAutoInvoiceOnCompletionSimpleDesc"],
    ["resource", "on_completion", true, "billingFreqOnCompletionResourceHint", "wizardAutoInvoiceOnCompletionResourceDesc"],
    ["phased", "on_completion", true, "billingFreqOnCompletionHint", "wizardAutoInvoiceOnCompletionPhasedDesc"],
    ["phased", "on_completion", false, "billingFreqOnCompletionHint", "wizardAutoInvoiceDisabledDesc"],
  ])("%s with %s (auto %s)", (type, frequency, auto, hint, line) => {
    expect(billingTextKeys(type, frequency, auto)).toEqual({ frequencyHint: hint, autoInvoiceLine: line });
  });
});

describe("budgetConfigErrors", () => {
  const complete = row({ role_name: "Developer", rate: 50, hours: 10 });
  it.each<[string, Partial<WizardBudgetState>, ReturnType<typeof budgetConfigErrors>]>([
    ["a fixed budget of 0", { budget_type: "simple", simple_total: 0 }, { simple_total: "wizardBudgetMustBeGreaterThan0" }],
    ["a negative fixed budget", { budget_type: "simple", simple_total: -5 }, { simple_total: "wizardBudgetMustBeGreaterThan0" }],
    ["a fixed budget above 0", { budget_type: "simple", simple_total: 0.5 }, {}],
    ["rows that each lack something", {
      budget_type: "resource",
      resources: [row({ rate: 50, hours: 10 }), row({ role_name: "Dev", hours: 10 }), row({ role_name: "Dev", rate: 50 })],
    }, { resources: "wizardResourceRequired" }],
    ["one complete row among others", { budget_type: "resource", resources: [row({}), complete] }, {}],
    ["phases without a name", { budget_type: "phased", phases: [phase({ name: " " }), phase({})] }, { phases: "wizardPhaseRequired" }],
    ["one named phase", { budget_type: "phased", phases: [phase({}), phase({ name: "Build" })] }, {}],
  ])("%s", (_name, fields, errors) => {
    expect(budgetConfigErrors({ ...base, ...fields })).toEqual(errors);
  });
});

describe("estimated hours", () => {
  it("counts every row of a resource budget, named or not", () => {
    const rows = [row({ role_name: "Dev", hours: 10, quantity: 2 }), row({ hours: 5, quantity: 3 })];
    expect(estimatedBudgetHours({ ...base, budget_type: "resource", resources: rows })).toBe(35);
  });

  it("counts only the resource phases of a phased budget", () => {
    const phases = [
      phase({ name: "Build", resources: [row({ role_name: "Dev", hours: 10, quantity: 2 })] }),
      phase({ name: "Handover", budget_type: "fixed", fixed_cost: 800, resources: [row({ role_name: "Dev", hours: 40 })] }),
    ];
    expect(estimatedBudgetHours({ ...base, budget_type: "phased", phases })).toBe(20);
  });
});

describe("budgetRequestFields", () => {
  const phaseIds = () => ids();

  it("sends nothing for an internal project or without a budget type", () => {
    expect(budgetRequestFields({ ...base, project_type: "internal", budget_type: "simple", simple_total: 10 }, phaseIds())).toBeNull();
    expect(budgetRequestFields({ ...base, budget_type: null }, phaseIds())).toBeNull();
  });

  it("builds a fixed budget", () => {
    const fields = budgetRequestFields({ ...base, budget_type: "simple", simple_total: 12_000 }, phaseIds());
    expect(fields).toEqual({
      budget: 12_000,
      budget_structure_type: "simple",
      currency: "USD",
      budget_structure: {
        overall: { estimated_hours: 184, estimated_cost: 12_000, actual_hours: 0, actual_cost: 0, currency: "USD" },
        by_resource: [],
        by_phase: [],
        billing: {
          billing_type: "fixed_price",
          hourly_rate: 80,
          currency: "USD",
          tax_rate: 20,
          discount_percentage: 0,
          payment_terms_days: 45,
          auto_invoice: true,
          invoice_frequency: "on_completion",
        },
        contract_terms: {
          contract_value: 12_000,
          currency: "USD",
          payment_terms: "Net 45 days",
          billing_frequency: "on_completion",
          retainer_amount: 0,
          penalty_clause: "",
        },
        expense_categories: [],
        profit_analysis: null,
      },
    });
  });

  it("sends the named rows of a resource budget, and counts the others", () => {
    const rows = [row({ role_name: "Developer", rate: 100, hours: 10, quantity: 2 }), row({ rate: 50, hours: 10, quantity: 2 })];
    const fields = budgetRequestFields(
      { ...base, budget_type: "resource", resources: rows, billing_frequency: "tm_actuals", auto_generate_invoices: true },
      phaseIds(),
    )!;
    expect(fields.budget).toBe(3000);
    expect(fields.budget_structure.overall).toMatchObject({ estimated_hours: 40, estimated_cost: 3000 });
    expect(fields.budget_structure.by_resource).toEqual([
      { role: "Developer", quantity: 2, rate: 100, currency: "USD", estimated_hours: 20, actual_hours: 0, estimated_cost: 2000, actual_cost: 0 },
    ]);
    expect(fields.budget_structure.billing).toMatchObject({
      billing_type: "time_and_materials",
      auto_invoice: false,
      invoice_frequency: "tm_actuals",
    });
    expect(fields.budget_structure.contract_terms.billing_frequency).toBe("tm_actuals");
  });

  it("sends the named phases of a phased budget with their named rows", () => {
    const phases = [
      phase({
        name: "Build ",
        start_date: "2025-01-01",
        end_date: "2025-01-15",
        resources: [row({ role_name: "Dev", rate: 100, hours: 10, quantity: 2 }), row({ role_name: "  ", rate: 10, hours: 1 })],
      }),
      phase({ name: "Handover", budget_type: "fixed", fixed_cost: 800, resources: [row({ role_name: "Dev", hours: 40 })] }),
      phase({ name: "", budget_type: "fixed", fixed_cost: 300 }),
    ];
    const fields = budgetRequestFields({ ...base, budget_type: "phased", phases }, phaseIds())!;
    expect(fields.budget).toBe(3110);
    expect(fields.budget_structure.overall.estimated_hours).toBe(21);
    expect(fields.budget_structure.by_phase).toEqual([
      {
        id: "id-1",
        phase_name: "Build ",
        start_date: "2025-01-01",
        end_date: "2025-01-15",
        estimated_cost: 2010,
        actual_cost: 0,
        currency: "USD",
        budget_type: "resource",
        resources: [{ role: "Dev", rate: 100, hours: 10, quantity: 2, currency: "USD" }],
      },
      {
        id: "id-2",
        phase_name: "Handover",
        start_date: "",
        end_date: "",
        estimated_cost: 800,
        actual_cost: 0,
        currency: "USD",
        budget_type: "fixed",
      },
    ]);
  });

  it.each<[BillingFrequency, boolean, boolean]>([
    ["milestone", true, false],
    ["tm_actuals", true, false],
    ["per_phase", true, false],
    ["on_completion", true, true],
    ["on_completion", false, false],
  ])("with %s and the switch %s sends auto_invoice %s", (frequency, auto, sent) => {
    const fields = budgetRequestFields(
      { ...base, budget_type: "simple", simple_total: 1, billing_frequency: frequency, auto_generate_invoices: auto },
      phaseIds(),
    )!;
    expect(fields.budget_structure.billing.auto_invoice).toBe(sent);
  });

  it("sends a proposal's untouched billing as it stands", () => {
    const fields = budgetRequestFields({ ...base, project_type: "proposal", budget_type: "phased", phases: [phase({ name: "A" })] }, phaseIds())!;
    expect(fields.budget_structure.billing).toMatchObject({ invoice_frequency: "on_completion", auto_invoice: true });
  });
});

describe("budgetTypeChoice", () => {
  it("discards the structure for another type and keeps it for the same", () => {
    expect(budgetTypeChoice("resource", "phased")).toEqual({
      budget_type: "phased",
      milestones: [],
      structureTasks: {},
      structurePopulated: false,
    });
    expect(budgetTypeChoice(null, "simple")).toMatchObject({ budget_type: "simple", structurePopulated: false });
    expect(budgetTypeChoice("simple", "simple")).toBeNull();
  });
});
