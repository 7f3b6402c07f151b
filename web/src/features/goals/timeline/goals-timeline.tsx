// The goals timeline: one row per dated goal over a day scale the user
// zooms (wheel or buttons) and pans (dragging the empty canvas), each bar
// filled to its progress with the ideal-pace marker and its milestones, and
// the line of today. It only reads; a row or a bar opens the goal.
import { CalendarRange } from "lucide-react";
import { useMemo, useState, type PointerEvent as ReactPointerEvent } from "react";
import { useTranslation } from "react-i18next";

import { goalPaceInfo } from "../../../domains/goals/goal-helpers/goal-pace";
import type { GoalView } from "../../../domains/goals/goal-view";
import { ROW_HEIGHT, todayOffset } from "../../../lib/timeline/timeline-geometry";
import { indicesToDraw } from "../../../lib/timeline/timeline-window";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { TimelineColumns } from "../../../ui/timeline/timeline-columns";
import { TimelineScale, headerHeightFor } from "../../../ui/timeline/timeline-scale";
import { useTimelineWindow } from "../../../ui/timeline/use-timeline-window";
import { useTimelineZoom } from "../../../ui/timeline/use-timeline-zoom";
import { GoalTimelineBar, type GoalTimelineBarTexts } from "./goal-timeline-bar";
import { GoalTimelineLabel } from "./goal-timeline-label";
import { goalBar, goalTimelineRange, localDayNumber, timelineRows, type TimelineGoalRow } from "./goal-timeline-layout";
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
  const headerHeight = headerHeightFor(zoom.dayWidth);
  // Only the rows and days in view (and a margin) are drawn, so a thousand
  // goals cost about what one screen of them does.
  const view = useTimelineWindow(zoom.pane, { rowCount: rows.length, rowHeight: ROW_HEIGHT, headerHeight, dayCount: rows.length === 0 ? 0 : range.totalDays + 1, dayWidth: zoom.dayWidth });
  const drawn = indicesToDraw(view.rows, rows.length);
  const barTexts = useMemo<GoalTimelineBarTexts>(
    () => ({ idealPace: t("timeline.idealPaceLabel", { defaultValue: "ideal pace" }), complete: t("timeline.completedLabel", { defaultValue: "Complete" }) }),
    [t],
  );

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
        labels={
          <div className="relative" style={{ height: bodyHeight }}>
            {drawn.map((index) => {
              const { goal, info } = rows[index] as TimelineGoalRow;
              return <GoalTimelineLabel key={goal.id} goal={goal} pace={info.pace} top={index * ROW_HEIGHT} onGoalClick={onGoalClick} />;
            })}
          </div>
        }
      >
        <TimelineScale
          range={range}
          dayWidth={w}
          bodyHeight={bodyHeight}
          todayX={zoom.todayX}
          todayLabel={t("timeline.todayLabel", { defaultValue: "Today" })}
          todayLineClassName="bg-destructive/70"
          days={view.days}
        >
          {drawn.map((index) => {
            const row = rows[index] as TimelineGoalRow;
            const bar = goalBar(row, range, w);
            return (
              <div key={row.goal.id} className="absolute right-0 left-0 border-b border-border/60" style={{ top: index * ROW_HEIGHT, height: ROW_HEIGHT }}>
                <GoalTimelineBar row={row} left={bar.left} width={bar.width} dayWidth={w} texts={barTexts} onGoalClick={onGoalClick} />
              </div>
            );
          })}
        </TimelineScale>
      </TimelineColumns>
    </div>
  );
}
