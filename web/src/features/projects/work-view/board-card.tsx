// One task on the work board. Its upper part is the drag handle and shows
// the task's figures; its footer holds the buttons, the subtask toggle and
// the status menu, and keeps its clicks to itself.
import { Check, CheckCircle2, ChevronDown, GripVertical } from "lucide-react";
import type { PointerEvent as ReactPointerEvent } from "react";

import { entityId } from "../../../api/records/identity";
import type { Subtask, Task } from "../../../api/records/work";
import { focusRing } from "../../../ui/design/recipes";
import { BlockedMark } from "../../../ui/status/blocked-chip";
import { PriorityChip } from "../../../ui/status/priority-badge";
import { cn } from "../../../lib/cn";
import { DeleteButton, ViewButton, actionButton } from "./list-rows";
import { useRowKit, useRowTexts } from "./row-kit";
import { HoursBar, LogHoursSlot } from "./row-slots";
import { SubtaskStatusMenu, TaskStatusMenu } from "./status-menus";
import { useWorkView } from "./work-view-context";
import { cardFigures, isCompletedKey, percentOf } from "./work-model";
import { lightIcon } from "../../../ui/design/light-icon";

// Drawn in every card: the light form of each icon.
const GripVerticalIcon = lightIcon(GripVertical);
const CheckCircle2Icon = lightIcon(CheckCircle2);
const ChevronDownIcon = lightIcon(ChevronDown);
const CheckIcon = lightIcon(Check);

export type BoardCardProps = {
  task: Task;
  dragged: boolean;
  onPickUp: (e: ReactPointerEvent<HTMLElement>) => void;
  subtasksShown: boolean;
  onToggleSubtasks: () => void;
};

export function BoardCard({ task, dragged, onPickUp, subtasksShown, onToggleSubtasks }: BoardCardProps) {
  const { texts, priorityLabel, duration } = useRowTexts();
  const { readOnly, categories, actions } = useRowKit();
  const { data } = useWorkView();
  const id = entityId(task);
  const subtasks = data.subtasksByTaskId.get(id) ?? [];
  const figures = cardFigures(task, subtasks);
  const cardDone = (s: Subtask) => s.is_completed === true || isCompletedKey(categories.subtask, s.status_name);
  const doneCount = subtasks.filter(cardDone).length;
  const toggleTitle = texts.toggleSubtasks;

  return (
    <div
      data-task-card={id}
      className={cn("rounded-md border bg-card text-card-foreground shadow-sm", dragged ? "border-dashed border-primary opacity-30" : "border-border")}
    >
      <div className={cn("flex flex-col gap-1.5 p-2.5", !readOnly && "cursor-grab")} onPointerDown={onPickUp}>
        <div className="flex items-center gap-1.5">
          <GripVerticalIcon aria-hidden="true" className="h-3.5 w-3.5 shrink-0 text-muted-foreground" />
          {task.priority ? <PriorityChip priority={task.priority} label={priorityLabel(task.priority)} /> : null}
        </div>
        <p className="line-clamp-2 text-xs font-semibold text-foreground">{task.title}</p>
        {task.blocked ? <BlockedMark label={texts.blocked} hint={texts.blockedHint} className="self-start" /> : null}
        {figures.estimate > 0 ? (
          <div className="flex items-center gap-2 text-[11px] text-muted-foreground tabular-nums">
            <HoursBar percent={figures.percent} twoTone className="h-1 flex-1" />
            <span>{`${duration(figures.actual)} / ${duration(figures.estimate)}`}</span>
          </div>
        ) : null}
        <div className="flex items-center justify-between gap-2 text-[11px] text-muted-foreground">
          <span className="max-w-[70px] truncate">{task.assignee_name}</span>
          {subtasks.length > 0 ? (
            <span className="inline-flex items-center gap-1 tabular-nums">
              <CheckCircle2Icon aria-hidden="true" className="h-3 w-3" />
              {`${doneCount}/${subtasks.length}`}
            </span>
          ) : null}
        </div>
      </div>
      <div className="flex items-center gap-0.5 border-t border-border px-1.5 py-1" onClick={(e) => e.stopPropagation()}>
        <ViewButton title={texts.viewDetails} onClick={() => actions.openItem("task", id)} />
        {readOnly ? null : <DeleteButton title={texts.deleteTask} onClick={() => actions.askDelete({ type: "task", id })} />}
        {subtasks.length === 0 ? (
          <LogHoursSlot kind="task" item={task} actual={figures.actual} estimate={figures.estimate} title={texts.logHours} />
        ) : (
          <button
            type="button"
            className={cn(actionButton, "w-auto gap-0.5 px-1 text-[11px] tabular-nums")}
            aria-label={toggleTitle}
            title={toggleTitle}
            aria-expanded={subtasksShown}
            onClick={onToggleSubtasks}
          >
            <ChevronDownIcon aria-hidden="true" className={cn("h-3.5 w-3.5 transition-transform", subtasksShown && "rotate-180")} />
            {subtasks.length}
          </button>
        )}
        <span className="flex-1" />
        <div className="flex min-w-0 max-w-[7.5rem] justify-end">
          <TaskStatusMenu task={task} />
        </div>
      </div>
      {subtasksShown && subtasks.length > 0 ? (
        <ul className="flex flex-col gap-1 border-t border-border px-2 py-1.5">
          {subtasks.map((subtask) => (
            <CardSubtask key={entityId(subtask)} subtask={subtask} done={cardDone(subtask)} />
          ))}
        </ul>
      ) : null}
    </div>
  );
}

function CardSubtask({ subtask, done }: { subtask: Subtask; done: boolean }) {
  const { texts, duration } = useRowTexts();
  const { actions } = useRowKit();
  const id = entityId(subtask);
  const estimate = typeof subtask.estimated_hours === "number" ? subtask.estimated_hours : 0;
  const actual = typeof subtask.actual_hours === "number" ? subtask.actual_hours : 0;
  const percent = percentOf(actual, estimate);
  const marker = (
    <span
      aria-hidden="true"
      className={cn(
        focusRing,
        "inline-flex h-3.5 w-3.5 items-center justify-center rounded-full border",
        done ? "border-productive bg-productive text-white" : "border-muted-foreground/50",
      )}
    >
      {done ? <CheckIcon className="h-2.5 w-2.5" /> : null}
    </span>
  );
  return (
    <li data-card-subtask={id} className="flex flex-col gap-0.5 text-[11px]">
      <div className="flex items-center gap-1.5">
        <SubtaskStatusMenu subtask={subtask} trigger={marker} />
        <span className={cn("min-w-0 flex-1 truncate", done ? "text-muted-foreground line-through" : "text-foreground")}>{subtask.title}</span>
        <ViewButton title={texts.viewDetails} onClick={() => actions.openItem("subtask", id)} />
        <LogHoursSlot kind="subtask" item={subtask} actual={actual} estimate={estimate} title={texts.logHours} />
      </div>
      {estimate > 0 ? (
        <div className="flex items-center gap-1.5 pl-5 text-muted-foreground tabular-nums">
          <HoursBar percent={percent} twoTone className="h-1 flex-1" />
          <span>{`${duration(actual)} / ${duration(estimate)}`}</span>
        </div>
      ) : null}
    </li>
  );
}
