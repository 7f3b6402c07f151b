// The timeline view: dated tasks and their subtasks as bars on a calendar,
// with a line for today, zoom by day width and panning by dragging. Only
// the rows and day columns near the chart's view are drawn, and the rows
// around the one holding keyboard focus, so thousands of tasks scroll like a
// screenful and Tab finds the next row before a lagging frame scrolls.
import { useCallback, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../../ui/blocks/empty-state";
import { headerHeightFor } from "../../../ui/timeline/timeline-scale";
import { useTipSlot } from "../../../ui/layers/tip-slot";
import { TimelineColumns } from "../../../ui/timeline/timeline-columns";
import { TimelineZoomBar } from "../../../ui/timeline/timeline-zoom-bar";
import { useTimelineWindow } from "../../../ui/timeline/use-timeline-window";
import { useTimelineZoom } from "../../../ui/timeline/use-timeline-zoom";
import { useChipLabels } from "../../../domains/projects/chip-labels";
import { formatTenthHours } from "../../../lib/format-duration";
import { ROW_HEIGHT, VISIBLE_HEIGHT, dayNumber } from "../../../lib/timeline/timeline-geometry";
import { focusedRowKey } from "../../../lib/timeline/focused-row";
import { FOCUS_REACH_ROWS, focusLeaves, indicesToDraw } from "../../../lib/timeline/timeline-window";
import { toggled } from "../../../lib/toggled";
import { dateInZone } from "../../../timer/time-zone";
import { statusLabel } from "../task-bits";
import type { TaskRow } from "../task-rows";
import { useTasksContext } from "../tasks-context";
import { TimelineChart, type HoverTip } from "./timeline-chart";
import { LABEL_COLUMN, timelineRange, timelineRows, type TimelineRow } from "./timeline-geometry";
import { TimelineLabel } from "./timeline-label";

export function TaskTimelineView({ rows }: { rows: readonly TaskRow[] }) {
  const { t } = useTranslation("tasks");
  const { today, colorMap, openTask, openSubtask } = useTasksContext();
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(new Set());
  // The hover card redraws alone as the pointer moves, not the chart.
  const tip = useTipSlot<HoverTip>();
  const [focusedKey, setFocusedKey] = useState<string | null>(null);
  const toggle = useCallback((id: string) => setExpanded((current) => toggled(current, id)), []);

  const range = useMemo(() => timelineRange(rows), [rows]);
  const { rows: lines, unscheduled } = useMemo(() => timelineRows(rows, expanded), [rows, expanded]);
  // Today's line runs through the middle of its day.
  const offset = range ? dayNumber(dateInZone(today.now, today.zone)) - range.start + 0.5 : null;
  const zoom = useTimelineZoom({
    totalDays: range?.totalDays ?? 0,
    todayOffset: range && offset !== null && offset >= 0 && offset <= range.totalDays ? offset : null,
  });
  const width = zoom.dayWidth;
  const headerHeight = headerHeightFor(width);
  const view = useTimelineWindow(zoom.pane, { rowCount: lines.length, rowHeight: ROW_HEIGHT, headerHeight, dayCount: range ? range.totalDays + 1 : 0, dayWidth: width });
  const focused = focusedKey === null ? -1 : lines.findIndex((line) => line.key === focusedKey);
  const drawn = indicesToDraw(view.rows, lines.length, focused, FOCUS_REACH_ROWS);
  const labels = useChipLabels();

  if (!range) {
    return <EmptyState title={t("timeline.emptyTitle")} description={t("timeline.emptyDescription")} />;
  }


  return (
    <div className="space-y-2" data-task-timeline="" onFocus={(e) => setFocusedKey(focusedRowKey(e))} onBlur={(e) => focusLeaves(e) && setFocusedKey(null)}>
      <div className="flex items-center gap-2 text-sm">
        <span className="text-muted-foreground">{t("timeline.items", { count: lines.length })}</span>
        <span className="flex-1" />
        <TimelineZoomBar zoom={zoom} labels={{ zoomOut: t("timeline.zoomOut"), zoomIn: t("timeline.zoomIn"), today: t("timeline.today"), zoom: t("timeline.zoom") }} />
      </div>
      <TimelineColumns
        zoom={zoom}
        labelWidth={LABEL_COLUMN}
        title={t("timeline.header")}
        headerHeight={headerHeight}
        labelsMaxHeight={VISIBLE_HEIGHT}
        paneMaxHeight={VISIBLE_HEIGHT + headerHeight}
        fixedHeight
        onPaneMouseLeave={() => tip.set(null)}
        labels={
          <div className="relative" style={{ height: lines.length * ROW_HEIGHT }}>
            {drawn.map((index) => {
              const line = lines[index] as TimelineRow;
              return (
                <div key={line.key} data-timeline-row="" data-row-key={line.key} data-row-index={index} className="absolute right-0 left-0" style={{ top: index * ROW_HEIGHT }}>
                  <TimelineLabel line={line} expanded={expanded.has(line.row.id)} colorMap={colorMap} onToggle={toggle} openTask={openTask} openSubtask={openSubtask} labels={labels} />
                </div>
              );
            })}
          </div>
        }
      >
        <TimelineChart
          range={range}
          lines={lines}
          drawn={drawn}
          days={view.days}
          dayWidth={width}
          todayX={zoom.todayX}
          onOpenTask={openTask}
          onOpenSubtask={openSubtask}
          onHover={tip.set}
        />
      </TimelineColumns>
      {unscheduled > 0 ? <p className="text-xs text-muted-foreground">{t("timeline.unscheduled", { count: unscheduled })}</p> : null}
      <tip.Shown>{(shown) => <TimelineTip tip={shown} />}</tip.Shown>
    </div>
  );
}

function TimelineTip({ tip }: { tip: HoverTip }) {
  const { t } = useTranslation("tasks");
  const priority = tip.priority === "urgent" ? "critical" : tip.priority;
  const priorityKey = `priority${priority.charAt(0).toUpperCase()}${priority.slice(1)}`;
  return (
    <div role="tooltip" className="pointer-events-none fixed z-[9999] max-w-[280px] rounded-md border border-border bg-card p-2 text-xs shadow-floating" style={{ left: tip.x + 12, top: tip.y - 8, transform: "translateY(-100%)" }}>
      <div className="font-semibold">{tip.title}</div>
      <div>
        {t("timeline.status")} {statusLabel(tip.status, t)} · {t(`common:${priorityKey}`, { defaultValue: tip.priority })}
      </div>
      <div>
        {tip.start ?? "?"} → {tip.due ?? "?"}
      </div>
      {tip.assignee ? (
        <div>
          {t("timeline.assignee")} {tip.assignee}
        </div>
      ) : null}
      <div className="tabular-nums">
        {formatTenthHours(tip.actual)} / {formatTenthHours(tip.estimated)}
      </div>
      <div className="text-muted-foreground">{t("timeline.clickToEdit")}</div>
    </div>
  );
}
