// What completing the goal earns: the award and its points for an automatic
// goal, by the same rule the progress save posts it with; a plain
// acknowledgement for a self-reported one.
import { CheckCircle2, Trophy } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { GoalView } from "../goal-view";
import { automaticAward } from "../progress/progress-plan";
import { isAutoTracked } from "./goal-detail-rules";

export function GoalRewardPanel({ goal }: { goal: GoalView }) {
  const { t } = useTranslation("goals");
  const award = isAutoTracked(goal) ? automaticAward(goal, (key, options) => t(key, options)) : null;
  if (award && award.rewardPoints > 0) {
    return (
      <section data-testid="goal-reward" className="flex items-center gap-3 rounded-xl border border-amber/40 bg-amber/10 p-4">
        <span className="flex h-10 w-10 shrink-0 items-center justify-center rounded-full bg-amber/20 text-amber">
          <Trophy aria-hidden="true" className="h-5 w-5" />
        </span>
        <div className="min-w-0 flex-1">
          <div className="flex flex-wrap items-center gap-2">
            <span className="font-semibold text-foreground">{award.title}</span>
            <span className="rounded-full bg-amber/20 px-2 py-0.5 font-mono text-xs font-semibold text-amber">
              {t("goalDetail.pointsShort", "{{count}} pts", { count: award.rewardPoints })}
            </span>
          </div>
          <p className="text-xs text-muted-foreground">{t("goalDetail.earnedUponCompletion", "Earned upon 100% completion — auto-tracked")}</p>
        </div>
      </section>
    );
  }
  return (
    <section data-testid="goal-reward" className="flex items-center gap-3 rounded-xl border border-border bg-muted/40 p-4">
      <CheckCircle2 aria-hidden="true" className="h-5 w-5 shrink-0 text-muted-foreground" />
      <div className="min-w-0">
        <p className="text-sm font-medium text-foreground">{t("goalDetail.completionAcknowledged", "Completion acknowledged")}</p>
        <p className="text-xs text-muted-foreground">{t("goalDetail.selfReportedGoal", "Self-reported goal — no reward points")}</p>
      </div>
    </section>
  );
}
