import { describe, expect, it } from "vitest";

import { payrollComponentBody, payrollComponentDraft, payrollComponentProblem, titleWords } from "./payroll-component-rules";

describe("the payroll component draft and body", () => {
  it("starts a new component as a pre-tax employee deduction on gross pay", () => {
    const body = payrollComponentBody({ ...payrollComponentDraft(null), name: "Pension" });
    expect(body).toEqual({
      name: "Pension", code: "", type: "deduction", payer: "employee", calculation_type: "percentage", base: "gross",
      employee_rate: null, employer_rate: null, fixed_amount: null, min_base: null, max_base: null,
      calculation_order: 0, is_pre_tax: true, is_active: true, is_mandatory: false, description: "",
    });
  });

  const stored = { name: "Social", employee_rate: 13.78, employer_rate: 18.92, min_base: 550, max_base: 3750, calculation_order: 3, base: "taxable" };
  const edits: Array<[string, Record<string, string>, Record<string, unknown>]> = [
    ["keeps stored amounts", {}, { employee_rate: 13.78, employer_rate: 18.92, min_base: 550, max_base: 3750, base: "taxable" }],
    ["sends null for an emptied employer rate", { employer_rate: "" }, { employer_rate: null }],
    ["sends null for an emptied lower bound", { min_base: "" }, { min_base: null }],
    ["keeps a decimal order", { calculation_order: "2.5" }, { calculation_order: 2.5 }],
    ["sends order 0 when emptied", { calculation_order: "" }, { calculation_order: 0 }],
    ["reads a comma decimal", { fixed_amount: "12,50" }, { fixed_amount: 12.5 }],
  ];
  it.each(edits)("%s", (_name, change, sent) => {
    expect(payrollComponentBody({ ...payrollComponentDraft(stored), ...change })).toMatchObject(sent);
  });

  it("shows absent amounts as empty fields", () => {
    expect(payrollComponentDraft({ employee_rate: null })).toMatchObject({ employee_rate: "", min_base: "", calculation_order: "0" });
  });

  it("checks the name and unreadable amounts", () => {
    const draft = { ...payrollComponentDraft(null), name: "Tax" };
    expect(payrollComponentProblem({ ...draft, name: "" })).toBe("nameRequired");
    expect(payrollComponentProblem({ ...draft, max_base: "lots" })).toBe("amountUnreadable");
    expect(payrollComponentProblem(draft)).toBeNull();
  });
});

describe("component words", () => {
  it.each([["deduction", "Deduction"], ["jury duty", "Jury Duty"], ["", "—"], [undefined, "—"]])("%j shows %s", (value, text) => {
    expect(titleWords(value)).toBe(text);
  });
});
