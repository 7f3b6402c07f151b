// The name of each pace, as the list's section headers and the timeline's
// legend write it; each has a singular and a plural form.
import type { GoalPace } from "../goal-helpers/goal-pace";

export const GOAL_PACE_LABELS: Record<GoalPace, { key: string; label: string }> = {
  "at-risk": { key: "paceList.pace.atRisk", label: "At risk" },
  behind: { key: "paceList.pace.behind", label: "Behind pace" },
  "on-track": { key: "paceList.pace.onTrack", label: "On track" },
  ahead: { key: "paceList.pace.ahead", label: "Ahead of pace" },
  done: { key: "paceList.pace.done", label: "Completed" },
  failed: { key: "paceList.pace.failed", label: "Failed" },
  cancelled: { key: "paceList.pace.cancelled", label: "Cancelled" },
};
