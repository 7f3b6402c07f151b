// The timeline view: dated tasks and their subtasks as bars on a calendar,
// with a line for today, zoom by day width and panning by dragging.
import { ChevronDown, ChevronRight, ZoomIn, ZoomOut } from "lucide-react";
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState, type PointerEvent as ReactPointerEvent } from "react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../../components/blocks/empty-state";
import { buttonSecondary, iconButton } from "../../../components/design/recipes";
import { PriorityBadge } from "../../../components/status/priority-badge";
import { StatusBadge } from "../../../components/status/status-badge";
import { cn } from "../../../lib/cn";
import { dateInZone } from "../../../timer/time-zone";
import { statusLabel } from "../task-bits";
import type { TaskRow } from "../task-rows";
import { useTasksContext } from "../tasks-context";
import { TimelineChart, type HoverTip } from "./timeline-chart";
import {
  DAY_NUMBERS_MIN_DAY_WIDTH,
  DEFAULT_DAY_WIDTH,
  HEADER_HEIGHT,
  HEADER_HEIGHT_WITH_DAYS,
  LABEL_COLUMN,
  MAX_DAY_WIDTH,
  ROW_HEIGHT,
  UNMEASURED_WIDTH,
  VISIBLE_HEIGHT,
  anchoredScroll,
  dateX,
  fittingDayWidth,
  timelineRange,
  timelineRows,
  todayScroll,
  zoomPercent,
  zoomed,
} from "./timeline-geometry";

const TODAY_SCROLL_DELAY_MS = 100;

export function TaskTimelineView({ rows }: { rows: readonly TaskRow[] }) {
  const { t } = useTranslation("tasks");
  const { today, colorMap, openTask, openSubtask } = useTasksContext();
  const [dayWidth, setDayWidth] = useState(DEFAULT_DAY_WIDTH);
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(new Set());
  const [visibleWidth, setVisibleWidth] = useState(UNMEASURED_WIDTH);
  const [tip, setTip] = useState<HoverTip | null>(null);
  const chart = useRef<HTMLDivElement | null>(null);
  const labels = useRef<HTMLDivElement | null>(null);
  const pan = useRef<{ x: number; y: number; left: number; top: number } | null>(null);
  const [panning, setPanning] = useState(false);

  const range = useMemo(() => timelineRange([...rows]), [rows]);
  const { rows: lines, unscheduled } = useMemo(() => timelineRows(rows, expanded), [rows, expanded]);
  const fitting = range ? fittingDayWidth(visibleWidth, range.totalDays) : 1.6;
  const width = Math.max(dayWidth, fitting);
  const todayDay = dateInZone(today.now, today.zone);
  const todayX = range ? dateX(todayDay, range, width) + width / 2 : null;
  const todayInRange = range !== null && todayX !== null && todayX >= 0 && todayX <= range.totalDays * width;

  // The day width never stays below what fills the visible width.
  useEffect(() => {
    if (dayWidth < fitting) setDayWidth(fitting);
  }, [dayWidth, fitting]);

  useLayoutEffect(() => {
    const el = chart.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(() => setVisibleWidth(el.clientWidth || UNMEASURED_WIDTH));
    observer.observe(el);
    return () => observer.disconnect();
  }, [range === null]);

  const scrollToToday = useCallback(() => {
    const el = chart.current;
    if (!el || todayX === null || !todayInRange) return;
    el.scrollLeft = todayScroll(todayX, el.clientWidth || visibleWidth);
  }, [todayX, todayInRange, visibleWidth]);

  useEffect(() => {
    const timer = setTimeout(scrollToToday, TODAY_SCROLL_DELAY_MS);
    return () => clearTimeout(timer);
    // Again whenever the day width or the range changes.
  }, [width, range?.start, range?.totalDays]);

  // The wheel zooms around the pointer; with Shift it scrolls sideways.
  useEffect(() => {
    const el = chart.current;
    if (!el) return;
    const onWheel = (e: WheelEvent) => {
      e.preventDefault();
      if (e.shiftKey) {
        el.scrollLeft += e.deltaY || e.deltaX;
        return;
      }
      const rect = el.getBoundingClientRect();
      const pointer = e.clientX - rect.left;
      setDayWidth((current) => {
        const from = Math.max(current, fitting);
        const to = zoomed(from, e.deltaY > 0 ? -1 : 1, fitting);
        if (to !== from) requestAnimationFrame(() => (el.scrollLeft = anchoredScroll(el.scrollLeft, pointer, from, to)));
        return to;
      });
    };
    el.addEventListener("wheel", onWheel, { passive: false });
    return () => el.removeEventListener("wheel", onWheel);
  }, [fitting, range === null]);

  if (!range) {
    return <EmptyState title={t("timeline.emptyTitle")} description={t("timeline.emptyDescription")} />;
  }

  const headerHeight = width >= DAY_NUMBERS_MIN_DAY_WIDTH ? HEADER_HEIGHT_WITH_DAYS : HEADER_HEIGHT;
  const onPointerDown = (e: ReactPointerEvent<HTMLDivElement>) => {
    if (e.button !== 0 || !chart.current) return;
    pan.current = { x: e.clientX, y: e.clientY, left: chart.current.scrollLeft, top: chart.current.scrollTop };
    setPanning(true);
  };
  const onPointerMove = (e: ReactPointerEvent<HTMLDivElement>) => {
    const start = pan.current;
    const el = chart.current;
    if (start && el) {
      el.scrollLeft = start.left - (e.clientX - start.x);
      el.scrollTop = start.top - (e.clientY - start.y);
    }
  };
  const endPan = () => {
    pan.current = null;
    setPanning(false);
  };
  const toggle = (id: string) =>
    setExpanded((current) => {
      const next = new Set(current);
      if (next.has(id)) next.delete(id);
      else next.add(id);
      return next;
    });

  return (
    <div className="space-y-2" data-task-timeline="">
      <div className="flex items-center gap-2 text-sm">
        <span className="text-muted-foreground">{t("timeline.items", { count: lines.length })}</span>
        <span className="flex-1" />
        <button type="button" className={iconButton} aria-label={t("timeline.zoomOut")} disabled={width <= fitting} onClick={() => setDayWidth(zoomed(width, -1, fitting))}>
          <ZoomOut aria-hidden="true" className="h-4 w-4" />
        </button>
        <span className="w-12 text-center text-xs tabular-nums" aria-label={t("timeline.zoom")}>
          {zoomPercent(width)}%
        </span>
        <button type="button" className={iconButton} aria-label={t("timeline.zoomIn")} disabled={width >= MAX_DAY_WIDTH} onClick={() => setDayWidth(zoomed(width, 1, fitting))}>
          <ZoomIn aria-hidden="true" className="h-4 w-4" />
        </button>
        <button type="button" className={cn(buttonSecondary, "h-8 px-3 text-xs")} onClick={scrollToToday}>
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
                <div key={line.key} className="flex items-center gap-1.5 border-b border-border px-2" style={{ height: ROW_HEIGHT }}>
                  {line.expandable ? (
                    <button type="button" aria-expanded={expanded.has(line.row.id)} aria-label={line.row.title} className="text-muted-foreground" onClick={() => toggle(line.row.id)}>
                      {expanded.has(line.row.id) ? <ChevronDown aria-hidden="true" className="h-4 w-4" /> : <ChevronRight aria-hidden="true" className="h-4 w-4" />}
                    </button>
                  ) : (
                    <span className="w-4" />
                  )}
                  <button type="button" className="min-w-0 flex-1 truncate text-left text-sm font-medium hover:underline" onClick={() => openTask(line.row)}>
                    {line.row.title}
                  </button>
                  <StatusBadge status={line.row.status_name} color={colorMap[line.row.status_id] ?? colorMap[line.row.status_name.toLowerCase()]} category="taskStatus" size="sm" className="max-w-[84px]" />
                  <PriorityBadge priority={line.row.priority} />
                </div>
              ) : (
                <div key={line.key} className="flex items-center gap-1.5 border-b border-border bg-muted/20 pr-2 pl-8 text-xs" style={{ height: ROW_HEIGHT }}>
                  <input type="checkbox" readOnly checked={line.subtask.is_completed} aria-label={line.subtask.title} className="pointer-events-none" />
                  <button type="button" className={cn("min-w-0 flex-1 truncate text-left hover:underline", line.subtask.is_completed && "text-muted-foreground line-through")} onClick={() => openSubtask(line.row, line.subtask)}>
                    {line.subtask.title}
                  </button>
                  <PriorityBadge priority={line.subtask.priority} />
                </div>
              ),
            )}
          </div>
        </div>
        <div
          ref={chart}
          className={cn("relative min-w-0 flex-1 overflow-auto select-none", panning ? "cursor-grabbing" : "cursor-grab")}
          style={{ height: VISIBLE_HEIGHT + headerHeight }}
          onScroll={(e) => {
            if (labels.current) labels.current.scrollTop = e.currentTarget.scrollTop;
          }}
          onPointerDown={onPointerDown}
          onPointerMove={onPointerMove}
          onPointerUp={endPan}
          onPointerLeave={endPan}
          onMouseLeave={() => setTip(null)}
        >
          <TimelineChart
            range={range}
            lines={lines}
            dayWidth={width}
            headerHeight={headerHeight}
            todayX={todayInRange ? todayX : null}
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
        {tip.actual.toFixed(1)}h / {tip.estimated.toFixed(1)}h
      </div>
      <div className="text-muted-foreground">{t("timeline.clickToEdit")}</div>
    </div>
  );
}
