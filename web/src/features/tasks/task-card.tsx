// One card of the board. Its height is fixed by what it holds, so that a
// column can draw only the cards in view.
import { ChevronDown, ChevronRight, Maximize2 } from "lucide-react";
import { memo } from "react";
import { useTranslation } from "react-i18next";

import { BlockedChip } from "../../ui/status/blocked-chip";
import { PriorityBadge } from "../../ui/status/priority-badge";
import { initialsOf } from "../../domains/projects/work-item/work-item-figures";
import { cn } from "../../lib/cn";
import { formatTenthHours } from "../../lib/format-duration";
import { AssigneeChip, DescriptionPreview, DueDate, ProgressBar } from "./task-bits";
import { isRowOverdue, isSubtaskOverdue } from "./task-dates";
import type { TaskRow } from "./task-rows";
import { progressPercent, progressTone, trackedMinutes } from "./task-view-rules";
import { useTasksContext } from "./tasks-context";

const SUBTASK_LINE = 28;
// Below the card, before the next one.
const GAP = 8;
const SLOT_GAP = 6;
const FRAME = 26;
const SLOT = { title: 20, description: 16, meta: 24, progress: 6, tags: 20, subtasks: 24, footer: 29 } as const;
export const TAGS_SHOWN = 2;

function slotsOf(row: TaskRow, expanded: boolean): number[] {
  return [
    SLOT.title,
    row.description ? SLOT.description : 0,
    SLOT.meta,
    row.estimated_hours > 0 ? SLOT.progress : 0,
    row.tags.length > 0 ? SLOT.tags : 0,
    row.subtask_count > 0 ? SLOT.subtasks : 0,
    expanded && row.subtask_count > 0 ? row.subtasks.length * SUBTASK_LINE : 0,
    SLOT.footer,
  ].filter((h) => h > 0);
}

// The card's height with the gap below it: the sum of the parts it shows.
export function cardHeight(row: TaskRow, expanded: boolean): number {
  const slots = slotsOf(row, expanded);
  return FRAME + slots.reduce((a, b) => a + b, 0) + SLOT_GAP * (slots.length - 1) + GAP;
}

const byStart = (a: { start_date?: string }, b: { start_date?: string }) => ((a.start_date ?? "") < (b.start_date ?? "") ? -1 : (a.start_date ?? "") > (b.start_date ?? "") ? 1 : 0);

// Drawn again only when its row or its opening changes.
export const TaskCard = memo(function TaskCard({ row, expanded, onToggleSubtasks, floating = false }: { row: TaskRow; expanded: boolean; onToggleSubtasks: (id: string) => void; floating?: boolean }) {
  const { t } = useTranslation("tasks");
  const { tracked, today, openTask, openSubtask } = useTasksContext();
  const minutes = trackedMinutes(tracked, row.id);
  const percent = progressPercent(minutes, row.estimated_hours);
  const Chevron = expanded ? ChevronDown : ChevronRight;
  const stop = (e: { stopPropagation(): void }) => e.stopPropagation();

  return (
    <article
      data-task-card={row.id}
      aria-label={row.title}
      className={cn("flex flex-col gap-1.5 overflow-hidden rounded-md border border-border bg-card p-3 text-card-foreground select-none [&>*]:shrink-0", !floating && "cursor-grab")}
      style={{ height: cardHeight(row, expanded) - GAP }}
    >
      <div className="flex h-5 items-start gap-2">
        <h3 className="min-w-0 flex-1 truncate text-sm font-semibold">{row.title}</h3>
        {row.blocked ? <BlockedChip /> : null}
      </div>
      {row.description ? (
        <div className="h-4">
          <DescriptionPreview title={row.title} text={row.description} limit={60} />
        </div>
      ) : null}
      <div className="flex h-6 items-center gap-2 text-xs">
        <span className="min-w-0 flex-1 truncate text-muted-foreground">{row.project_name}</span>
        <PriorityBadge priority={row.priority} />
        <AssigneeChip id={row.assignee_id} name={row.assignee_name} compact />
      </div>
      {row.estimated_hours > 0 ? (
        <div className="flex h-1.5 items-center">
          <ProgressBar percent={percent} tone={progressTone(percent, row.status_name)} />
        </div>
      ) : null}
      {row.tags.length > 0 ? (
        <div className="flex h-5 items-center gap-1 overflow-hidden">
          {row.tags.slice(0, TAGS_SHOWN).map((tag) => (
            <span key={tag} className="truncate rounded bg-muted px-1.5 py-0.5 text-[10px] text-muted-foreground">
              {tag}
            </span>
          ))}
          {row.tags.length > TAGS_SHOWN ? <span className="text-[10px] text-muted-foreground">+{row.tags.length - TAGS_SHOWN}</span> : null}
        </div>
      ) : null}
      {row.subtask_count > 0 ? (
        <div className="h-6">
          <button type="button" className="flex w-full items-center gap-2 text-xs text-muted-foreground hover:text-foreground" onPointerDown={stop} onClick={() => onToggleSubtasks(row.id)} aria-expanded={expanded}>
            <Chevron aria-hidden="true" className="h-3.5 w-3.5" />
            <span>{t("subtasksCount", { completed: row.subtask_completed_count, total: row.subtask_count })}</span>
            <ProgressBar percent={Math.round((row.subtask_completed_count / row.subtask_count) * 100)} tone="completed" className="flex-1" />
          </button>
        </div>
      ) : null}
      {expanded && row.subtask_count > 0 ? (
        <ul>
          {[...row.subtasks].sort(byStart).map((subtask) => (
            <li key={subtask.id} className="flex items-center gap-2 text-xs" style={{ height: SUBTASK_LINE }}>
              <input type="checkbox" readOnly checked={subtask.is_completed} aria-label={subtask.title} className="pointer-events-none" />
              <button type="button" className={cn("min-w-0 flex-1 truncate text-left hover:underline", subtask.is_completed && "text-muted-foreground line-through")} onPointerDown={stop} onClick={() => openSubtask(row, subtask)}>
                {subtask.title}
              </button>
              <span className="text-[10px] text-muted-foreground">{initialsOf(subtask.assignee_name, "")}</span>
              <DueDate due={subtask.due_date ?? ""} overdue={isSubtaskOverdue(subtask, today)} pattern="MMM d" />
            </li>
          ))}
        </ul>
      ) : null}
      <footer className="mt-auto flex h-[29px] shrink-0 items-center gap-2 border-t border-border pt-1.5 text-xs">
        <span className="tabular-nums text-muted-foreground">
          {formatTenthHours(row.actual_hours)} / {formatTenthHours(row.estimated_hours)}
        </span>
        <span className="flex-1 text-right">
          <DueDate due={row.due_date} start={row.start_date} overdue={isRowOverdue(row, today)} pattern="MMM d" />
        </span>
        {floating ? null : (
          <button type="button" className="rounded p-1 text-primary hover:bg-primary/10" aria-label={t("viewDetails")} title={t("viewDetails")} onPointerDown={stop} onClick={() => openTask(row)}>
            <Maximize2 aria-hidden="true" className="h-3.5 w-3.5" />
          </button>
        )}
      </footer>
    </article>
  );
});
