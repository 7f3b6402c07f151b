// A goal's row in the timeline's name column: its pace, title, team (else
// department) and values; a click opens the goal.
import { GOAL_PACE_STYLES, type GoalPace } from "../../../domains/goals/goal-helpers/goal-pace";
import type { GoalView } from "../../../domains/goals/goal-view";
import { compactGoalValues } from "../../../domains/goals/pace/compact-values";
import { ROW_HEIGHT } from "../../../lib/timeline/timeline-geometry";

export type GoalTimelineLabelProps = {
  goal: GoalView;
  pace: GoalPace;
  top: number;
  onGoalClick: (goal: GoalView) => void;
};

export function GoalTimelineLabel({ goal, pace, top, onGoalClick }: GoalTimelineLabelProps) {
  const place = goal.team_name || goal.department_name;
  return (
    <button
      type="button"
      data-timeline-label={goal.id}
      className="absolute right-0 left-0 flex items-center gap-2 border-b border-border px-3 text-left hover:bg-muted/40"
      style={{ top, height: ROW_HEIGHT }}
      onClick={() => onGoalClick(goal)}
    >
      <span aria-hidden="true" className="h-2 w-2 shrink-0 rounded-full" style={{ backgroundColor: GOAL_PACE_STYLES[pace].hex }} />
      <span className="flex min-w-0 flex-1 flex-col gap-0.5">
        <span title={goal.title} className="block truncate text-sm leading-tight font-medium">
          {goal.title}
        </span>
        <span className="flex min-w-0 items-center gap-1 text-[11px] text-muted-foreground">
          {place ? (
            <span title={place} className="min-w-0 truncate">
              {place}
            </span>
          ) : null}
          {place ? <span aria-hidden="true">·</span> : null}
          <span className="shrink-0 font-mono">{compactGoalValues(goal)}</span>
        </span>
      </span>
    </button>
  );
}
