// The four tier colours side by side, lowest first: the mark of "all tiers".
import { TIER_COLORS, TIER_ORDER } from "./award-rarity";

export type TierSwatchesProps = { size?: number };

export function TierSwatches({ size = 10 }: TierSwatchesProps) {
  return (
    <span aria-hidden="true" className="inline-flex shrink-0 items-center gap-0.5">
      {TIER_ORDER.map((tier) => (
        <span key={tier} className="rounded-[2px]" style={{ width: size, height: size, backgroundColor: TIER_COLORS[tier] }} />
      ))}
    </span>
  );
}
