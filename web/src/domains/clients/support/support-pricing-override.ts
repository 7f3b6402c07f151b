// A client's own support prices over the company's: what the override card
// shows (each effective price with where it comes from), the draft it edits
// and the body it saves. A price of 0 is a price: the items are included;
// "not set" is only a price neither the client nor the company states. Pure.
import type { ChangePricingMode } from "./support-pricing";
import { resolveSupportPricing } from "./support-pricing";

type Raw = Record<string, unknown>;

export type OverrideMode = "inherit" | ChangePricingMode;
export type OverrideDraft = { incident: string; mode: OverrideMode; change: string };
export type OverrideBody = {
  support_pricing_incident_price: number | null;
  support_pricing_change_mode: ChangePricingMode | null;
  support_pricing_change_price: number | null;
};

const INCIDENT = "support_pricing_incident_price";
const CHANGE = "support_pricing_change_price";
const MODE = "support_pricing_change_mode";

const isSet = (value: unknown) => value !== undefined && value !== null;
const asText = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? String(value) : typeof value === "string" ? value.trim() : "");
const modeOf = (value: unknown): ChangePricingMode | null => (value === "flat" || value === "per_hour" ? value : null);

export function companySettingsRecordOf(reply: unknown): Raw | null {
  if (Array.isArray(reply)) return (reply[0] as Raw | undefined) ?? null;
  if (!reply || typeof reply !== "object") return null;
  const data = (reply as { data?: unknown }).data;
  if (Array.isArray(data)) return (data[0] as Raw | undefined) ?? null;
  return reply as Raw;
}

// A price as the card shows it: an amount, or absent where nobody sets one.
export type ShownPrice = { amount: number; stated: boolean; overridden: boolean };

export type EffectivePricing = { incident: ShownPrice; change: ShownPrice; mode: ChangePricingMode };

export function effectivePricing(client: Raw, company: Raw | null): EffectivePricing {
  const resolved = resolveSupportPricing(company, client);
  const shown = (field: string, amount: number): ShownPrice => ({
    amount,
    stated: isSet(client[field]) || isSet(company?.[field]),
    overridden: isSet(client[field]),
  });
  return { incident: shown(INCIDENT, resolved.incidentPrice), change: shown(CHANGE, resolved.changePrice), mode: resolved.changePricingMode };
}

export function overrideDraftOf(client: Raw): OverrideDraft {
  const mode = modeOf(client[MODE]);
  return {
    incident: asText(client[INCIDENT]),
    mode: mode ?? "inherit",
    change: mode && isSet(client[CHANGE]) ? asText(client[CHANGE]) : "",
  };
}

export const chooseOverrideMode = (draft: OverrideDraft, mode: OverrideMode): OverrideDraft => ({ ...draft, mode, change: "" });

export type OverrideProblem = "modeRequiresValue" | "invalidPrice" | null;

const priceOf = (value: string): number | null | undefined => {
  const trimmed = value.trim();
  if (trimmed === "") return null;
  const n = Number(trimmed.replace(",", "."));
  return Number.isFinite(n) && n >= 0 ? n : undefined;
};

// What keeps the draft from being saved; null when it may be.
export function overrideProblem(draft: OverrideDraft): OverrideProblem {
  if (draft.mode !== "inherit" && draft.change.trim() === "") return "modeRequiresValue";
  if (priceOf(draft.incident) === undefined) return "invalidPrice";
  if (draft.mode !== "inherit" && priceOf(draft.change) === undefined) return "invalidPrice";
  return null;
}

// The three fields, each null where the client inherits. Only a valid draft.
export function overrideBody(draft: OverrideDraft): OverrideBody {
  const mode = draft.mode === "inherit" ? null : draft.mode;
  return {
    support_pricing_incident_price: priceOf(draft.incident) ?? null,
    support_pricing_change_mode: mode,
    support_pricing_change_price: mode ? (priceOf(draft.change) ?? null) : null,
  };
}
