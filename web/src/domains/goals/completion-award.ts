// The award a goal's completion earns, worked out in one place so the
// progress save that posts it and the detail that announces it agree to the
// point. A manual goal is self-reported and earns no points; an automatic one
// earns its reward amount, or by difficulty when it has none, unless a stored
// snapshot or a matching built-in template says otherwise. Pure.
import { awardForGoal, type CatalogueTranslate, type GoalAward } from "./catalogue/catalogue-texts";
import type { GoalView } from "./goal-view";

type AwardGoal = Pick<GoalView, "title" | "tracking_type" | "reward_amount" | "difficulty" | "award_snapshot">;

const POINTS_BY_DIFFICULTY: Record<string, number> = { hard: 200, easy: 50 };
const DEFAULT_POINTS = 100;

export function completionPoints(goal: Pick<GoalView, "reward_amount" | "difficulty">): number {
  if (goal.reward_amount > 0) return goal.reward_amount;
  return POINTS_BY_DIFFICULTY[goal.difficulty] ?? DEFAULT_POINTS;
}

export function completionAward(goal: AwardGoal, t?: CatalogueTranslate): GoalAward {
  if ((goal.tracking_type || "manual") !== "auto") {
    return {
      title: `${goal.title} — Completed`,
      description: `Self-reported completion of "${goal.title}".`,
      icon: "check",
      category: "Self-Reported",
      i18nKey: "",
      rewardPoints: 0,
    };
  }
  const points = completionPoints(goal);
  const snapshot = goal.award_snapshot;
  if (snapshot?.title) {
    return {
      title: snapshot.title,
      description: snapshot.description ?? "",
      icon: snapshot.icon || "trophy",
      category: snapshot.category || "Achievement",
      i18nKey: snapshot.i18n_key ?? "",
      rewardPoints: points,
    };
  }
  return awardForGoal(goal.title, goal.difficulty || "medium", points, t);
}
