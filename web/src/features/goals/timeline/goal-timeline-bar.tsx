// One goal's bar on the timeline: filled to its progress, with the marker of
// where an even pace would stand and its milestones. A button, so it opens
// the goal by click, Enter or Space; a press on it never starts a pan.
import { format } from "date-fns";

import { GOAL_PACE_STYLES } from "../../../domains/goals/goal-helpers/goal-pace";
import type { GoalView } from "../../../domains/goals/goal-view";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { idealPaceX, milestoneMarks, progressFillPct, type TimelineGoalRow } from "./goal-timeline-layout";

const BAR_TOP = 10;
const BAR_HEIGHT = 24;
const LABEL_MIN_WIDTH = 60;
const WHITE_LABEL_ABOVE = 40;

export type GoalTimelineBarProps = {
  row: TimelineGoalRow;
  left: number;
  width: number;
  dayWidth: number;
  // The texts every bar shares, looked up once for the whole timeline.
  texts: GoalTimelineBarTexts;
  onGoalClick: (goal: GoalView) => void;
};

export type GoalTimelineBarTexts = { idealPace: string; complete: string };

export function GoalTimelineBar({ row, left, width, dayWidth, texts, onGoalClick }: GoalTimelineBarProps) {
  const { goal, info } = row;
  const hex = GOAL_PACE_STYLES[info.pace].hex;
  const done = info.pace === "done";
  const progress = goal.progress_percentage || 0;
  const fill = progressFillPct(progress);
  const marker = idealPaceX(info, width);
  const locale = dateLocale();
  const tooltip =
    info.startDate && info.dueDate ? `${goal.title} — ${format(info.startDate, "MMM d", { locale })} → ${format(info.dueDate, "MMM d", { locale })}` : goal.title;

  return (
    <button
      type="button"
      data-goal-bar="true"
      data-goal-id={goal.id}
      title={tooltip}
      className="absolute rounded text-left focus-visible:ring-2 focus-visible:ring-ring focus-visible:outline-none"
      style={{
        left,
        width,
        top: BAR_TOP,
        height: BAR_HEIGHT,
        backgroundColor: `color-mix(in srgb, ${hex} 22%, var(--color-muted))`,
        border: `1px solid color-mix(in srgb, ${hex} 55%, var(--color-border))`,
      }}
      onClick={() => onGoalClick(goal)}
    >
      {fill > 0 ? (
        <span aria-hidden="true" className="absolute inset-y-0 left-0 rounded-[3px]" style={{ width: `${fill}%`, backgroundColor: hex, opacity: done ? 1 : 0.85 }} />
      ) : null}
      {marker !== null ? (
        <span role="img" aria-label={texts.idealPace} data-ideal-pace="" className="absolute w-0.5 bg-foreground/70" style={{ left: marker, top: -3, bottom: -3 }} />
      ) : null}
      {milestoneMarks(row, dayWidth).map((m) => (
        <span
          key={m.key}
          title={m.completed ? `${m.title} ✓` : m.title}
          data-milestone={m.key}
          className={cn("absolute top-1/2 h-2.5 w-2.5 -translate-x-1/2 -translate-y-1/2 rotate-45", m.completed ? "bg-sage" : "bg-foreground/70")}
          style={{ left: m.x }}
        />
      ))}
      {width > LABEL_MIN_WIDTH ? (
        <span className={cn("relative block truncate px-2 text-[11px] leading-[22px] font-medium", progress > WHITE_LABEL_ABOVE ? "text-white" : "text-foreground")}>
          {done ? `✓ ${texts.complete}` : `${progress}%`}
        </span>
      ) : null}
    </button>
  );
}
