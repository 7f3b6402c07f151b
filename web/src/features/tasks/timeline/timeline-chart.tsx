// The drawn part of the timeline: month and day header, grid, weekend
// shading, one bar row per line and the line of today.
import { format } from "date-fns";
import { useTranslation } from "react-i18next";

import { dateLocale } from "../../../lib/date-locale";
import { formatDay } from "../task-bits";
import type { SubtaskItem, TaskRow } from "../task-rows";
import { useTasksContext } from "../tasks-context";
import {
  DAY_NUMBERS_MIN_DAY_WIDTH,
  LONG_MONTH_LABEL_MIN_PX,
  ROW_HEIGHT,
  SUBTASK_BAR_HEIGHT,
  TASK_BAR_HEIGHT,
  WEEKEND_MIN_DAY_WIDTH,
  barOf,
  dayText,
  doneShare,
  isWeekend,
  priorityColor,
  type TimelineRange,
  type TimelineRow,
} from "./timeline-geometry";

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
  dayWidth: number;
  headerHeight: number;
  todayX: number | null;
  onOpenTask: (row: TaskRow) => void;
  onOpenSubtask: (row: TaskRow, subtask: SubtaskItem) => void;
  onHover: (tip: HoverTip | null) => void;
};

const hours = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

export function TimelineChart({ range, lines, dayWidth, headerHeight, todayX, onOpenTask, onOpenSubtask, onHover }: TimelineChartProps) {
  const { t } = useTranslation("tasks");
  const { colorMap } = useTasksContext();
  const width = range.totalDays * dayWidth;
  const bodyHeight = lines.length * ROW_HEIGHT;
  const locale = dateLocale();
  const showDays = dayWidth >= DAY_NUMBERS_MIN_DAY_WIDTH;
  const showWeekends = dayWidth >= WEEKEND_MIN_DAY_WIDTH;
  const days = Array.from({ length: range.totalDays + 1 }, (_, i) => range.start + i);

  return (
    <div className="relative" style={{ width, height: headerHeight + bodyHeight }}>
      <div className="sticky top-0 z-10 border-b border-border bg-card" style={{ height: headerHeight }}>
        {range.months.map((m) => {
          const px = m.days * dayWidth;
          const date = new Date(m.year, m.month, 1);
          return (
            <div key={`${m.year}-${m.month}`} className="absolute top-0 truncate border-l border-border px-1.5 pt-1 text-xs font-medium" style={{ left: m.startDay * dayWidth, width: px, height: 36 }}>
              {px >= LONG_MONTH_LABEL_MIN_PX ? (
                format(date, "MMMM yyyy", { locale })
              ) : (
                <span className="flex flex-col leading-tight">
                  <span>{format(date, "MMM", { locale })}</span>
                  <span className="text-[10px] text-muted-foreground">{m.year}</span>
                </span>
              )}
            </div>
          );
        })}
        {showDays
          ? days.map((d, i) => (
              <span key={d} className="absolute text-center text-[10px] text-muted-foreground" style={{ left: i * dayWidth, width: dayWidth, top: 36 }}>
                {Number(dayText(d).slice(8))}
              </span>
            ))
          : null}
      </div>
      <div className="absolute left-0" style={{ top: headerHeight, width, height: bodyHeight }}>
        {showWeekends
          ? days.map((d, i) =>
              isWeekend(d) ? <div key={`w${d}`} className="absolute top-0 bottom-0 bg-muted/40" style={{ left: i * dayWidth, width: dayWidth }} /> : null,
            )
          : null}
        {showWeekends ? (
          <div
            className="absolute inset-0"
            style={{ backgroundImage: `repeating-linear-gradient(to right, var(--color-border) 0 1px, transparent 1px ${dayWidth}px)` }}
          />
        ) : null}
        {range.months.map((m) => (
          <div key={`m${m.year}-${m.month}`} className="absolute top-0 bottom-0 w-px bg-border" style={{ left: m.startDay * dayWidth }} />
        ))}
        {lines.map((line, index) => {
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
            <div key={line.key} className="absolute right-0 left-0 border-b border-border/60" style={{ top: index * ROW_HEIGHT, height: ROW_HEIGHT }}>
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
      </div>
      {todayX !== null ? (
        <div className="pointer-events-none absolute top-0 z-20" style={{ left: todayX, height: headerHeight + bodyHeight }} aria-label={t("timeline.todayLine")} data-today-line="">
          <div className="absolute top-0 bottom-0 w-0.5 -translate-x-1/2 bg-red-500" />
          <div className="absolute h-2.5 w-2.5 -translate-x-1/2 rounded-full bg-red-500" style={{ top: headerHeight - 5 }} />
        </div>
      ) : null}
    </div>
  );
}
