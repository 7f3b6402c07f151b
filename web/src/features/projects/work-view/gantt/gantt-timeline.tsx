// `GanttTimeline`: a project's milestones, tasks and subtasks as bars over
// a day scale. It only reads: the user zooms (wheel or buttons), pans by
// dragging, expands milestones and tasks and clicks a bar to open the item
// through the caller; the data and the expanded sets are the caller's.
// Only the rows and day columns near the pane's view are drawn, and the rows
// around the one holding keyboard focus, so that a plan of thousands of rows
// scrolls as lightly as a short one.
import { format } from "date-fns";
import { enUS } from "date-fns/locale";
import { CalendarDays } from "lucide-react";
import { useMemo, useRef, useState, type FocusEvent as ReactFocusEvent, type MouseEvent as ReactMouseEvent, type PointerEvent as ReactPointerEvent } from "react";
import { useTranslation } from "react-i18next";

import type { Milestone, Subtask, Task } from "../../../../api/records/work";
import { TimelineColumns } from "../../../../ui/timeline/timeline-columns";
import { TimelineScale, headerHeightFor } from "../../../../ui/timeline/timeline-scale";
import { TimelineZoomBar } from "../../../../ui/timeline/timeline-zoom-bar";
import { useTimelineWindow } from "../../../../ui/timeline/use-timeline-window";
import { useTimelineZoom } from "../../../../ui/timeline/use-timeline-zoom";
import { HEADER_HEIGHT, ROW_HEIGHT, VISIBLE_HEIGHT, readDay, todayOffset } from "../../../../lib/timeline/timeline-geometry";
import { focusedRowKey } from "../../../../lib/timeline/focused-row";
import { FOCUS_REACH_ROWS, focusLeaves, indicesToDraw } from "../../../../lib/timeline/timeline-window";
import { useChipLabels } from "../../../../domains/projects/chip-labels";
import type { ColorMap } from "../work-model";
import { GanttBarView } from "./gantt-bar";
import { barColors, ganttBar, ganttRange, ganttRows, rowHours, tasksByMilestoneId, unscheduledCount, type GanttPlan, type GanttRow } from "./gantt-geometry";
import { GanttLabelRow, type GanttLabelTexts } from "./gantt-labels";
import { GanttTooltipCard } from "./gantt-tooltip-card";
import { useFloatingTooltip } from "./use-floating-tooltip";

export type GanttTimelineProps = GanttPlan & {
  expandedMilestones: ReadonlySet<string>;
  expandedTasks: ReadonlySet<string>;
  toggleMilestone: (id: string) => void;
  toggleTask: (id: string) => void;
  taskStatusColorMap: ColorMap;
  onMilestoneClick: (milestone: Milestone) => void;
  onTaskClick: (task: Task) => void;
  onSubtaskClick: (subtask: Subtask) => void;
  // Today as `yyyy-MM-dd`; the local day of now unless given.
  today?: string;
};

const LABEL_COLUMN = 240;
// A press that moved farther than this was a pan, not a click on a bar.
const CLICK_SLOP_PX = 4;
const SCROLLBAR_ROOM = 24;

const rowKey = (row: GanttRow) => `${row.kind}-${row.id}`;

export function GanttTimeline(props: GanttTimelineProps) {
  const { t } = useTranslation("common");
  const { milestones, tasks, subtasksByTaskId, tasksByMilestone, unassignedTasks, expandedMilestones, expandedTasks, taskStatusColorMap } = props;
  const range = useMemo(() => ganttRange({ milestones, tasks, subtasksByTaskId }), [milestones, tasks, subtasksByTaskId]);
  const rows = useMemo(
    () => ganttRows({ milestones, tasks, subtasksByTaskId, tasksByMilestone, unassignedTasks }, { expandedMilestones, expandedTasks }),
    [milestones, tasks, subtasksByTaskId, tasksByMilestone, unassignedTasks, expandedMilestones, expandedTasks],
  );
  const unscheduled = useMemo(() => unscheduledCount({ milestones, tasks, subtasksByTaskId }), [milestones, tasks, subtasksByTaskId]);
  const plan = useMemo(() => ({ tasks, subtasksByTaskId, tasksOfMilestone: tasksByMilestoneId(tasks) }), [tasks, subtasksByTaskId]);
  const todayDay = readDay(props.today ?? format(new Date(), "yyyy-MM-dd"));
  const zoom = useTimelineZoom({ totalDays: range?.totalDays ?? 0, todayOffset: range && todayDay !== null ? todayOffset(range, todayDay) : null });
  const pressedAt = useRef<{ x: number; y: number } | null>(null);
  const tooltip = useFloatingTooltip();
  const headerHeight = headerHeightFor(zoom.dayWidth);
  const view = useTimelineWindow(zoom.pane, { rowCount: rows.length, rowHeight: ROW_HEIGHT, headerHeight, dayCount: range ? range.totalDays + 1 : 0, dayWidth: zoom.dayWidth });
  const [focusedKey, setFocusedKey] = useState<string | null>(null);
  const focused = focusedKey === null ? -1 : rows.findIndex((row) => rowKey(row) === focusedKey);
  const drawn = indicesToDraw(view.rows, rows.length, focused, FOCUS_REACH_ROWS);
  const chips = useChipLabels();
  const collapse = t("collapse", { defaultValue: "Collapse" });
  const expand = t("expand", { defaultValue: "Expand" });
  const labelTexts = useMemo<GanttLabelTexts>(() => ({ ...chips, collapse, expand }), [chips, collapse, expand]);

  if (!range) {
    return (
      <div className="flex flex-col items-center justify-center gap-2 rounded-lg border-2 border-dashed border-border px-6 py-12 text-center" data-gantt-empty="">
        <CalendarDays aria-hidden="true" className="h-8 w-8 text-muted-foreground" />
        <p className="text-sm font-semibold text-foreground">{t("timelineNoItems", { defaultValue: "No scheduled items to display on the timeline" })}</p>
        <p className="text-sm text-muted-foreground">{t("timelineNoItemsHint", { defaultValue: "Add dates to milestones and tasks to see them here" })}</p>
      </div>
    );
  }

  const w = zoom.dayWidth;
  const bodyHeight = rows.length * ROW_HEIGHT;
  // The label rows end where the chart's rows do, whatever the header's
  // height, so that both scroll alike to the last row.
  const labelsHeight = Math.min(VISIBLE_HEIGHT, VISIBLE_HEIGHT + HEADER_HEIGHT - headerHeight);
  const leave = (e: ReactFocusEvent) => {
    if (focusLeaves(e)) setFocusedKey(null);
  };
  const open = (row: GanttRow) => {
    if (row.kind === "milestone") props.onMilestoneClick(row.item);
    else if (row.kind === "task") props.onTaskClick(row.item);
    else props.onSubtaskClick(row.item);
  };
  const clickBar = (row: GanttRow) => (e: ReactMouseEvent) => {
    const from = pressedAt.current;
    if (from && Math.hypot(e.clientX - from.x, e.clientY - from.y) > CLICK_SLOP_PX) return;
    open(row);
  };
  const hover = (row: GanttRow) => (e: ReactPointerEvent) => {
    const hours = rowHours(row, plan);
    const summed = row.kind !== "subtask";
    tooltip.showTooltip(
      e,
      <GanttTooltipCard
        title={row.item.title ?? ""}
        statusName={row.item.status_name}
        priority={row.kind === "milestone" ? undefined : row.item.priority}
        startDate={row.item.start_date}
        dueDate={row.item.due_date}
        assigneeName={row.kind === "milestone" ? undefined : row.item.assignee_name}
        actualHours={summed ? hours.actual || undefined : row.item.actual_hours}
        estimatedHours={summed ? hours.estimated || undefined : row.item.estimated_hours}
      />,
    );
  };

  return (
    <div className="space-y-2" data-gantt-timeline="" onFocus={(e) => setFocusedKey(focusedRowKey(e))} onBlur={leave}>
      <div className="flex items-center gap-2 text-sm">
        <span className="text-muted-foreground" data-gantt-count="">
          {rows.length} {t("items", { defaultValue: "items" })}
        </span>
        <span className="flex-1" />
        <TimelineZoomBar
          zoom={zoom}
          labels={{ zoomOut: t("zoomOut", { defaultValue: "Zoom out" }), zoomIn: t("zoomIn", { defaultValue: "Zoom in" }), today: t("today", { defaultValue: "Today" }) }}
        />
      </div>
      <TimelineColumns
        zoom={zoom}
        labelWidth={LABEL_COLUMN}
        title={t("timeline", { defaultValue: "Timeline" })}
        headerHeight={headerHeight}
        labelsMaxHeight={labelsHeight}
        paneMaxHeight={VISIBLE_HEIGHT + HEADER_HEIGHT}
        labels={
          <>
            <div className="relative" style={{ height: bodyHeight }}>
              {drawn.map((index) => {
                const row = rows[index] as GanttRow;
                return (
                  <div key={rowKey(row)} data-timeline-row="" data-row-key={rowKey(row)} className="absolute right-0 left-0" style={{ top: index * ROW_HEIGHT }}>
                    <GanttLabelRow row={row} colors={taskStatusColorMap} toggleMilestone={props.toggleMilestone} toggleTask={props.toggleTask} texts={labelTexts} />
                  </div>
                );
              })}
            </div>
            {/* Room for the chart's horizontal scroll bar, which shortens its rows' view. */}
            {bodyHeight > labelsHeight ? <div aria-hidden="true" style={{ height: SCROLLBAR_ROOM }} /> : null}
          </>
        }
        onPointerDown={(e) => {
          pressedAt.current = { x: e.clientX, y: e.clientY };
          tooltip.hideTooltip();
          zoom.onPanStart(e);
        }}
      >
        <TimelineScale
          range={range}
          dayWidth={w}
          bodyHeight={bodyHeight}
          todayX={zoom.todayX}
          todayLabel={t("today", { defaultValue: "Today" })}
          monthLocale={enUS}
          todayLineClassName="opacity-70"
          days={view.days}
        >
          {drawn.map((index) => (
            <div key={`line-${rowKey(rows[index] as GanttRow)}`} aria-hidden="true" className="pointer-events-none absolute right-0 left-0 border-b border-border/60" style={{ top: index * ROW_HEIGHT, height: ROW_HEIGHT }} />
          ))}
          {drawn.map((index) => {
            const row = rows[index] as GanttRow;
            const bar = ganttBar(row.item, range, w);
            if (!bar) return null;
            return (
              <GanttBarView
                key={rowKey(row)}
                rowKey={rowKey(row)}
                row={row}
                bar={bar}
                colors={barColors(row, taskStatusColorMap)}
                progress={rowHours(row, plan).progress}
                top={index * ROW_HEIGHT}
                onClick={clickBar(row)}
                onHover={hover(row)}
                onMove={tooltip.moveTooltip}
                onLeave={tooltip.hideTooltip}
              />
            );
          })}
        </TimelineScale>
      </TimelineColumns>
      {unscheduled > 0 ? (
        <p className="text-xs text-muted-foreground" data-gantt-unscheduled="">
          {t("timelineUnscheduled", { count: unscheduled, defaultValue_one: "{{count}} unscheduled item — switch to list view to see all", defaultValue_other: "{{count}} unscheduled items — switch to list view to see all" })}
        </p>
      ) : null}
      {tooltip.tooltip}
    </div>
  );
}
