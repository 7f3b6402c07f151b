// What a client's support tickets cost: its rates, taken from its service
// tier's billing configuration when the tier has one, else from the support
// prices of the company and the client, and the price of one incident or
// change request at those rates. The support billing tab, the support
// invoice generator and the client invoice wizard all price through here,
// so a ticket never costs two amounts. A stored 0 is a price of 0; only a
// missing value falls back. Pure.
import { normalizeCurrency } from "../../lib/money-format";
import { readTierRates } from "../clients/tiers/tier-configuration";
import { roundCents } from "./money";
import type { ChangePricingMode, FallbackSupportPricing } from "../clients/support/support-pricing";

export { resolveSupportPricing, type ChangePricingMode, type FallbackSupportPricing } from "../clients/support/support-pricing";

export type ClientSupportRates = {
  // The price of one incident.
  overageRate: number;
  // The price of a change request, per hour or flat after the mode.
  changeRate: number;
  emergencyMultiplier: number;
  changePricingMode: ChangePricingMode;
  currency: string;
};

type Raw = Record<string, unknown>;

const num = (value: unknown): number | undefined => (typeof value === "number" && Number.isFinite(value) ? value : undefined);
const obj = (value: unknown): Raw | null => (value && typeof value === "object" && !Array.isArray(value) ? (value as Raw) : null);
const code = (value: unknown): string | undefined => (typeof value === "string" && value.trim() !== "" ? value : undefined);

export function recordId(record: Raw): string {
  const id = record.id ?? record._id;
  return typeof id === "string" || typeof id === "number" ? String(id) : "";
}

export function clientSupportRates(client: Raw, tier: Raw | undefined, fallback: FallbackSupportPricing, defaultCurrency: string): ClientSupportRates {
  const overrides = obj(client.billing_overrides) ?? {};
  const config = tier ? obj(tier.billing_configuration) : null;
  if (config) {
    // Read under every name a tier was saved with, so an editor-saved tier
    // is not priced at 0.
    const rates = readTierRates(tier ?? {});
    return {
      overageRate: rates.incident_overage_rate ?? num(overrides.default_hourly_rate) ?? 0,
      changeRate: rates.change_rate_per_hour ?? 0,
      emergencyMultiplier: rates.emergency_premium_multiplier ?? 1.5,
      changePricingMode: "per_hour",
      currency: normalizeCurrency(code(config.currency) ?? code(tier?.contract_currency) ?? code(overrides.currency) ?? defaultCurrency),
    };
  }
  return {
    overageRate: fallback.incidentPrice,
    changeRate: fallback.changePrice,
    emergencyMultiplier: 1,
    changePricingMode: fallback.changePricingMode,
    currency: normalizeCurrency(code(overrides.currency) ?? defaultCurrency),
  };
}

// Every loaded client's rates by its id; `fallbackOf` gives the company's and
// the client's own support prices.
export function supportRatesByClient(
  clients: readonly Raw[],
  tiers: readonly Raw[],
  fallbackOf: (client: Raw) => FallbackSupportPricing,
  defaultCurrency: string,
): Map<string, ClientSupportRates> {
  const tierById = new Map(tiers.map((tier) => [recordId(tier), tier]));
  const rates = new Map<string, ClientSupportRates>();
  for (const client of clients) {
    const id = recordId(client);
    if (!id) continue;
    const tierId = client.tier_id;
    const tier = typeof tierId === "string" || typeof tierId === "number" ? tierById.get(String(tierId)) : undefined;
    rates.set(id, clientSupportRates(client, tier, fallbackOf(client), defaultCurrency));
  }
  return rates;
}

export type TicketPrice = { hours: number; rate: number; amount: number; pricingMode?: ChangePricingMode };

// A client that is not loaded has no rates: its tickets cost 0.
const NO_RATES: ClientSupportRates = { overageRate: 0, changeRate: 0, emergencyMultiplier: 1, changePricingMode: "per_hour", currency: "" };

export function priceIncident(rates: ClientSupportRates | undefined): TicketPrice {
  const rate = (rates ?? NO_RATES).overageRate;
  return { hours: 0, rate, amount: rate };
}

export function changeHours(change: Raw): number {
  return num(change.billable_hours) ?? num(change.hours) ?? 0;
}

export function priceChange(rates: ClientSupportRates | undefined, change: Raw): TicketPrice {
  const r = rates ?? NO_RATES;
  const hours = changeHours(change);
  const rate = change.type === "emergency" ? r.changeRate * r.emergencyMultiplier : r.changeRate;
  const amount = r.changePricingMode === "flat" ? rate : roundCents(hours * rate);
  return { hours, rate, amount, pricingMode: r.changePricingMode };
}
