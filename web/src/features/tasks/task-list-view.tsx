// The list view: one collapsible group per status with a heading row of
// sortable columns, one line per task and, when a task is opened up, one per
// subtask. The lines are drawn a window at a time, so thousands of tasks
// scroll and filter without drawing them all.
import { ArrowDown, ArrowUp, ChevronDown, ChevronRight } from "lucide-react";
import { memo, useCallback, useLayoutEffect, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { SidewaysScroller } from "../../ui/frame/sideways-overflow";
import { TrackedTimeLabel } from "../../ui/frame/tracked-time-label";
import { BlockedChip } from "../../ui/status/blocked-chip";
import { PriorityBadge } from "../../ui/status/priority-badge";
import { cn } from "../../lib/cn";
import { formatTenthHours } from "../../lib/format-duration";
import { AssigneeChip, DescriptionPreview, DueDate, ProgressBar, statusLabel } from "./task-bits";
import { isRowOverdue, isSubtaskOverdue } from "./task-dates";
import type { SubtaskItem, TaskRow } from "./task-rows";
import { subtaskTrackedMinutes } from "./task-rows";
import { progressPercent, progressTone, trackedMinutes, type SortField, type StatusGroup } from "./task-view-rules";
import { useTasksContext } from "./tasks-context";
import { rowOffsets, visibleWindow } from "../../lib/windowing";

const HEIGHT = { group: 44, heading: 36, task: 64, subtask: 44 } as const;
// Narrow enough that every column fits a 1280 px window beside the sidebar;
// a smaller window scrolls the list sideways behind the edge arrows.
export const LIST_COLUMNS = "minmax(190px,1fr) 130px 90px 136px 96px 100px 100px 68px";
const LIST_MIN_WIDTH_PX = 990;
// jsdom and a box not laid out yet have no height: draw as if one screen tall.
const FALLBACK_VIEWPORT = 900;

type Line =
  | { kind: "group"; key: string; group: StatusGroup; open: boolean }
  | { kind: "heading"; key: string }
  | { kind: "task"; key: string; row: TaskRow }
  | { kind: "subtask"; key: string; row: TaskRow; subtask: SubtaskItem };

export function listLines(groups: readonly StatusGroup[], closed: ReadonlySet<string>, expanded: ReadonlySet<string>): Line[] {
  const lines: Line[] = [];
  for (const group of groups) {
    if (group.rows.length === 0) continue;
    const open = !closed.has(group.name);
    lines.push({ kind: "group", key: `g:${group.name}`, group, open });
    if (!open) continue;
    lines.push({ kind: "heading", key: `h:${group.name}` });
    for (const row of group.rows) {
      lines.push({ kind: "task", key: `t:${row.id}`, row });
      if (!expanded.has(row.id)) continue;
      for (const subtask of row.subtasks) lines.push({ kind: "subtask", key: `s:${row.id}:${subtask.id}`, row, subtask });
    }
  }
  return lines;
}

const toggled = (set: ReadonlySet<string>, key: string) => {
  const next = new Set(set);
  if (next.has(key)) next.delete(key);
  else next.add(key);
  return next;
};

export function TaskListView({ groups }: { groups: readonly StatusGroup[] }) {
  const [closed, setClosed] = useState<ReadonlySet<string>>(new Set());
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(new Set());
  const lines = useMemo(() => listLines(groups, closed, expanded), [groups, closed, expanded]);
  const offsets = useMemo(() => rowOffsets(lines.map((l) => HEIGHT[l.kind])), [lines]);
  const box = useRef<HTMLDivElement | null>(null);
  const [view, setView] = useState({ top: 0, height: FALLBACK_VIEWPORT });
  const measure = useCallback(() => {
    const el = box.current;
    if (el) setView({ top: el.scrollTop, height: el.clientHeight || FALLBACK_VIEWPORT });
  }, []);
  useLayoutEffect(() => {
    measure();
    const el = box.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, [measure]);
  const win = visibleWindow(offsets, view.top, view.height);
  const toggleGroup = useCallback((name: string) => setClosed((c) => toggled(c, name)), []);
  const toggleTask = useCallback((id: string) => setExpanded((e) => toggled(e, id)), []);

  return (
    <SidewaysScroller
      ref={box}
      onScroll={measure}
      scrollClassName="max-h-[calc(100vh-300px)] min-h-[320px] overflow-auto rounded-md border border-border bg-card"
      fadeClassName="from-card"
      data-task-list=""
    >
      <div style={{ minWidth: LIST_MIN_WIDTH_PX, paddingTop: win.before, paddingBottom: win.after }}>
        {lines.slice(win.start, win.end).map((line) => {
          switch (line.kind) {
            case "group":
              return <GroupLine key={line.key} group={line.group} open={line.open} onToggle={toggleGroup} />;
            case "heading":
              return <HeadingLine key={line.key} />;
            case "task":
              return <TaskLine key={line.key} row={line.row} expanded={expanded.has(line.row.id)} onExpand={toggleTask} />;
            case "subtask":
              return <SubtaskLine key={line.key} row={line.row} subtask={line.subtask} />;
          }
        })}
      </div>
    </SidewaysScroller>
  );
}

// The lines are drawn again only when what they show changes, so that a
// new filter redraws the lines that came into view, not all of them.
const GroupLine = memo(function GroupLine({ group, open, onToggle }: { group: StatusGroup; open: boolean; onToggle: (name: string) => void }) {
  const { t } = useTranslation("tasks");
  const color = group.status?.color ?? "#888888";
  const Icon = open ? ChevronDown : ChevronRight;
  return (
    <button type="button" aria-expanded={open} onClick={() => onToggle(group.name)} className="flex w-full items-center gap-2 border-b border-border bg-muted/40 px-3 text-left text-sm font-semibold" style={{ height: HEIGHT.group }}>
      <Icon aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
      <span className="h-2.5 w-2.5 rounded-full" style={{ backgroundColor: color }} />
      <span>{statusLabel(group.name, t)}</span>
      <span className="text-muted-foreground">({group.rows.length})</span>
    </button>
  );
});

const SORTABLE: [SortField, string][] = [
  ["name", "columnTask"],
  ["project", "columnProject"],
  ["priority", "columnPriority"],
  ["assignee", "columnAssignee"],
  ["due_date", "columnDueDate"],
  ["progress", "columnProgress"],
  ["hours", "columnHours"],
];

const HeadingLine = memo(function HeadingLine() {
  const { t } = useTranslation("tasks");
  const { sortField, sortDirection, toggleSort } = useTasksContext();
  return (
    <div role="row" className="grid items-center gap-2 border-b border-border px-3 text-xs font-semibold tracking-wide text-muted-foreground uppercase" style={{ height: HEIGHT.heading, gridTemplateColumns: LIST_COLUMNS }}>
      {SORTABLE.map(([field, key]) => {
        const Arrow = sortDirection === "asc" ? ArrowUp : ArrowDown;
        return (
          <button key={field} type="button" className="flex items-center gap-1 text-left uppercase hover:text-foreground" onClick={() => toggleSort(field)} aria-sort={sortField === field ? (sortDirection === "asc" ? "ascending" : "descending") : undefined}>
            {t(key)}
            {sortField === field ? <Arrow aria-hidden="true" className="h-3 w-3" /> : null}
          </button>
        );
      })}
      <span>{t("columnSubtasks")}</span>
    </div>
  );
});

const TaskLine = memo(function TaskLine({ row, expanded, onExpand }: { row: TaskRow; expanded: boolean; onExpand: (id: string) => void }) {
  const { t } = useTranslation("tasks");
  const { tracked, today, openTask } = useTasksContext();
  const minutes = trackedMinutes(tracked, row.id);
  const percent = progressPercent(minutes, row.estimated_hours);
  const Icon = expanded ? ChevronDown : ChevronRight;
  const progressTip = `${percent}${t("percentComplete")} · ${formatTenthHours(minutes / 60)} ${t("loggedOf")} ${formatTenthHours(row.estimated_hours)} ${t("estimated")}`;
  return (
    <div
      role="row"
      data-task-row={row.id}
      className="grid cursor-pointer items-center gap-2 border-b border-border px-3 text-sm hover:bg-muted/40"
      style={{ height: HEIGHT.task, gridTemplateColumns: LIST_COLUMNS }}
      onClick={() => openTask(row)}
    >
      <div className="flex min-w-0 items-center gap-2">
        {row.subtask_count > 0 ? (
          <button
            type="button"
            aria-label={t(expanded ? "hideSubtasks" : "showSubtasks")}
            aria-expanded={expanded}
            className="shrink-0 text-muted-foreground hover:text-foreground"
            onClick={(e) => {
              e.stopPropagation();
              onExpand(row.id);
            }}
          >
            <Icon aria-hidden="true" className="h-4 w-4" />
          </button>
        ) : (
          <span className="w-4 shrink-0" />
        )}
        <div className="min-w-0">
          <div className="flex min-w-0 items-center gap-2">
            <span className="truncate font-medium text-foreground">{row.title}</span>
            {row.blocked ? <BlockedChip /> : null}
          </div>
          <DescriptionPreview title={row.title} text={row.description} limit={80} />
        </div>
      </div>
      <span className="truncate text-xs text-foreground">{row.project_name || "—"}</span>
      <PriorityBadge priority={row.priority} />
      <AssigneeChip id={row.assignee_id} name={row.assignee_name} />
      <DueDate due={row.due_date} start={row.start_date} overdue={isRowOverdue(row, today)} pattern="MMM d, yyyy" />
      <div title={progressTip}>
        <ProgressBar percent={percent} tone={progressTone(percent, row.status_name)} />
        <span className="text-[11px] text-muted-foreground tabular-nums">{percent}%</span>
      </div>
      <div className="flex items-center gap-1 text-xs tabular-nums">
        <span>
          {formatTenthHours(minutes / 60)} / {formatTenthHours(row.estimated_hours)}
        </span>
        <TrackedTimeLabel minutes={minutes} estimatedHours={row.estimated_hours} />
      </div>
      {row.subtask_count > 0 ? (
        <div className="text-xs tabular-nums">
          {row.subtask_completed_count}/{row.subtask_count}
          <ProgressBar percent={Math.round((row.subtask_completed_count / row.subtask_count) * 100)} tone="completed" className="mt-1" />
        </div>
      ) : (
        <span className="text-muted-foreground">--</span>
      )}
    </div>
  );
});

const SubtaskLine = memo(function SubtaskLine({ row, subtask }: { row: TaskRow; subtask: SubtaskItem }) {
  const { rollupMinutes, today, openSubtask } = useTasksContext();
  const minutes = subtaskTrackedMinutes(subtask, rollupMinutes);
  const estimate = typeof subtask.estimated_hours === "number" ? subtask.estimated_hours : 0;
  const percent = progressPercent(minutes, estimate);
  return (
    <div
      role="row"
      data-subtask-row={subtask.id}
      className="grid cursor-pointer items-center gap-3 border-b border-border bg-muted/20 px-3 text-xs hover:bg-muted/40"
      style={{ height: HEIGHT.subtask, gridTemplateColumns: LIST_COLUMNS }}
      onClick={() => openSubtask(row, subtask)}
    >
      <div className="flex min-w-0 items-center gap-2 pl-8">
        <input type="checkbox" readOnly checked={subtask.is_completed} aria-label={subtask.title} className="pointer-events-none" />
        <span className={cn("truncate", subtask.is_completed && "text-muted-foreground line-through")}>{subtask.title}</span>
      </div>
      <span />
      <PriorityBadge priority={subtask.priority} />
      <AssigneeChip id={String(subtask.assignee_id ?? "")} name={subtask.assignee_name ?? ""} />
      <DueDate due={subtask.due_date ?? ""} overdue={isSubtaskOverdue(subtask, today)} pattern="MMM d, yyyy" />
      <ProgressBar percent={percent} tone={progressTone(percent, subtask.is_completed ? "Completed" : "")} />
      <span className="tabular-nums">{formatTenthHours(minutes / 60)}</span>
      <span />
    </div>
  );
});
