// The goals list grouped by pace: a section per pace that has goals, in the
// fixed pace order, each a grid of cards.
import { Target } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../../ui/blocks/empty-state";
import { GOAL_PACE_STYLES } from "../goal-helpers/goal-pace";
import type { GoalView } from "../goal-view";
import { GoalCardBody } from "./goal-card";
import { paceSections } from "./pace-figures";
import { GOAL_PACE_LABELS } from "./pace-labels";

export type GoalPaceListProps = {
  goals: readonly GoalView[];
  onGoalClick: (goal: GoalView) => void;
};

export function GoalPaceList({ goals, onGoalClick }: GoalPaceListProps) {
  const { t } = useTranslation("goals");
  // The moment of comparison stays put while the list is shown, so a card
  // does not change section under the pointer.
  const [moment] = useState(() => new Date());

  if (goals.length === 0) {
    return (
      <EmptyState
        icon={Target}
        title={t("paceList.noGoalsYet", { defaultValue: "No goals yet" })}
        description={t("paceList.noGoalsDescription", { defaultValue: "Create a goal to start tracking progress." })}
      />
    );
  }

  return (
    <div className="space-y-6" data-goal-pace-list="">
      {paceSections(goals, moment).map((section) => {
        const hex = GOAL_PACE_STYLES[section.pace].hex;
        const label = GOAL_PACE_LABELS[section.pace];
        const count = section.goals.length;
        return (
          <section key={section.pace} data-pace-section={section.pace} aria-label={t(label.key, { count, defaultValue: label.label })}>
            <h3 className="mb-3 flex items-center gap-2 text-sm font-semibold text-foreground">
              <span aria-hidden="true" className="h-2 w-2 shrink-0 rounded-full" style={{ backgroundColor: hex, boxShadow: `0 0 6px ${hex}` }} />
              <span>{t(label.key, { count, defaultValue: label.label })}</span>
              <span className="rounded-full bg-muted px-2 py-0.5 font-mono text-[11px] text-muted-foreground">{count}</span>
              <span aria-hidden="true" className="h-px flex-1 bg-border" />
            </h3>
            <div className="grid grid-cols-1 gap-3 md:grid-cols-2 xl:grid-cols-3">
              {section.goals.map(({ goal, info }) => (
                <GoalCardBody key={goal.id} goal={goal} info={info} onClick={onGoalClick} t={t} />
              ))}
            </div>
          </section>
        );
      })}
    </div>
  );
}
