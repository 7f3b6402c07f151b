// The Basics step's rules: the company currency, what choosing or clearing a
// client carries into the budget, which clients may be chosen, and the
// step's check. Pure.
import type { Client } from "../../../api/records/clients";
import { idText } from "../../../api/records/identity";
import type { WorkStatus } from "../../../api/records/work";
import { sortStatusesForDisplay } from "../../../ui/selects/status-order";
import type { RoleRate, WizardErrors, WizardState } from "./wizard-state";

export const FALLBACK_CURRENCY = "EUR";
export const DEFAULT_PAYMENT_TERMS_DAYS = 30;

// A record's id is its `id`, else its `_id`, as text.
export function wizardRecordId(record: { id?: unknown; _id?: unknown } | null | undefined): string {
  if (!record) return "";
  return idText(record.id) || idText(record._id);
}

// The settings come as a list, as `{ data: [...] }` or as `{ data: record }`.
export function companyCurrency(settings: unknown): string {
  let record: unknown = settings;
  if (Array.isArray(record)) record = record[0];
  else if (record && typeof record === "object" && "data" in record) {
    const data = (record as { data?: unknown }).data;
    record = Array.isArray(data) ? data[0] : data;
  } else record = undefined;
  const code = record && typeof record === "object" ? (record as { default_currency?: unknown }).default_currency : undefined;
  return typeof code === "string" && code.trim() !== "" ? code : FALLBACK_CURRENCY;
}

// Once the company currency is known, an untouched budget takes it on.
export function adoptsCompanyCurrency(state: Pick<WizardState, "client_id" | "currency">, company: string): boolean {
  if (state.client_id) return false;
  if (state.currency !== "" && state.currency !== FALLBACK_CURRENCY) return false;
  return state.currency !== company;
}

type BillingOverrides = {
  currency?: unknown;
  payment_terms_days?: unknown;
  default_hourly_rate?: unknown;
  tax_rate?: unknown;
  rates_by_role?: unknown;
};

export type WizardClient = Client & { billing_overrides?: BillingOverrides | null };

const numberOr = (value: unknown, fallback: number) => (typeof value === "number" && Number.isFinite(value) ? value : fallback);

function roleRates(value: unknown): RoleRate[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((item: unknown) => {
    if (!item || typeof item !== "object") return [];
    const { role, hourly_rate } = item as { role?: unknown; hourly_rate?: unknown };
    return typeof role === "string" ? [{ role, hourly_rate: numberOr(hourly_rate, 0) }] : [];
  });
}

export function withClient(state: WizardState, client: WizardClient): WizardState {
  const billing = client.billing_overrides ?? {};
  const currency = typeof billing.currency === "string" && billing.currency !== "" ? billing.currency : state.currency;
  const manager = idText(client.account_manager_id);
  return {
    ...state,
    client_id: wizardRecordId(client),
    client_name: client.name ?? "",
    currency,
    payment_terms_days: numberOr(billing.payment_terms_days, state.payment_terms_days),
    default_hourly_rate: numberOr(billing.default_hourly_rate, 0),
    tax_rate: numberOr(billing.tax_rate, 0),
    rates_by_role: roleRates(billing.rates_by_role),
    manager_id: manager || state.manager_id,
  };
}

export function withoutClient(state: WizardState, company: string): WizardState {
  return {
    ...state,
    client_id: null,
    client_name: "",
    currency: company,
    payment_terms_days: DEFAULT_PAYMENT_TERMS_DAYS,
    default_hourly_rate: 0,
    tax_rate: 0,
    rates_by_role: [],
  };
}

export type ClientOption = { value: string; label: string; sublabel?: string };

// Every client not in the archived phase, and the chosen one in any case.
export function clientOptions(clients: readonly WizardClient[], statuses: readonly WorkStatus[], chosenId: string | null): ClientOption[] {
  const { phases } = sortStatusesForDisplay(
    statuses.map((s, index) => ({ ...s, id: wizardRecordId(s), name: s.name ?? "", order: typeof s.order === "number" ? s.order : index })),
  );
  return clients
    .filter((client) => {
      const id = wizardRecordId(client);
      return id === chosenId || phases.get(idText(client.status_id)) !== "archived";
    })
    .map((client) => ({ value: wizardRecordId(client), label: client.name ?? "", ...(client.industry ? { sublabel: client.industry } : {}) }));
}

type Translate = (key: string, options: { defaultValue: string }) => string;

export function basicsErrors(state: Pick<WizardState, "name" | "project_type" | "client_id">, t: Translate): WizardErrors {
  const errors: WizardErrors = {};
  if (state.name.trim().length < 2) errors.name = t("projects:wizardNameMinLength", { defaultValue: "Name must be at least 2 characters" });
  if (state.project_type !== "internal" && !state.client_id) errors.client_id = t("projects:wizardClientRequired", { defaultValue: "Client is required" });
  return errors;
}
