// The list view's task and subtask rows: a tree connector, a card bordered
// in the priority's colour, and the item's menus, figures and actions.
import { CheckCircle2, ChevronDown, ChevronRight, Eye, Plus, Trash2 } from "lucide-react";
import { memo, type ReactNode } from "react";

import { entityId } from "../../../api/records/identity";
import type { Milestone, Subtask, Task } from "../../../api/records/work";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { focusRing } from "../../../ui/design/recipes";
import { BlockedMark } from "../../../ui/status/blocked-chip";
import { cn } from "../../../lib/cn";
import { AssigneeSlot, DatesSlot, DescriptionSlot, HoursSlot, PrioritySlot } from "./row-slots";
import { useRowKit, useRowTexts } from "./row-kit";
import { SubtaskStatusMenu, TaskStatusMenu } from "./status-menus";
import { isPastDue, isStatusCompleted, isSubtaskCompleted, taskEstimate, taskMinutes, trackedMinutesOf, type MinutesMap } from "./work-model";
import { lightIcon } from "../../../ui/design/light-icon";

// Drawn in every row: the light form of each icon.
const CheckCircle2Icon = lightIcon(CheckCircle2);
const ChevronDownIcon = lightIcon(ChevronDown);
const ChevronRightIcon = lightIcon(ChevronRight);
const EyeIcon = lightIcon(Eye);
const PlusIcon = lightIcon(Plus);
const Trash2Icon = lightIcon(Trash2);

const PRIORITY_BORDER: Record<string, string> = {
  critical: "border-l-destructive",
  high: "border-l-orange-400",
  medium: "border-l-idle",
  low: "border-l-muted-foreground/40",
};

const priorityBorder = (priority: string | undefined) => PRIORITY_BORDER[priority ?? ""] ?? "border-l-border";

export const actionButton = cn(focusRing, "inline-flex h-7 w-7 shrink-0 items-center justify-center rounded-md text-muted-foreground hover:bg-muted hover:text-foreground");

// A vertical line through a section's rows that stops at the middle of the
// last one, with a short branch into each row.
// A windowed row hands its outer element to be measured, with its key, and
// is painted apart from the rest of the list: a row drawn or dropped as the
// page scrolls then repaints itself alone, not the whole page. Its menus and
// hints float in portals, so nothing of it is cut off.
export function TreeRow({ last, children, indent = "pl-6", measure, rowKey }: { last: boolean; children: ReactNode; indent?: string; measure?: RowMeasure; rowKey?: string }) {
  return (
    <div ref={measure} data-window-key={rowKey} className={cn("relative", indent, measure && "py-0.5 contain-paint")}>
      <span aria-hidden="true" className={cn("absolute left-3 top-0 w-px bg-border", last ? "h-1/2" : "h-full")} />
      <span aria-hidden="true" className="absolute left-3 top-1/2 h-px w-3 bg-border" />
      {children}
    </div>
  );
}

export function ViewButton({ title, onClick }: { title: string; onClick: () => void }) {
  return (
    <button type="button" className={actionButton} aria-label={title} title={title} onClick={onClick}>
      <EyeIcon aria-hidden="true" className="h-3.5 w-3.5" />
    </button>
  );
}

// A short labelled button that adds an item under this one.
export function AddButton({ label, title, onClick }: { label: string; title: string; onClick: () => void }) {
  return (
    <button
      type="button"
      aria-label={title}
      title={title}
      className={cn(focusRing, "inline-flex h-7 shrink-0 items-center gap-1 rounded-md px-2 text-xs font-medium text-muted-foreground hover:bg-muted hover:text-foreground")}
      onClick={onClick}
    >
      <PlusIcon aria-hidden="true" className="h-3.5 w-3.5" />
      {label}
    </button>
  );
}

export function DeleteButton({ title, onClick }: { title: string; onClick: () => void }) {
  return (
    <button type="button" className={cn(actionButton, "hover:text-destructive")} aria-label={title} title={title} onClick={onClick}>
      <Trash2Icon aria-hidden="true" className="h-3.5 w-3.5" />
    </button>
  );
}

type RowMeasure = (el: HTMLElement | null) => (() => void) | undefined;

export type TaskRowProps = {
  task: Task;
  subtasks: readonly Subtask[];
  minutes: MinutesMap;
  // The milestone whose dates bound the task's, if it has one.
  milestone: Milestone | null;
  expanded: boolean;
  last: boolean;
  measure?: RowMeasure;
};

// The subtasks of a task come as a new list whenever any task changes; the
// same subtasks in the same order are the same row.
function sameRow(before: TaskRowProps, after: TaskRowProps): boolean {
  const a = before.subtasks;
  const b = after.subtasks;
  return (
    before.task === after.task &&
    before.minutes === after.minutes &&
    before.milestone === after.milestone &&
    before.expanded === after.expanded &&
    before.last === after.last &&
    before.measure === after.measure &&
    a.length === b.length &&
    a.every((subtask, i) => subtask === b[i])
  );
}

// Drawn again when what it shows changes, not each time the window around
// it moves or another row changes.
export const TaskRow = memo(function TaskRow({ task, subtasks, minutes: minutesMap, milestone, expanded, last, measure }: TaskRowProps) {
  const { texts } = useRowTexts();
  const { readOnly, categories, today, actions } = useRowKit();
  const id = entityId(task);
  const estimate = taskEstimate(task, subtasks);
  const minutes = taskMinutes(task, subtasks, minutesMap);
  const completed = isStatusCompleted(task, categories.task);
  const doneSubtasks = subtasks.filter((s) => isSubtaskCompleted(s, categories.subtask)).length;

  return (
    <TreeRow last={last} measure={measure} rowKey={id}>
      <div data-task-row={id} className={cn(!measure && "my-1", "rounded-md border border-l-[3px] border-border bg-card", priorityBorder(task.priority))}>
        <div className="flex items-center gap-3 px-2 py-2">
          {subtasks.length > 0 ? (
            <button
              type="button"
              className={actionButton}
              aria-label={texts.toggleSubtasks}
              title={texts.toggleSubtasks}
              aria-expanded={expanded}
              onClick={() => actions.toggleTask(id)}
            >
              {expanded ? <ChevronDownIcon aria-hidden="true" className="h-4 w-4" /> : <ChevronRightIcon aria-hidden="true" className="h-4 w-4" />}
            </button>
          ) : (
            <span aria-hidden="true" className="w-7 shrink-0" />
          )}
          <div className="flex w-32 shrink-0 flex-col items-start gap-1">
            <PrioritySlot kind="task" item={task} />
            {task.blocked ? <BlockedMark label={texts.blocked} hint={texts.blockedHint} /> : null}
            <TaskStatusMenu task={task} />
          </div>
          <div className="min-w-0 flex-1">
            <p className="truncate text-sm font-semibold text-foreground" title={task.title}>
              {task.title}
            </p>
            <DescriptionSlot kind="task" item={task} limit={150} />
          </div>
          <AssigneeSlot kind="task" item={task} />
          <HoursSlot kind="task" item={task} minutes={minutes} estimate={estimate} canLog={subtasks.length === 0} />
          <DatesSlot
            kind="task"
            item={task}
            pastDue={isPastDue(task.due_date, completed, today.date)}
            bounds={milestone ? { start: milestone.start_date, due: milestone.due_date } : null}
          />
          {subtasks.length > 0 ? (
            <Tooltip content={`${doneSubtasks} of ${subtasks.length} subtasks completed`}>
              <span className="inline-flex shrink-0 items-center gap-1 text-xs text-muted-foreground tabular-nums">
                <CheckCircle2Icon aria-hidden="true" className="h-3.5 w-3.5" />
                {`${doneSubtasks}/${subtasks.length}`}
              </span>
            </Tooltip>
          ) : null}
          <div className="flex shrink-0 items-center gap-0.5">
            {readOnly ? null : <AddButton label={texts.addSubtaskShort} title={texts.addSubtask} onClick={() => actions.addSubtask(id)} />}
            <ViewButton title={texts.viewTask} onClick={() => actions.openItem("task", id)} />
            {readOnly ? null : <DeleteButton title={texts.deleteTask} onClick={() => actions.askDelete({ type: "task", id })} />}
          </div>
        </div>
        {expanded && subtasks.length > 0 ? (
          <div className="pb-2 pr-2 pl-6">
            {subtasks.map((subtask, index) => (
              <SubtaskRow key={entityId(subtask)} subtask={subtask} task={task} minutes={minutesMap} last={index === subtasks.length - 1} />
            ))}
          </div>
        ) : null}
      </div>
    </TreeRow>
  );
}, sameRow);

export function SubtaskRow({ subtask, task, minutes: minutesMap, last }: { subtask: Subtask; task: Task; minutes: MinutesMap; last: boolean }) {
  const { texts } = useRowTexts();
  const { readOnly, categories, today, actions } = useRowKit();
  const id = entityId(subtask);
  const estimate = typeof subtask.estimated_hours === "number" ? subtask.estimated_hours : 0;
  const minutes = trackedMinutesOf(id, subtask.actual_hours, minutesMap);
  const flagged = subtask.is_completed === true;
  const completed = isSubtaskCompleted(subtask, categories.subtask);

  return (
    <TreeRow last={last} indent="pl-5">
      <div
        data-subtask-row={id}
        className={cn("my-1 flex items-center gap-2.5 rounded-md border border-l-[3px] border-border bg-card px-2 py-1.5", priorityBorder(subtask.priority), flagged && "opacity-50")}
      >
        <div className="flex w-32 shrink-0 flex-col items-start gap-1">
          <PrioritySlot kind="subtask" item={subtask} fallback="medium" />
          <SubtaskStatusMenu subtask={subtask} />
        </div>
        <div className="min-w-0 flex-1">
          <p className={cn("truncate text-xs font-medium", flagged ? "text-muted-foreground line-through" : "text-foreground")} title={subtask.title}>
            {subtask.title}
          </p>
          <DescriptionSlot kind="subtask" item={subtask} limit={120} />
        </div>
        <AssigneeSlot kind="subtask" item={subtask} />
        <HoursSlot kind="subtask" item={subtask} minutes={minutes} estimate={estimate} canLog />
        <DatesSlot kind="subtask" item={subtask} pastDue={isPastDue(subtask.due_date, completed, today.date)} bounds={{ start: task.start_date, due: task.due_date }} />
        <div className="flex shrink-0 items-center gap-0.5">
          <ViewButton title={texts.viewSubtask} onClick={() => actions.openItem("subtask", id)} />
          {readOnly ? null : <DeleteButton title={texts.deleteSubtask} onClick={() => actions.askDelete({ type: "subtask", id })} />}
        </div>
      </div>
    </TreeRow>
  );
}
