// The company details panel's drafts and what a save sends. A text field
// the user empties is sent as null when the record held a value, so it is
// cleared, and left out when there was nothing to clear. Working hours are
// numbers read from their fields; a day of no hours is refused, since every
// figure that divides by the working day would break. Pure.
import type { CompanySettings } from "../../../api/records/time";

export const DETAILS_FIELDS = [
  "company_name",
  "trading_name",
  "registration_number",
  "country",
  "tax_id_label",
  "tax_id",
  "address_line1",
  "address_line2",
  "city",
  "state",
  "postal_code",
  "phone",
  "email",
  "website",
] as const;

export const BANKING_TEXT_FIELDS = [
  "bank_name",
  "bank_account_name",
  "bank_account_number",
  "bank_iban",
  "bank_swift_bic",
  "bank_routing_number",
  "bank_branch",
  "default_currency",
  "default_tax_label",
  "invoice_prefix",
  "payment_terms_note",
  "late_payment_note",
  "invoice_footer_note",
] as const;

// Each working-hours field, its default and whether it holds whole numbers.
export const WORKING_HOURS_FIELDS = [
  { field: "standard_hours_per_day", fallback: 8, whole: false },
  { field: "standard_hours_per_week", fallback: 40, whole: false },
  { field: "break_required_after_hours", fallback: 6, whole: false },
  { field: "break_duration_minutes", fallback: 30, whole: true },
  { field: "min_rest_between_shifts_hours", fallback: 11, whole: false },
  { field: "max_consecutive_work_days", fallback: 6, whole: true },
] as const;

export type WorkingHoursField = (typeof WORKING_HOURS_FIELDS)[number]["field"];
export type TextDraft = Record<string, string>;
export type SettingsBody = Record<string, unknown>;

function textOf(value: unknown): string {
  if (typeof value === "string") return value;
  if (typeof value === "number" && Number.isFinite(value)) return String(value);
  return "";
}

function textDraft(record: CompanySettings | undefined, fields: readonly string[]): TextDraft {
  return Object.fromEntries(fields.map((field) => [field, textOf(record?.[field])]));
}

function textBody(draft: TextDraft, record: CompanySettings | undefined, fields: readonly string[]): SettingsBody {
  const body: SettingsBody = {};
  for (const field of fields) {
    const value = draft[field] ?? "";
    if (value.trim() !== "") body[field] = value;
    else if (textOf(record?.[field]).trim() !== "") body[field] = null;
  }
  return body;
}

export function detailsDraft(record: CompanySettings | undefined): TextDraft {
  return textDraft(record, DETAILS_FIELDS);
}

export function detailsBody(draft: TextDraft, record: CompanySettings | undefined): SettingsBody {
  return textBody(draft, record, DETAILS_FIELDS);
}

export type BankingDraft = TextDraft & { default_tax_rate: string };

export function bankingDraft(record: CompanySettings | undefined): BankingDraft {
  const rate = record?.default_tax_rate;
  return { ...textDraft(record, BANKING_TEXT_FIELDS), default_tax_rate: typeof rate === "number" && Number.isFinite(rate) ? String(rate) : "0" };
}

// The tax rate is always sent; a value that reads as no number is 0.
export function bankingBody(draft: BankingDraft, record: CompanySettings | undefined): SettingsBody {
  const rate = Number.parseFloat(draft.default_tax_rate);
  return { ...textBody(draft, record, BANKING_TEXT_FIELDS), default_tax_rate: Number.isFinite(rate) ? rate : 0 };
}

export type HoursDraft = Record<WorkingHoursField, string>;

export function hoursDraft(record: CompanySettings | undefined): HoursDraft {
  const draft = {} as HoursDraft;
  for (const { field, fallback } of WORKING_HOURS_FIELDS) {
    const value = record?.[field];
    draft[field] = String(typeof value === "number" && Number.isFinite(value) ? value : fallback);
  }
  return draft;
}

export type HoursResult = { ok: true; body: Record<WorkingHoursField, number> } | { ok: false; error: "hoursPerDayAboveZero" };

// Decimal fields are read as decimals, whole-number fields as integers; an
// unreadable field is 0.
export function hoursBody(draft: HoursDraft): HoursResult {
  const body = {} as Record<WorkingHoursField, number>;
  for (const { field, whole } of WORKING_HOURS_FIELDS) {
    const value = whole ? Number.parseInt(draft[field], 10) : Number.parseFloat(draft[field]);
    body[field] = Number.isFinite(value) ? value : 0;
  }
  if (!(body.standard_hours_per_day > 0)) return { ok: false, error: "hoursPerDayAboveZero" };
  return { ok: true, body };
}

// A stored value as the read-only rows show it: "—" only when absent.
export function shownValue(value: unknown): string {
  if (value === undefined || value === null) return "—";
  return textOf(value);
}

export function addressText(record: CompanySettings | undefined): string {
  const parts = [record?.address_line1, record?.address_line2].map(textOf).filter((part) => part !== "");
  return parts.length === 0 ? "—" : parts.join(", ");
}

export function taxRateText(record: CompanySettings | undefined, fallbackLabel: string): string {
  const rate = record?.default_tax_rate;
  if (typeof rate !== "number" || !Number.isFinite(rate)) return "—";
  const label = textOf(record?.default_tax_label) || fallbackLabel;
  return `${rate}% (${label})`;
}

export function workingHourValue(record: CompanySettings | undefined, field: WorkingHoursField): number {
  const value = record?.[field];
  if (typeof value === "number" && Number.isFinite(value)) return value;
  return WORKING_HOURS_FIELDS.find((entry) => entry.field === field)?.fallback ?? 0;
}
