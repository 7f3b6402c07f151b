// The drawn part of the timeline: one bar row per line over the shared
// timeline scale (month and day header, grid, weekend shading, today): the
// lines given by index, and the day columns given.
import { useTranslation } from "react-i18next";

import { TimelineScale } from "../../../ui/timeline/timeline-scale";
import { ROW_HEIGHT, type TimelineRange } from "../../../lib/timeline/timeline-geometry";
import type { Span } from "../../../lib/timeline/timeline-window";
import { formatDay } from "../task-bits";
import type { SubtaskItem, TaskRow } from "../task-rows";
import { useTasksContext } from "../tasks-context";
import { SUBTASK_BAR_HEIGHT, TASK_BAR_HEIGHT, barOf, doneShare, priorityColor, type TimelineRow } from "./timeline-geometry";

export type HoverTip = {
  x: number;
  y: number;
  title: string;
  status: string;
  priority: string;
  start: string | null;
  due: string | null;
  assignee: string;
  actual: number;
  estimated: number;
};

export type TimelineChartProps = {
  range: TimelineRange;
  lines: readonly TimelineRow[];
  // The indices of the lines to draw, in order.
  drawn: readonly number[];
  days: Span;
  dayWidth: number;
  todayX: number | null;
  onOpenTask: (row: TaskRow) => void;
  onOpenSubtask: (row: TaskRow, subtask: SubtaskItem) => void;
  onHover: (tip: HoverTip | null) => void;
};

const hours = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

export function TimelineChart({ range, lines, drawn, days, dayWidth, todayX, onOpenTask, onOpenSubtask, onHover }: TimelineChartProps) {
  const { t } = useTranslation("tasks");
  const { colorMap } = useTasksContext();
  const bodyHeight = lines.length * ROW_HEIGHT;

  return (
    <TimelineScale range={range} dayWidth={dayWidth} bodyHeight={bodyHeight} todayX={todayX} todayLabel={t("timeline.todayLine")} days={days}>
        {drawn.map((index) => {
          const line = lines[index] as TimelineRow;
          const item = line.kind === "task" ? line.row : line.subtask;
          const statusName = line.kind === "task" ? line.row.status_name : (line.subtask.status_name ?? "");
          const statusId = line.kind === "task" ? line.row.status_id : String(line.subtask.status_id ?? "");
          const status = colorMap[statusId] ?? colorMap[statusName.toLowerCase()] ?? "#888888";
          const border = `${priorityColor(String(item.priority))}80`;
          const bar = barOf(item, range, dayWidth);
          const height = line.kind === "task" ? TASK_BAR_HEIGHT : SUBTASK_BAR_HEIGHT;
          const top = index * ROW_HEIGHT + (ROW_HEIGHT - height) / 2;
          const actual = hours(item.actual_hours);
          const estimated = hours(item.estimated_hours);
          const open = () => (line.kind === "task" ? onOpenTask(line.row) : onOpenSubtask(line.row, line.subtask));
          const hover = (e: { clientX: number; clientY: number }) =>
            onHover({
              x: e.clientX,
              y: e.clientY,
              title: item.title ?? "",
              status: statusName,
              priority: String(item.priority ?? ""),
              start: formatDay(item.start_date, "MMM d, yyyy"),
              due: formatDay(item.due_date, "MMM d, yyyy"),
              assignee: item.assignee_name ?? "",
              actual,
              estimated,
            });
          const common = {
            role: "button" as const,
            "aria-label": item.title,
            "data-timeline-bar": line.key,
            onClick: open,
            onPointerDown: (e: { stopPropagation(): void }) => e.stopPropagation(),
            onMouseMove: hover,
            onMouseLeave: () => onHover(null),
          };
          return (
            <div key={line.key} data-row-key={line.key} className="absolute right-0 left-0 border-b border-border/60" style={{ top: index * ROW_HEIGHT, height: ROW_HEIGHT }}>
              {bar?.shape === "bar" ? (
                <div {...common} className="absolute cursor-pointer overflow-hidden rounded" style={{ left: bar.left, width: bar.width, top: top - index * ROW_HEIGHT, height, backgroundColor: `${status}30`, border: `1px solid ${border}` }}>
                  <div className="h-full" style={{ width: `${doneShare(actual, estimated) * 100}%`, backgroundColor: `${status}50` }} />
                </div>
              ) : bar?.shape === "diamond" ? (
                <div {...common} className="absolute cursor-pointer rotate-45" style={{ left: bar.left - height / 2, top: top - index * ROW_HEIGHT, width: height, height, backgroundColor: `${status}30`, border: `1px solid ${border}` }} />
              ) : bar?.shape === "open" ? (
                <div {...common} className="absolute cursor-pointer rounded-l" style={{ left: bar.left, width: bar.width, top: top - index * ROW_HEIGHT, height, background: `linear-gradient(to right, ${status}30, transparent)`, borderLeft: `1px solid ${border}` }} />
              ) : null}
            </div>
          );
        })}
    </TimelineScale>
  );
}
