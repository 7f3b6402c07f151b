// The AI tiers: what a month of each costs in euro cents, the active hours it
// includes and what an extra hour costs. The default spending cap leaves room
// for AI_CAP_OVERAGE_HOURS extra hours on top of the monthly price.
import type { AiTierKey } from "../../api/records/ai-employees";
import { formatCents } from "../projects/formatters";

export type AiTier = {
  key: AiTierKey;
  monthly_cents: number;
  included_active_hours: number;
  overage_cents_per_hour: number;
  modelClassKey: string;
};

export const AI_TIER_ORDER: readonly AiTierKey[] = ["junior", "mid", "senior", "principal"];

export const AI_TIERS: Readonly<Record<AiTierKey, AiTier>> = {
  junior: { key: "junior", monthly_cents: 19900, included_active_hours: 40, overage_cents_per_hour: 400, modelClassKey: "team:aiTierClassFast" },
  mid: { key: "mid", monthly_cents: 44900, included_active_hours: 40, overage_cents_per_hour: 1000, modelClassKey: "team:aiTierClassBalanced" },
  senior: { key: "senior", monthly_cents: 109900, included_active_hours: 40, overage_cents_per_hour: 2500, modelClassKey: "team:aiTierClassAdvanced" },
  principal: { key: "principal", monthly_cents: 164900, included_active_hours: 40, overage_cents_per_hour: 3900, modelClassKey: "team:aiTierClassFrontier" },
};

export const AI_TIER_LABEL_KEYS: Readonly<Record<AiTierKey, string>> = {
  junior: "team:aiTierJunior",
  mid: "team:aiTierMid",
  senior: "team:aiTierSenior",
  principal: "team:aiTierPrincipal",
};

export const AI_CAP_OVERAGE_HOURS = 20;

export function isAiTier(value: unknown): value is AiTierKey {
  return typeof value === "string" && Object.hasOwn(AI_TIERS, value);
}

export function defaultAiCapCents(tier: AiTierKey): number {
  const { monthly_cents, overage_cents_per_hour } = AI_TIERS[tier];
  return monthly_cents + AI_CAP_OVERAGE_HOURS * overage_cents_per_hour;
}

// AI work is billed in euros whatever the company's own currency.
export const formatEuroCents = formatCents;
