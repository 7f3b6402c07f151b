// "How Awards Work": how goals earn awards, what makes an award rare, and
// the ladder of ranks the points climb.
import { ArrowRight, Target, Trophy } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { EmphasisedText } from "../../../ui/blocks/emphasised-text";
import { buttonPrimary } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { EMPLOYEE_RANKS } from "./employee-ranks";
import { groupPoints } from "./group-points";

export type AwardsGuideDialogProps = { onClose: () => void };

// The guide's own colours for the tiers, brighter than the card tones.
const GUIDE_TIERS = [
  { labelKey: "rarityCommon", label: "Common", points: "< 50 pts", color: "#71717A", descKey: "rarityCommonDesc", desc: "Daily and weekly goals — build your streak" },
  { labelKey: "rarityRare", label: "Rare", points: "50+ pts", color: "#3B82F6", descKey: "rarityRareDesc", desc: "Monthly challenges requiring consistent effort" },
  { labelKey: "rarityEpic", label: "Epic", points: "200+ pts", color: "#A855F7", descKey: "rarityEpicDesc", desc: "Quarterly stretch goals for sustained excellence" },
  { labelKey: "rarityLegendary", label: "Legendary", points: "700+ pts", color: "#F59E0B", descKey: "rarityLegendaryDesc", desc: "Yearly marathon achievements — the ultimate test" },
] as const;

function Step({ number, title, children }: { number: string; title: string; children: ReactNode }) {
  return (
    <section className="flex gap-3">
      <span aria-hidden="true" className="flex h-6 w-6 shrink-0 items-center justify-center rounded-full bg-primary/15 text-xs font-bold text-primary">
        {number}
      </span>
      <div className="min-w-0 flex-1 space-y-2">
        <h3 className="text-sm font-semibold text-foreground">{title}</h3>
        {children}
      </div>
    </section>
  );
}

export function AwardsGuideDialog({ onClose }: AwardsGuideDialogProps) {
  const { t } = useTranslation("awards");
  const title = t("guideTitle", "How Awards Work");
  return (
    <Modal
      open
      onClose={onClose}
      size="md"
      title={title}
      header={
        <div className="flex items-center gap-3">
          <span aria-hidden="true" className="flex h-9 w-9 items-center justify-center rounded-md bg-amber/15 text-amber">
            <Trophy className="h-5 w-5" />
          </span>
          <div>
            <h2 className="text-lg font-semibold text-foreground">{title}</h2>
            <p className="text-sm text-muted-foreground">{t("guideSubtitle", "Your guide to earning recognition")}</p>
          </div>
        </div>
      }
      footer={
        <button type="button" className={buttonPrimary} onClick={onClose}>
          {t("gotIt", "Got it")}
        </button>
      }
    >
      <div className="space-y-5">
        <Step number="1" title={t("completeGoals", "Complete Goals")}>
          <div className="flex items-center gap-3 rounded-md border border-border bg-muted/40 p-3 text-sm text-muted-foreground">
            <Target aria-hidden="true" className="h-5 w-5 shrink-0 text-primary" />
            <EmphasisedText className="min-w-0 flex-1" text={t("step1Desc", "Reach <strong>100% completion</strong> on a goal and its award is yours.")} />
            <ArrowRight aria-hidden="true" className="h-4 w-4 shrink-0" />
            <Trophy aria-hidden="true" className="h-5 w-5 shrink-0 text-amber" />
          </div>
        </Step>
        <Step number="2" title={t("awardRarity", "Award Rarity")}>
          <p className="text-sm text-muted-foreground">{t("step2Desc", "The more points an award carries, the rarer it is.")}</p>
          <ul className="space-y-2">
            {GUIDE_TIERS.map((tier) => (
              <li key={tier.labelKey} className="flex items-start gap-3 text-sm">
                <span aria-hidden="true" className="mt-1 h-3.5 w-3.5 shrink-0 rounded-full" style={{ backgroundColor: tier.color, boxShadow: `0 0 8px ${tier.color}55` }} />
                <span className="min-w-0 flex-1">
                  <span className="font-semibold" style={{ color: tier.color }}>
                    {t(tier.labelKey, tier.label)}
                  </span>{" "}
                  <span className="font-mono text-xs text-muted-foreground">{tier.points}</span>
                  <span className="block text-xs text-muted-foreground">{t(tier.descKey, tier.desc)}</span>
                </span>
              </li>
            ))}
          </ul>
        </Step>
        <Step number="3" title={t("rankProgression", "Rank Progression")}>
          <p className="text-sm text-muted-foreground">{t("step3Desc", "Your award points add up to a rank, from Bronze to Mythic.")}</p>
          <ul className="grid grid-cols-2 gap-x-4 gap-y-1.5">
            {EMPLOYEE_RANKS.map((rank) => (
              <li key={rank.name} className="flex items-center gap-2 text-sm">
                <span aria-hidden="true" className="h-2 w-2 shrink-0 rounded-full" style={{ backgroundColor: rank.color }} />
                <span className="min-w-0 flex-1 truncate font-medium" style={{ color: rank.color }}>
                  {rank.name}
                </span>
                <span className="font-mono text-xs text-muted-foreground tabular-nums">{rank.minPoints === 0 ? t("start", "Start") : `${groupPoints(rank.minPoints)}+`}</span>
              </li>
            ))}
          </ul>
        </Step>
        <p className="rounded-md border border-primary/25 bg-primary/10 p-3 text-sm text-muted-foreground">
          <span className="font-semibold text-primary">{t("tipLabel", "Tip:")}</span> {t("tipText", "Featured awards are always legendary, whatever their points.")}
        </p>
      </div>
    </Modal>
  );
}
