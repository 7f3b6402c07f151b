// What the pace list, its cards and the summary cards derive from a set of
// goals at one moment: the sections by pace, a card's pace chip and the
// summary figures. Pure.
import { GOAL_PACE_ORDER, goalPaceInfo, type GoalPace, type GoalPaceInfo } from "../goal-helpers/goal-pace";
import type { GoalView } from "../goal-view";

export type PacedGoal = { goal: GoalView; info: GoalPaceInfo };
export type PaceSection = { pace: GoalPace; goals: PacedGoal[] };

// One section per pace in the fixed order, empty ones left out, each
// keeping the goals in their input order.
export function paceSections(goals: readonly GoalView[], moment: Date): PaceSection[] {
  const byPace = new Map<GoalPace, PacedGoal[]>();
  for (const goal of goals) {
    const info = goalPaceInfo(goal, moment);
    const list = byPace.get(info.pace);
    if (list) list.push({ goal, info });
    else byPace.set(info.pace, [{ goal, info }]);
  }
  return GOAL_PACE_ORDER.flatMap((pace) => {
    const list = byPace.get(pace);
    return list ? [{ pace, goals: list }] : [];
  });
}

export type PaceChip = { key: "goalPaceComplete" } | { key: "goalPacePpAhead" | "goalPacePpBehind"; n: number } | { key: "goalPaceOnPace" };

export function paceChip(info: GoalPaceInfo): PaceChip {
  if (info.pace === "done") return { key: "goalPaceComplete" };
  const delta = info.paceDelta;
  if (delta >= 1) return { key: "goalPacePpAhead", n: Math.round(delta) };
  if (delta <= -1) return { key: "goalPacePpBehind", n: Math.round(-delta) };
  return { key: "goalPaceOnPace" };
}

export type GoalSummary = {
  total: number;
  avgProgress: number;
  avgPaceDelta: number;
  atRisk: number;
  behind: number;
  onTrack: number;
  done: number;
};

// Failed and cancelled goals count in the total and both averages; no goals
// give zeros throughout.
export function goalSummary(goals: readonly GoalView[], moment: Date): GoalSummary {
  const counts: Record<GoalPace, number> = { "at-risk": 0, behind: 0, "on-track": 0, ahead: 0, done: 0, failed: 0, cancelled: 0 };
  let progress = 0;
  let delta = 0;
  for (const goal of goals) {
    const info = goalPaceInfo(goal, moment);
    counts[info.pace] += 1;
    progress += goal.progress_percentage || 0;
    delta += info.paceDelta;
  }
  const total = goals.length;
  return {
    total,
    avgProgress: total === 0 ? 0 : Math.round(progress / total),
    // `|| 0` turns a rounded -0 into 0, so an even pace reads as positive.
    avgPaceDelta: total === 0 ? 0 : Math.round(delta / total) || 0,
    atRisk: counts["at-risk"],
    behind: counts.behind,
    onTrack: counts["on-track"] + counts.ahead,
    done: counts.done,
  };
}
