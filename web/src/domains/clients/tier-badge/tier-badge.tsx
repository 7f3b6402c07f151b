// A client's tier as a small chip: the tier's own name and colour, grey
// "None" for no tier, and the key itself in grey for a tier that no longer
// exists.
import { useTranslation } from "react-i18next";

import { StatusChip } from "../../projects/status-badge";
import { findConfigByKey, type ClientTierConfig } from "../summary/client-configs";

export type TierBadgeProps = { tier: string; tiers: readonly ClientTierConfig[] };

export const NO_TIER_COLOR = "#6B7280";
export const UNKNOWN_TIER_COLOR = "#888888";

const NO_TIER_KEYS = new Set(["", "none", "unknown"]);

export function tierBadgeLook(tier: string, tiers: readonly ClientTierConfig[]): { label: string | null; color: string } {
  if (NO_TIER_KEYS.has(tier)) return { label: null, color: NO_TIER_COLOR };
  const found = findConfigByKey(tiers, tier);
  return found ? { label: found.name, color: found.color } : { label: tier, color: UNKNOWN_TIER_COLOR };
}

export function TierBadge({ tier, tiers }: TierBadgeProps) {
  const { t } = useTranslation("clients");
  // Subscribing to the system labels too re-renders the chip when the
  // interface language changes.
  useTranslation("systemLabels");
  return <TierChip tier={tier} tiers={tiers} noneLabel={t("clientList.tierNone")} />;
}

// The same chip for a list that reads its texts once for all its rows: a
// row of many on screen holds no translation hook of its own.
export function TierChip({ tier, tiers, noneLabel }: TierBadgeProps & { noneLabel: string }) {
  const look = tierBadgeLook(tier, tiers);
  return <StatusChip size="sm" status={look.label ?? noneLabel} color={look.color} />;
}
