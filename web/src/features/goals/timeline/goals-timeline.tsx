// The goals timeline: one row per dated goal over a day scale the user
// zooms (wheel or buttons) and pans (dragging the empty canvas), each bar
// filled to its progress with the ideal-pace marker and its milestones, and
// the line of today. It only reads; a row or a bar opens the goal.
import { CalendarRange } from "lucide-react";
import { useMemo, useState, type PointerEvent as ReactPointerEvent } from "react";
import { useTranslation } from "react-i18next";

import { GOAL_PACE_STYLES, goalPaceInfo } from "../../../domains/goals/goal-helpers/goal-pace";
import type { GoalView } from "../../../domains/goals/goal-view";
import { compactGoalValues } from "../../../domains/goals/pace/compact-values";
import { ROW_HEIGHT, todayOffset } from "../../../lib/timeline/timeline-geometry";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { TimelineColumns } from "../../../ui/timeline/timeline-columns";
import { TimelineScale, headerHeightFor } from "../../../ui/timeline/timeline-scale";
import { useTimelineZoom } from "../../../ui/timeline/use-timeline-zoom";
import { GoalTimelineBar } from "./goal-timeline-bar";
import { goalBar, goalTimelineRange, localDayNumber, timelineRows } from "./goal-timeline-layout";
import { GoalTimelineToolbar } from "./goal-timeline-toolbar";

export type GoalsTimelineProps = {
  goals: readonly GoalView[];
  onGoalClick: (goal: GoalView) => void;
};

const LABEL_COLUMN = 240;
const MAX_VIEW_HEIGHT = 600;
const NO_RANGE = { start: 0, totalDays: 0, months: [] };

export function GoalsTimeline({ goals, onGoalClick }: GoalsTimelineProps) {
  const { t } = useTranslation("goals");
  // The moment of comparison stays put while the timeline is shown.
  const [moment] = useState(() => new Date());
  const rows = useMemo(() => timelineRows(goals, (g) => goalPaceInfo(g, moment)), [goals, moment]);
  const range = useMemo(() => goalTimelineRange(rows) ?? NO_RANGE, [rows]);
  const zoom = useTimelineZoom({ totalDays: rows.length === 0 ? 0 : Math.max(1, range.totalDays), todayOffset: todayOffset(range, localDayNumber(moment)) });

  if (rows.length === 0) {
    return (
      <EmptyState
        icon={CalendarRange}
        title={t("timeline.noGoalsInTimelineTitle", { defaultValue: "No dated goals to show" })}
        description={t("timeline.noGoalsInTimelineDesc", { defaultValue: "Timeline view shows goals that have a start and due date." })}
      />
    );
  }

  const w = zoom.dayWidth;
  const headerHeight = headerHeightFor(w);
  const bodyHeight = rows.length * ROW_HEIGHT;
  // A press on a bar opens the goal; anywhere else on the canvas it pans.
  const onPointerDown = (e: ReactPointerEvent<HTMLDivElement>) => {
    if (e.target instanceof Element && e.target.closest('[data-goal-bar="true"]')) return;
    zoom.onPanStart(e);
  };

  return (
    <div className="space-y-2" data-goals-timeline="">
      <GoalTimelineToolbar count={rows.length} zoom={zoom} />
      <TimelineColumns
        zoom={zoom}
        labelWidth={LABEL_COLUMN}
        title={t("timeline.columnGoal", { defaultValue: "Goal" })}
        headerHeight={headerHeight}
        labelsMaxHeight={MAX_VIEW_HEIGHT - headerHeight}
        paneMaxHeight={MAX_VIEW_HEIGHT}
        onPointerDown={onPointerDown}
        labels={rows.map(({ goal, info }) => {
          const place = goal.team_name || goal.department_name;
          return (
            <button
              key={goal.id}
              type="button"
              data-timeline-label={goal.id}
              className="flex w-full items-center gap-2 border-b border-border px-3 text-left hover:bg-muted/40"
              style={{ height: ROW_HEIGHT }}
              onClick={() => onGoalClick(goal)}
            >
              <span aria-hidden="true" className="h-2 w-2 shrink-0 rounded-full" style={{ backgroundColor: GOAL_PACE_STYLES[info.pace].hex }} />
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
        })}
      >
        <TimelineScale
          range={range}
          dayWidth={w}
          bodyHeight={bodyHeight}
          todayX={zoom.todayX}
          todayLabel={t("timeline.todayLabel", { defaultValue: "Today" })}
          todayLineClassName="bg-destructive/70"
        >
          {rows.map((row, index) => {
            const bar = goalBar(row, range, w);
            return (
              <div key={row.goal.id} className="absolute right-0 left-0 border-b border-border/60" style={{ top: index * ROW_HEIGHT, height: ROW_HEIGHT }}>
                <GoalTimelineBar row={row} left={bar.left} width={bar.width} dayWidth={w} onGoalClick={onGoalClick} />
              </div>
            );
          })}
        </TimelineScale>
      </TimelineColumns>
    </div>
  );
}
