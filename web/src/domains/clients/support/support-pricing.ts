// The support prices that apply to a client without a tier: each of the
// company's default prices, replaced by the client's own where the client
// sets one. The client page's pricing card and service billing and the
// billing screens all resolve through here, so a ticket never costs two
// amounts. A stored 0 is a price of 0; only a missing value falls back. Pure.
import { numericOr } from "../../../lib/finite-number";

export type ChangePricingMode = "flat" | "per_hour";

// The support prices of the company and the client, for a client whose
// tier carries no billing configuration.
export type FallbackSupportPricing = {
  incidentPrice: number;
  changePrice: number;
  changePricingMode: ChangePricingMode;
};

type Raw = Record<string, unknown>;

const pricingMode = (value: unknown): ChangePricingMode | undefined => (value === "flat" || value === "per_hour" ? value : undefined);

// Absent and null count as missing; anything else, 0 and "" included, is set.
const isSet = (value: unknown) => value !== undefined && value !== null;

// The value of one field: the client's where it is set, else the company's.
const chosen = (own: Raw, company: Raw, name: string): unknown => (isSet(own[name]) ? own[name] : company[name]);

// The company's support prices, each replaced by the client's own value of
// the same name where the client has one set. A set mode the pricing does
// not know is priced flat, never per hour by accident.
export function resolveSupportPricing(settings: Raw | null | undefined, client: Raw | null | undefined): FallbackSupportPricing {
  const own = client ?? {};
  const company = settings ?? {};
  const mode = chosen(own, company, "support_pricing_change_mode");
  // A price may be stored as a numeric text ("120.5"); one that reads as no
  // number is a price of 0, not a missing one.
  return {
    incidentPrice: numericOr(chosen(own, company, "support_pricing_incident_price")),
    changePrice: numericOr(chosen(own, company, "support_pricing_change_price")),
    changePricingMode: isSet(mode) ? (pricingMode(mode) ?? "flat") : "flat",
  };
}
