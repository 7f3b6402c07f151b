// The timeline view: dated tasks and their subtasks as bars on a calendar,
// with a line for today, zoom by day width and panning by dragging.
import { ChevronDown, ChevronRight, ZoomIn, ZoomOut } from "lucide-react";
import { useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../../ui/blocks/empty-state";
import { buttonSecondary, iconButton } from "../../../ui/design/recipes";
import { PriorityBadge } from "../../../ui/status/priority-badge";
import { headerHeightFor } from "../../../ui/timeline/timeline-scale";
import { useTimelineZoom } from "../../../ui/timeline/use-timeline-zoom";
import { StatusBadge } from "../../../domains/projects/status-badge";
import { cn } from "../../../lib/cn";
import { formatTenthHours } from "../../../lib/format-duration";
import { ROW_HEIGHT, VISIBLE_HEIGHT, dayNumber } from "../../../lib/timeline/timeline-geometry";
import { toggled } from "../../../lib/toggled";
import { dateInZone } from "../../../timer/time-zone";
import { statusLabel } from "../task-bits";
import type { TaskRow } from "../task-rows";
import { useTasksContext } from "../tasks-context";
import { TimelineChart, type HoverTip } from "./timeline-chart";
import { LABEL_COLUMN, timelineRange, timelineRows } from "./timeline-geometry";

export function TaskTimelineView({ rows }: { rows: readonly TaskRow[] }) {
  const { t } = useTranslation("tasks");
  const { today, colorMap, openTask, openSubtask } = useTasksContext();
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(new Set());
  const [tip, setTip] = useState<HoverTip | null>(null);
  const labels = useRef<HTMLDivElement | null>(null);

  const range = useMemo(() => timelineRange([...rows]), [rows]);
  const { rows: lines, unscheduled } = useMemo(() => timelineRows(rows, expanded), [rows, expanded]);
  // Today's line runs through the middle of its day.
  const offset = range ? dayNumber(dateInZone(today.now, today.zone)) - range.start + 0.5 : null;
  const zoom = useTimelineZoom({
    totalDays: range?.totalDays ?? 0,
    todayOffset: range && offset !== null && offset >= 0 && offset <= range.totalDays ? offset : null,
  });
  const width = zoom.dayWidth;

  if (!range) {
    return <EmptyState title={t("timeline.emptyTitle")} description={t("timeline.emptyDescription")} />;
  }

  const headerHeight = headerHeightFor(width);
  const toggle = (id: string) =>
    setExpanded((current) => toggled(current, id));

  return (
    <div className="space-y-2" data-task-timeline="">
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
          <div ref={labels} className="overflow-hidden" style={{ height: VISIBLE_HEIGHT }}>
            {lines.map((line) =>
              line.kind === "task" ? (
                <div key={line.key} data-timeline-label="" className="flex items-center gap-1.5 border-b border-border px-2" style={{ height: ROW_HEIGHT }}>
                  {line.expandable ? (
                    <button type="button" aria-expanded={expanded.has(line.row.id)} aria-label={line.row.title} className="text-muted-foreground" onClick={() => toggle(line.row.id)}>
                      {expanded.has(line.row.id) ? <ChevronDown aria-hidden="true" className="h-4 w-4" /> : <ChevronRight aria-hidden="true" className="h-4 w-4" />}
                    </button>
                  ) : (
                    <span className="w-4" />
                  )}
                  {/* Two lines, so the title gets the column's width and the chips their whole texts. */}
                  <span className="flex min-w-0 flex-1 flex-col gap-0.5">
                    <button type="button" title={line.row.title} className="truncate text-left text-sm leading-tight font-medium hover:underline" onClick={() => openTask(line.row)}>
                      {line.row.title}
                    </button>
                    <span className="flex min-w-0 items-center gap-1">
                      <StatusBadge status={line.row.status_name} color={colorMap[line.row.status_id] ?? colorMap[line.row.status_name.toLowerCase()]} category="taskStatus" size="sm" className="min-w-0 px-1.5 py-0 text-[10px]" />
                      <PriorityBadge priority={line.row.priority} className="shrink-0 px-1.5 py-0 text-[10px]" />
                    </span>
                  </span>
                </div>
              ) : (
                <div key={line.key} data-timeline-label="" className="flex items-center gap-1.5 border-b border-border bg-muted/20 pr-2 pl-8 text-xs" style={{ height: ROW_HEIGHT }}>
                  <input type="checkbox" readOnly checked={line.subtask.is_completed} aria-label={line.subtask.title} className="pointer-events-none" />
                  <span className="flex min-w-0 flex-1 flex-col gap-0.5">
                    <button type="button" title={line.subtask.title} className={cn("truncate text-left leading-tight hover:underline", line.subtask.is_completed && "text-muted-foreground line-through")} onClick={() => openSubtask(line.row, line.subtask)}>
                      {line.subtask.title}
                    </button>
                    <span className="flex min-w-0 items-center gap-1">
                      <StatusBadge status={line.subtask.status_name ?? ""} color={colorMap[String(line.subtask.status_id ?? "")] ?? colorMap[(line.subtask.status_name ?? "").toLowerCase()]} category="taskStatus" size="sm" className="min-w-0 px-1.5 py-0 text-[10px]" />
                      <PriorityBadge priority={line.subtask.priority} className="shrink-0 px-1.5 py-0 text-[10px]" />
                    </span>
                  </span>
                </div>
              ),
            )}
          </div>
        </div>
        <div
          ref={zoom.paneRef}
          className={cn("relative min-w-0 flex-1 overflow-auto select-none", zoom.panning ? "cursor-grabbing" : "cursor-grab")}
          style={{ height: VISIBLE_HEIGHT + headerHeight }}
          onScroll={(e) => {
            if (labels.current) labels.current.scrollTop = e.currentTarget.scrollTop;
          }}
          onPointerDown={zoom.onPanStart}
          onMouseLeave={() => setTip(null)}
        >
          <TimelineChart
            range={range}
            lines={lines}
            dayWidth={width}
            todayX={zoom.todayX}
            onOpenTask={openTask}
            onOpenSubtask={openSubtask}
            onHover={setTip}
          />
        </div>
      </div>
      {unscheduled > 0 ? <p className="text-xs text-muted-foreground">{t("timeline.unscheduled", { count: unscheduled })}</p> : null}
      {tip ? <TimelineTip tip={tip} /> : null}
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
