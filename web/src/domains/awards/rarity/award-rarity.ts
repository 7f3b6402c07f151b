// Rarity tiers of an award, which follow from its points, its money value
// and whether it is featured; the tier colours the award's card and
// certificate.
import { awardRarity as rarityOfAward, type Rarity } from "../../people/people-rules";
import type { AwardView } from "../award-view";

export type AwardTier = Rarity;

// Lowest first.
export const TIER_ORDER: readonly AwardTier[] = ["common", "rare", "epic", "legendary"];

export const RARITY_LABEL_KEYS: Readonly<Record<AwardTier, string>> = {
  common: "rarityCommon",
  rare: "rarityRare",
  epic: "rarityEpic",
  legendary: "rarityLegendary",
};

export const TIER_COLORS: Readonly<Record<AwardTier, string>> = {
  common: "var(--color-tier-common)",
  rare: "var(--color-tier-rare)",
  epic: "var(--color-tier-epic)",
  legendary: "var(--color-tier-legend)",
};

// The look class that sets `--tier` for the card and the certificate (awards.css).
export const TIER_LOOK_CLASSES: Readonly<Record<AwardTier, string>> = {
  common: "tier-common",
  rare: "tier-rare",
  epic: "tier-epic",
  legendary: "tier-legend",
};

// First match wins: featured or 700 points is legendary; 200 points or any
// money is epic; 50 points is rare.
export function awardRarity(award: Pick<AwardView, "is_featured" | "reward_points" | "monetary_value">): AwardTier {
  return rarityOfAward(award);
}

export function isAwardTier(value: string): value is AwardTier {
  return (TIER_ORDER as readonly string[]).includes(value);
}
