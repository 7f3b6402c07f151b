// The four summary cards over a set of goals: how many, how far along on
// average against an even pace, how many are at risk and how many behind.
import { Bell, Clock, Target, TrendingUp } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { StatCard, StatGrid } from "../../../ui/blocks/stat-grid";
import type { GoalView } from "../goal-view";
import { goalSummary } from "./pace-figures";

export type GoalSummaryStatsProps = { goals: readonly GoalView[] };

export function GoalSummaryStats({ goals }: GoalSummaryStatsProps) {
  const { t } = useTranslation("goals");
  // The moment of comparison stays put while the cards are shown.
  const [moment] = useState(() => new Date());
  // Worked out again only for other goals: the page redraws this on every
  // switch of view or tab, over all of them.
  const s = useMemo(() => goalSummary(goals, moment), [goals, moment]);
  return (
    <StatGrid cols={4} data-tour="goals-stats">
      <StatCard
        icon={Target}
        title={t("goalSummary.totalGoals", { defaultValue: "Total Goals" })}
        value={s.total}
        subtitle={t("goalSummary.completedMeta", { n: s.done, defaultValue: "{{n}} completed" })}
      />
      <StatCard
        icon={TrendingUp}
        title={t("goalSummary.avgProgress", { defaultValue: "Avg Progress" })}
        value={`${s.avgProgress}%`}
        trend={s.total > 0 ? { isPositive: s.avgPaceDelta >= 0, value: s.avgPaceDelta } : undefined}
        subtitle={t("goalSummary.vsIdealPace", { defaultValue: "vs. ideal pace" })}
      />
      <StatCard
        icon={Bell}
        title={t("goalSummary.atRisk", { defaultValue: "At Risk" })}
        value={s.atRisk}
        subtitle={s.atRisk === 0 ? t("goalSummary.allClear", { defaultValue: "All clear" }) : t("goalSummary.needsAttention", { defaultValue: "Needs attention" })}
      />
      <StatCard
        icon={Clock}
        title={t("goalSummary.behindPace", { defaultValue: "Behind Pace" })}
        value={s.behind}
        subtitle={t("goalSummary.onTrackCount", { n: s.onTrack, defaultValue: "{{n}} on track" })}
      />
    </StatGrid>
  );
}
