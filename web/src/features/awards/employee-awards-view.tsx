// One employee's awards, opened from the department view: their rank and
// points, then every award they earned, most points first.
import { ArrowLeft, Shield, Trophy } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import type { AwardView } from "../../domains/awards/award-view";
import { AwardGrid } from "../../domains/awards/cards/award-grid";
import { rankForPoints } from "../../domains/awards/rarity/employee-ranks";
import { groupPoints } from "../../domains/awards/rarity/group-points";
import { InitialsAvatar } from "../../domains/goals/goal-helpers/initials-avatar";
import { EmptyState } from "../../ui/blocks/empty-state";
import { buttonSecondary, card } from "../../ui/design/recipes";

export type EmployeeAwardsViewProps = {
  name: string;
  awards: readonly AwardView[];
  onBack: () => void;
  onAwardClick: (award: AwardView) => void;
};

export function EmployeeAwardsView({ name, awards, onBack, onAwardClick }: EmployeeAwardsViewProps) {
  const { t } = useTranslation("awards");
  const points = awards.reduce((sum, award) => sum + award.reward_points, 0);
  const rank = rankForPoints(points);
  const sorted = useMemo(() => [...awards].sort((a, b) => b.reward_points - a.reward_points), [awards]);
  return (
    <div className="flex flex-col gap-4" data-employee-awards="">
      <div>
        <button type="button" className={buttonSecondary} onClick={onBack}>
          <ArrowLeft aria-hidden="true" className="h-4 w-4" />
          {t("backToAwards", "Back to awards")}
        </button>
      </div>
      <section className={`${card} flex items-center gap-4 p-4`}>
        <InitialsAvatar name={name} size="lg" />
        <div className="min-w-0 flex-1">
          <h2 className="truncate text-lg font-semibold text-foreground">{name}</h2>
          <p className="flex items-center gap-1.5 text-sm font-medium" style={{ color: rank.color }}>
            <Shield aria-hidden="true" className="h-4 w-4" />
            {rank.name}
          </p>
        </div>
        <div className="flex shrink-0 flex-col items-end">
          <span className="text-xl font-semibold text-amber tabular-nums">
            {groupPoints(points)} <span className="text-xs font-normal text-muted-foreground">{t("ptsUnit", "pts")}</span>
          </span>
          <span className="text-xs text-muted-foreground">{t("awardsCount", { count: awards.length })}</span>
        </div>
      </section>
      {sorted.length === 0 ? (
        <EmptyState icon={Trophy} title={t("noAwardsYet", "No awards yet")} description={t("awardsEarnedByCompleting", "Awards are earned by completing goals")} />
      ) : (
        <AwardGrid awards={sorted} onAwardClick={onAwardClick} />
      )}
    </div>
  );
}
