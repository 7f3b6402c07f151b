// A payroll component as its dialog edits it: the amounts are held as the
// text of their fields and turn back into numbers on saving. An amount
// cleared from a stored value is sent as null so the service clears it;
// the lower bound of the base included.
import { decimalOr, decimalOrNull, flagOr, numberText, textOr } from "../../company/draft-numbers/draft-numbers";

export const COMPONENT_TYPES = [
  { value: "deduction", labelKey: "deduction", label: "Deduction" },
  { value: "earning", labelKey: "earning", label: "Earning" },
  { value: "benefit", labelKey: "benefit", label: "Benefit" },
] as const;
export const COMPONENT_PAYERS = [
  { value: "employee", labelKey: "employee", label: "Employee" },
  { value: "employer", labelKey: "employer", label: "Employer" },
  { value: "both", labelKey: "both", label: "Both" },
] as const;
export const COMPONENT_CALCULATIONS = [
  { value: "percentage", labelKey: "percentage", label: "Percentage" },
  { value: "fixed", labelKey: "fixedAmount", label: "Fixed Amount" },
  { value: "tiered", labelKey: "tiered", label: "Tiered" },
] as const;

export const COMPONENT_AMOUNTS = ["employee_rate", "employer_rate", "fixed_amount", "min_base", "max_base"] as const;
type AmountField = (typeof COMPONENT_AMOUNTS)[number];

export type PayrollComponentRecord = { id?: string } & Record<string, unknown>;

export type PayrollComponentDraft = Record<AmountField, string> & {
  name: string;
  code: string;
  type: string;
  payer: string;
  calculation_type: string;
  base: string;
  calculation_order: string;
  is_pre_tax: boolean;
  is_active: boolean;
  is_mandatory: boolean;
  description: string;
};

export function payrollComponentDraft(record?: PayrollComponentRecord | null): PayrollComponentDraft {
  const r = record ?? {};
  const amounts = Object.fromEntries(COMPONENT_AMOUNTS.map((f) => [f, numberText(r[f])])) as Record<AmountField, string>;
  return {
    ...amounts,
    name: textOr(r.name),
    code: textOr(r.code),
    type: textOr(r.type) || "deduction",
    payer: textOr(r.payer) || "employee",
    calculation_type: textOr(r.calculation_type) || "percentage",
    base: textOr(r.base) || "gross",
    calculation_order: numberText(r.calculation_order) || "0",
    is_pre_tax: flagOr(r.is_pre_tax, true),
    is_active: flagOr(r.is_active, true),
    is_mandatory: flagOr(r.is_mandatory, false),
    description: textOr(r.description),
  };
}

export function payrollComponentBody(draft: PayrollComponentDraft): Record<string, unknown> {
  const amounts = Object.fromEntries(COMPONENT_AMOUNTS.map((f) => [f, decimalOrNull(draft[f])]));
  return {
    name: draft.name.trim(),
    code: draft.code.trim(),
    type: draft.type,
    payer: draft.payer,
    calculation_type: draft.calculation_type,
    base: draft.base,
    ...amounts,
    calculation_order: decimalOr(draft.calculation_order, 0),
    is_pre_tax: draft.is_pre_tax,
    is_active: draft.is_active,
    is_mandatory: draft.is_mandatory,
    description: draft.description,
  };
}

export type PayrollComponentProblem = "nameRequired" | "amountUnreadable";

export function payrollComponentProblem(draft: PayrollComponentDraft): PayrollComponentProblem | null {
  if (draft.name.trim() === "") return "nameRequired";
  const unreadable = COMPONENT_AMOUNTS.some((f) => draft[f].trim() !== "" && decimalOrNull(draft[f]) === null);
  return unreadable ? "amountUnreadable" : null;
}

// "deduction" → "Deduction", "jury duty" → "Jury Duty"; "—" for none.
export function titleWords(value: unknown): string {
  const text = textOr(value).trim();
  if (text === "") return "—";
  return text.replace(/(^|[\s_])([a-z])/g, (_m, gap: string, letter: string) => `${gap}${letter.toUpperCase()}`);
}
