// What one progress save sends: the new value with the goal's history plus
// one entry, and, only when this save takes the goal to completed, the
// completion fields, the award and the celebration. A goal that was already
// completed is never completed, awarded or celebrated again.
import { format } from "date-fns";

import { awardForGoal, type CatalogueTranslate } from "../catalogue/catalogue-texts";
import type { GoalView } from "../goal-view";

export type ProgressEntry = { date: string; value: number; note: string; updated_by: string };

export type AwardBody = {
  title: string;
  description: string;
  type: "achievement";
  icon: string;
  category: string;
  user_id: string;
  related_goal_id: string;
  reward_points: number;
  is_public: true;
  date_earned: string;
};

export type Celebration = { title: string; points: number; difficulty: "easy" | "medium" | "hard" };

export type ProgressPlan = {
  body: Record<string, unknown>;
  completes: boolean;
  award: AwardBody | null;
  celebration: Celebration | null;
  // The success toast's key in `goals`.
  toastKey: string;
};

export type PlanInput = {
  // The goal as read just before the save, so entries others added since
  // the list loaded are kept.
  goal: GoalView;
  value: number;
  note?: string;
  me: { id: string; name: string };
  now: Date;
  t: CatalogueTranslate;
};

// The points an automatic goal's completion gives; the detail's reward panel
// shows the same figure.
export function completionPoints(goal: Pick<GoalView, "reward_amount" | "difficulty">): number {
  if (goal.reward_amount > 0) return goal.reward_amount;
  if (goal.difficulty === "hard") return 200;
  if (goal.difficulty === "easy") return 50;
  return 100;
}

export type EarnedAward = { title: string; description: string; icon: string; category: string; rewardPoints: number };

// The award an automatic goal's completion posts: its stored snapshot when
// that has a title, else the catalogue's; the detail's reward panel shows it.
export function automaticAward(
  goal: Pick<GoalView, "title" | "difficulty" | "reward_amount" | "award_snapshot">,
  t?: CatalogueTranslate,
): EarnedAward {
  const points = completionPoints(goal);
  const snapshot = goal.award_snapshot;
  if (snapshot?.title) {
    return { title: snapshot.title, description: snapshot.description ?? "", icon: snapshot.icon || "trophy", category: snapshot.category || "Achievement", rewardPoints: points };
  }
  return awardForGoal(goal.title, goal.difficulty, points, t);
}

export function celebrationDifficulty(difficulty: string): Celebration["difficulty"] {
  return difficulty === "easy" || difficulty === "hard" ? difficulty : "medium";
}

export function historyEntry(goal: Pick<GoalView, "unit">, value: number, note: string | undefined, byName: string, now: Date): ProgressEntry {
  const text = note && note.trim() !== "" ? note : `Updated progress to ${value} ${goal.unit || "units"}`;
  return { date: now.toISOString(), value, note: text, updated_by: byName || "System" };
}

// Entries that are not objects with a date are dropped; the new one goes last.
export function nextHistory(existing: readonly unknown[], entry: ProgressEntry): unknown[] {
  const kept = existing.filter((e) => e !== null && typeof e === "object" && !Array.isArray(e) && "date" in e);
  return [...kept, entry];
}

export function reachesTarget(goal: Pick<GoalView, "target_value">, value: number): boolean {
  return goal.target_value > 0 && value >= goal.target_value;
}

function completionAward(goal: GoalView, me: PlanInput["me"], now: Date, t: CatalogueTranslate): { award: AwardBody; celebration: Celebration } {
  const shared = { type: "achievement" as const, user_id: goal.owner_id || me.id, related_goal_id: goal.id, is_public: true as const, date_earned: now.toISOString() };
  const difficulty = celebrationDifficulty(goal.difficulty);
  if (goal.tracking_type !== "auto") {
    const award = { ...shared, title: `${goal.title} — Completed`, description: `Self-reported completion of "${goal.title}".`, icon: "check", category: "Self-Reported", reward_points: 0 };
    return { award, celebration: { title: t("goals:goalsPage.goalCompletedCelebrationTitle", { title: goal.title }), points: 0, difficulty } };
  }
  const chosen = automaticAward(goal, t);
  const award = { ...shared, title: chosen.title, description: chosen.description, icon: chosen.icon, category: chosen.category, reward_points: chosen.rewardPoints };
  return { award, celebration: { title: chosen.title, points: chosen.rewardPoints, difficulty } };
}

export function planProgressSave({ goal, value, note, me, now, t }: PlanInput): ProgressPlan {
  const entry = historyEntry(goal, value, note, me.name, now);
  const body: Record<string, unknown> = { current_value: value, progress_history: nextHistory(goal.progress_history, entry) };
  const completes = reachesTarget(goal, value) && goal.status !== "completed";
  if (!completes) return { body, completes, award: null, celebration: null, toastKey: "goalsPage.progressUpdated" };
  Object.assign(body, { status: "completed", completion_status: "successful", completed_date: format(now, "yyyy-MM-dd") });
  const { award, celebration } = completionAward(goal, me, now, t);
  return {
    body,
    completes,
    award,
    celebration,
    toastKey: goal.tracking_type === "auto" ? "goalsPage.goalCompleted" : "goalsPage.goalCompletedSelfReportedToast",
  };
}
