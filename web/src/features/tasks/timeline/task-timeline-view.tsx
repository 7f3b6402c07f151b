// The timeline view: dated tasks and their subtasks as bars on a calendar,
// with a line for today, zoom by day width and panning by dragging. Only
// the rows and day columns near the chart's view are drawn, and the rows
// around the one holding keyboard focus, so thousands of tasks scroll like a
// screenful and Tab finds the next row before a lagging frame scrolls.
import { ZoomIn, ZoomOut } from "lucide-react";
import { useCallback, useMemo, useState, type FocusEvent as ReactFocusEvent } from "react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../../ui/blocks/empty-state";
import { buttonSecondary, iconButton } from "../../../ui/design/recipes";
import { headerHeightFor } from "../../../ui/timeline/timeline-scale";
import { useTipSlot } from "../../../ui/layers/tip-slot";
import { useLevelLabels } from "../../../ui/timeline/use-level-labels";
import { useTimelineWindow } from "../../../ui/timeline/use-timeline-window";
import { useTimelineZoom } from "../../../ui/timeline/use-timeline-zoom";
import { useChipLabels } from "../../../domains/projects/chip-labels";
import { cn } from "../../../lib/cn";
import { formatTenthHours } from "../../../lib/format-duration";
import { ROW_HEIGHT, VISIBLE_HEIGHT, dayNumber } from "../../../lib/timeline/timeline-geometry";
import { FOCUS_REACH_ROWS, focusLeaves, indicesToDraw } from "../../../lib/timeline/timeline-window";
import { toggled } from "../../../lib/toggled";
import { dateInZone } from "../../../timer/time-zone";
import { statusLabel } from "../task-bits";
import type { TaskRow } from "../task-rows";
import { useTasksContext } from "../tasks-context";
import { TimelineChart, type HoverTip } from "./timeline-chart";
import { LABEL_COLUMN, timelineRange, timelineRows, type TimelineRow } from "./timeline-geometry";
import { TimelineLabel } from "./timeline-label";

// The row a focus event's control belongs to, by its key; null outside rows.
const rowKeyOf = (e: ReactFocusEvent) => (e.target instanceof Element ? (e.target.closest("[data-row-key]")?.getAttribute("data-row-key") ?? null) : null);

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
  const { labelsRef, follow, labelEvents } = useLevelLabels(zoom.pane, headerHeight);
  const view = useTimelineWindow(zoom.pane, { rowCount: lines.length, rowHeight: ROW_HEIGHT, headerHeight, dayCount: range ? range.totalDays + 1 : 0, dayWidth: width });
  const focused = focusedKey === null ? -1 : lines.findIndex((line) => line.key === focusedKey);
  const drawn = indicesToDraw(view.rows, lines.length, focused, FOCUS_REACH_ROWS);
  const labels = useChipLabels();

  if (!range) {
    return <EmptyState title={t("timeline.emptyTitle")} description={t("timeline.emptyDescription")} />;
  }


  return (
    <div className="space-y-2" data-task-timeline="" onFocus={(e) => setFocusedKey(rowKeyOf(e))} onBlur={(e) => focusLeaves(e) && setFocusedKey(null)}>
      <div className="flex items-center gap-2 text-sm">
        <span className="text-muted-foreground">{t("timeline.items", { count: lines.length })}</span>
        <span className="flex-1" />
        <button type="button" className={iconButton} aria-label={t("timeline.zoomOut")} disabled={!zoom.canZoomOut} onClick={zoom.zoomOut}>
          <ZoomOut aria-hidden="true" className="h-4 w-4" />
        </button>
        <span className="w-12 text-center text-xs tabular-nums" aria-label={t("timeline.zoom")}>
          {zoom.percent}%
        </span>
        <button type="button" className={iconButton} aria-label={t("timeline.zoomIn")} disabled={!zoom.canZoomIn} onClick={zoom.zoomIn}>
          <ZoomIn aria-hidden="true" className="h-4 w-4" />
        </button>
        <button type="button" className={cn(buttonSecondary, "h-8 px-3 text-xs")} onClick={zoom.scrollToToday}>
          {t("timeline.today")}
        </button>
      </div>
      <div className="flex overflow-hidden rounded-md border border-border bg-card">
        <div className="shrink-0 border-r border-border" style={{ width: LABEL_COLUMN }}>
          <div className="flex items-end border-b border-border px-3 pb-2 text-xs font-semibold tracking-wide text-muted-foreground uppercase" style={{ height: headerHeight }}>
            {t("timeline.header")}
          </div>
          <div ref={labelsRef} className="overflow-hidden" style={{ height: VISIBLE_HEIGHT }} {...labelEvents}>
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
          </div>
        </div>
        <div
          ref={zoom.paneRef}
          data-timeline-pane=""
          className={cn("relative min-w-0 flex-1 overflow-auto select-none", zoom.panning ? "cursor-grabbing" : "cursor-grab")}
          // A focused bar is scrolled into view below the sticky header, not under it.
          style={{ height: VISIBLE_HEIGHT + headerHeight, scrollPaddingTop: headerHeight }}
          onScroll={follow}
          onPointerDown={zoom.onPanStart}
          onMouseLeave={() => tip.set(null)}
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
        </div>
      </div>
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
