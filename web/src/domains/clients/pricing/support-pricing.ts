// The support prices a client pays when its tier sets none: the company's
// prices of an incident and of a change request and how a change is
// charged (a flat price, or per hour of work), each replaced by the
// client's own value of the same name when that is set. Pure.

export type ChangePricingMode = "flat" | "per_hour";

export type SupportPricing = {
  incidentPrice: number;
  changePrice: number;
  changePricingMode: ChangePricingMode;
};

type Raw = Record<string, unknown>;

const price = (value: unknown): number | null => (typeof value === "number" && Number.isFinite(value) ? value : null);
const mode = (value: unknown): ChangePricingMode | null => (value === "flat" || value === "per_hour" ? value : null);

export function resolveSupportPricing(settings: Raw | null | undefined, client: Raw | null | undefined): SupportPricing {
  const own = client ?? {};
  const company = settings ?? {};
  return {
    incidentPrice: price(own.support_pricing_incident_price) ?? price(company.support_pricing_incident_price) ?? 0,
    changePrice: price(own.support_pricing_change_price) ?? price(company.support_pricing_change_price) ?? 0,
    changePricingMode: mode(own.support_pricing_change_mode) ?? mode(company.support_pricing_change_mode) ?? "flat",
  };
}
