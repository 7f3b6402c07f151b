// One award as a collectible card: a portrait tile in its tier's colour
// with the tier's banner, the award's icon, its title and description in
// the interface language, and a foot with who earned it or when, and its
// serial.
import { Sparkles } from "lucide-react";
import { memo } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { focusRing } from "../../../ui/design/recipes";
import { localizeAwardText } from "../../goals/catalogue/catalogue-texts";
import { formatAwardDate } from "../award-filters";
import { awardIcon, type AwardView } from "../award-view";
import { awardRarity, RARITY_LABEL_KEYS, TIER_LOOK_CLASSES } from "../rarity/award-rarity";
import "../rarity/award-tiers.css";
import { awardCardSerial } from "./award-serial";

export type AwardCardProps = {
  award: AwardView;
  onClick: (award: AwardView) => void;
  index?: number;
  showRecipient?: boolean;
};

export const AwardCard = memo(function AwardCard({ award, onClick, index, showRecipient = false }: AwardCardProps) {
  const { t } = useTranslation("awards");
  const { t: tGoals } = useTranslation("goals");
  const tier = awardRarity(award);
  const Icon = awardIcon(award.icon);
  const text = localizeAwardText(award.title, award.description, tGoals);
  const serial = awardCardSerial(award.id, index);
  const foot = showRecipient
    ? award.recipient_name
    : award.issued_at
      ? t("earnedLabel", "Earned {{date}}", { date: formatAwardDate(award.issued_at, "MMM d") })
      : t(RARITY_LABEL_KEYS.common, "Common");

  return (
    <button
      type="button"
      data-award-card={award.id}
      data-tier={tier}
      className={cn("award-card", TIER_LOOK_CLASSES[tier], focusRing, "w-full")}
      onClick={() => onClick(award)}
    >
      <span className="award-card-banner block px-2 py-1 text-center text-[10px] font-semibold tracking-[0.14em]">{t(RARITY_LABEL_KEYS[tier])}</span>
      <span className="award-card-art relative mx-2 mt-2 flex min-h-16 flex-1 items-center justify-center rounded-md">
        <Icon aria-hidden="true" strokeWidth={1.25} className="h-14 w-14" />
        {award.is_featured ? <Sparkles aria-label={t("featured", "Featured")} className="absolute top-1.5 right-1.5 h-4 w-4" /> : null}
      </span>
      <span className="flex min-h-[5.25rem] shrink-0 flex-col gap-0.5 px-2.5 pt-2 pb-1.5">
        <span className="line-clamp-2 text-[13px] leading-snug font-semibold text-foreground">{text.title}</span>
        {text.description ? <span className="line-clamp-2 text-[11px] leading-snug text-muted-foreground">{text.description}</span> : null}
      </span>
      <span className="flex items-center gap-2 border-t border-border/60 px-2.5 py-1.5 text-[10.5px] text-muted-foreground">
        <span className="min-w-0 flex-1 truncate">{foot}</span>
        {serial ? <span className="shrink-0 font-mono tabular-nums">{serial}</span> : null}
      </span>
    </button>
  );
});
