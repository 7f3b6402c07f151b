// The support rates a client is billed at, from its tier (read through the
// tier normalisers, whatever names the tier was saved with) or, without a
// tier, from the company's and its own support prices; the company settings
// record; and the client's most recent invoices. Pure.
import { resolveSupportPricing, type ChangePricingMode } from "../support/support-pricing";
import { readTierRates } from "../tiers/tier-configuration";
import type { TierOption } from "./client-options";

type Loose = Record<string, unknown>;

const obj = (value: unknown): Loose | null => (value && typeof value === "object" && !Array.isArray(value) ? (value as Loose) : null);
const num = (value: unknown): number | undefined => (typeof value === "number" && Number.isFinite(value) ? value : undefined);

export type ServiceBillingRates = {
  incidentsIncluded: number;
  overageRate: number;
  changeRate: number;
  emergencyMultiplier: number;
  changePricingMode: ChangePricingMode;
};

export const DEFAULT_EMERGENCY_MULTIPLIER = 1.5;

export function serviceBillingRates(client: Loose, tier: TierOption | null | undefined, companySettings: Loose | null): ServiceBillingRates {
  if (!tier) {
    const own = resolveSupportPricing(companySettings, client);
    return { incidentsIncluded: 0, overageRate: own.incidentPrice, changeRate: own.changePrice, emergencyMultiplier: 1, changePricingMode: own.changePricingMode };
  }
  const rates = readTierRates(tier);
  return {
    incidentsIncluded: rates.incidents_included_monthly ?? 0,
    overageRate: rates.incident_overage_rate ?? num(obj(client.billing_overrides)?.default_hourly_rate) ?? 0,
    changeRate: rates.change_rate_per_hour ?? 0,
    emergencyMultiplier: rates.emergency_premium_multiplier ?? DEFAULT_EMERGENCY_MULTIPLIER,
    changePricingMode: "per_hour",
  };
}

export const emergencyRate = (rates: ServiceBillingRates) => Math.round(rates.changeRate * rates.emergencyMultiplier * 100) / 100;

// The company settings record, whichever form the reply takes.
export function companySettingsRecord(reply: unknown): Loose | null {
  if (Array.isArray(reply)) return obj(reply[0]);
  const o = obj(reply);
  if (!o) return null;
  if (Array.isArray(o.data)) return obj(o.data[0]);
  return o;
}

export const RECENT_INVOICES = 5;

const dayOf = (invoice: Loose): string => {
  const issued = invoice.issue_date;
  const value = typeof issued === "string" && issued !== "" ? issued : invoice.created_at;
  return typeof value === "string" ? value : "";
};

// The newest five by issue date, else by when they were created.
export function recentInvoices(invoices: readonly Loose[]): Loose[] {
  const stamp = (invoice: Loose) => {
    const time = Date.parse(dayOf(invoice));
    return Number.isNaN(time) ? -Infinity : time;
  };
  return [...invoices].sort((a, b) => stamp(b) - stamp(a)).slice(0, RECENT_INVOICES);
}
