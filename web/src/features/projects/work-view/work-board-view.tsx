// The board view: each milestone a collapsible section with one column per
// task status, the tasks without milestone last. A card dragged into
// another column changes the task's status; it stays in its milestone.
import { Calendar, CheckCircle2, ChevronDown, ChevronRight, Target } from "lucide-react";
import { useMemo, useRef, useState, type MouseEvent } from "react";
import { createPortal } from "react-dom";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { translateSystemLabel } from "../../../api/records/system-labels";
import type { Milestone, Task } from "../../../api/records/work";
import { useRowWindow } from "../../../ui/blocks/use-row-window";
import { layer } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";
import { formatDuration } from "../../../lib/format-duration";
import { toggled } from "../../../lib/toggled";
import { BoardCard } from "./board-card";
import { AddButton, DeleteButton, ViewButton } from "./list-rows";
import { HoursBar } from "./row-slots";
import { MilestoneStatusMenu } from "./status-menus";
import { UnassignedHeading } from "./unassigned-heading";
import { useCardDrag, type CardDragState } from "./use-card-drag";
import { dateRangeLabel } from "./work-dates";
import { useWorkView } from "./work-view-context";
import { isStatusCompleted, sectionFigures, tasksInColumn } from "./work-model";

const NO_COLOR = "#6B7280";
const NO_TASKS: readonly Task[] = [];
const keep = (e: MouseEvent) => e.stopPropagation();

type BoardShared = { drag: CardDragState; shownSubtasks: ReadonlySet<string>; toggleSubtasks: (taskId: string) => void };

// First guesses at a card's and a section's height before they are drawn.
const CARD_PX = 120;
const SECTION_PX = 520;

// The column scrolls on its own: only the cards near its visible part, or
// the page's, are drawn.
function ColumnCards({ cards, hovered, shared }: { cards: readonly Task[]; hovered: boolean; shared: BoardShared }) {
  const { t } = useTranslation("projects");
  const keys = useMemo(() => cards.map(entityId), [cards]);
  const win = useRowWindow({ keys, guessPx: CARD_PX, marginPx: 240 });
  const { drag } = shared.drag;
  return (
    <div className="flex min-h-[50px] flex-col overflow-y-auto px-2" style={{ maxHeight: 400 }}>
      {cards.length === 0 ? (
        <p className="mb-2 rounded border border-dashed border-border px-2 py-3 text-center text-[11px] text-muted-foreground">
          {hovered ? t("dropHere", { defaultValue: "Drop here" }) : t("noTasks", { defaultValue: "No tasks" })}
        </p>
      ) : (
        <div ref={win.body} style={{ paddingTop: win.before, paddingBottom: win.after, minHeight: win.height }}>
          {win.rows.map(({ index, gap }) => {
            const id = keys[index] ?? "";
            const task = cards[index] as Task;
            return (
              <div key={id} ref={win.row} data-window-key={id} className="pb-2" style={gap ? { marginTop: gap } : undefined}>
                <BoardCard
                  task={task}
                  dragged={drag?.taskId === id}
                  onPickUp={shared.drag.pickUp(id, task.status_name)}
                  subtasksShown={shared.shownSubtasks.has(id)}
                  onToggleSubtasks={() => shared.toggleSubtasks(id)}
                />
              </div>
            );
          })}
        </div>
      )}
    </div>
  );
}

function ColumnRow({ tasks, shared }: { tasks: readonly Task[]; shared: BoardShared }) {
  const { data } = useWorkView();
  const { drag, over } = shared.drag;
  const columns = useMemo(() => data.statuses.task.map((status) => ({ status, cards: tasksInColumn(tasks, status) })), [data.statuses.task, tasks]);
  return (
    <div data-board-scroll="" className="flex gap-3 overflow-x-auto px-3 pb-3">
      {columns.map(({ status, cards }) => {
        const name = status.name ?? "";
        const hovered = drag !== null && over === name;
        return (
          <div
            key={entityId(status) || name}
            data-col-key={name}
            className={cn("flex w-[13rem] shrink-0 flex-col rounded-md border bg-muted/30", hovered ? "border-primary ring-1 ring-primary" : "border-border")}
          >
            <div className="flex items-center gap-2 px-2.5 py-2 text-xs font-semibold text-foreground">
              <span aria-hidden="true" className="h-2 w-2 shrink-0 rounded-full" style={{ backgroundColor: status.color || NO_COLOR }} />
              <span className="min-w-0 flex-1 truncate">{translateSystemLabel(name, "taskStatus")}</span>
              <span className="rounded-full bg-muted px-1.5 text-[11px] text-muted-foreground tabular-nums">{cards.length}</span>
            </div>
            <ColumnCards cards={cards} hovered={hovered} shared={shared} />
          </div>
        );
      })}
    </div>
  );
}

function BoardMilestone({ milestone, shared }: { milestone: Milestone; shared: BoardShared }) {
  const { t } = useTranslation("projects");
  const { data, readOnly, readOnlyMilestones, expandedMilestones, actions } = useWorkView();
  const id = entityId(milestone);
  const tasks = data.tasksByMilestone.get(id) ?? NO_TASKS;
  const expanded = expandedMilestones.has(id);
  // The roll-up changes with the milestone's tasks, not at every draw.
  const { figures, done } = useMemo(
    () => ({ figures: sectionFigures(tasks, data.subtasksByTaskId), done: tasks.filter((task) => isStatusCompleted(task, data.categories.task)).length }),
    [tasks, data.subtasksByTaskId, data.categories.task],
  );
  const range = dateRangeLabel(milestone.start_date, milestone.due_date, t);
  const toggle = () => actions.toggleMilestone(id);
  return (
    <section aria-label={milestone.title} data-board-milestone={id} className="rounded-lg border border-border bg-card/60">
      <div className="flex cursor-pointer items-center gap-2 px-3 pt-2.5" onClick={toggle}>
        {expanded ? <ChevronDown aria-hidden="true" className="h-4 w-4 text-muted-foreground" /> : <ChevronRight aria-hidden="true" className="h-4 w-4 text-muted-foreground" />}
        <Target aria-hidden="true" className="h-4 w-4 text-primary" />
        <h3 className="min-w-0 truncate text-sm font-semibold text-foreground">{milestone.title}</h3>
        <span onClick={keep}>
          <MilestoneStatusMenu milestone={milestone} />
        </span>
        <span className="flex-1" />
        <div className="flex shrink-0 items-center gap-0.5" onClick={keep}>
          {readOnly ? null : (
            <AddButton label={t("btnTaskShort", { defaultValue: "Task" })} title={t("dialogAddTaskTitle", { defaultValue: "Add task" })} onClick={() => actions.addTask(id)} />
          )}
          <ViewButton title={t("dialogViewDetailsTitle", { defaultValue: "View details" })} onClick={() => actions.openItem("milestone", id)} />
          {readOnlyMilestones ? null : (
            <DeleteButton title={t("dialogDeleteTitle", { defaultValue: "Delete" })} onClick={() => actions.askDelete({ type: "milestone", id })} />
          )}
        </div>
      </div>
      <div className="flex cursor-pointer items-center gap-3 px-3 pt-1 pb-2.5 pl-10 text-[11px] text-muted-foreground tabular-nums" onClick={toggle}>
        <span>{`${formatDuration(figures.actual)} / ${formatDuration(figures.estimate)}`}</span>
        <HoursBar percent={figures.percent} twoTone className="w-28" />
        <span>{`${figures.percent}%`}</span>
        {range ? (
          <span className="inline-flex items-center gap-1 rounded-md border border-border px-1.5 py-0.5">
            <Calendar aria-hidden="true" className="h-3 w-3" />
            {range}
          </span>
        ) : null}
        <span className="inline-flex items-center gap-1">
          <CheckCircle2 aria-hidden="true" className="h-3.5 w-3.5" />
          {`${done}/${tasks.length}`}
        </span>
      </div>
      {expanded ? <ColumnRow tasks={tasks} shared={shared} /> : null}
    </section>
  );
}

function Ghost({ state }: { state: CardDragState }) {
  const { data } = useWorkView();
  const { drag } = state;
  if (!drag) return null;
  const task = data.tasks.find((x) => entityId(x) === drag.taskId);
  return createPortal(
    <div
      data-drag-ghost=""
      className="pointer-events-none fixed w-[12rem] rounded-md border border-primary bg-card p-2.5 text-xs font-medium text-foreground opacity-90 shadow-floating"
      style={{ zIndex: layer.floating, left: drag.x - drag.offsetX, top: drag.y - drag.offsetY, transform: "rotate(1.5deg) scale(1.02)" }}
    >
      <p className="line-clamp-2">{task?.title}</p>
    </div>,
    document.body,
  );
}

export function WorkBoardView() {
  const { t } = useTranslation("projects");
  const { data, readOnly, actions } = useWorkView();
  const board = useRef<HTMLDivElement | null>(null);
  const [shownSubtasks, setShownSubtasks] = useState<ReadonlySet<string>>(() => new Set());
  const drag = useCardDrag(board, readOnly, (taskId, _from, to) => {
    const task = data.tasks.find((x) => entityId(x) === taskId);
    const status = data.statuses.task.find((s) => s.name === to);
    if (task && status) actions.changeTaskStatus(task, { id: entityId(status), name: status.name ?? "" });
  });
  const shared: BoardShared = {
    drag,
    shownSubtasks,
    toggleSubtasks: (taskId) =>
      setShownSubtasks((current) => toggled(current, taskId)),
  };

  if (data.milestones.length === 0 && data.unassignedTasks.length === 0) {
    return (
      <p className="rounded-lg border border-dashed border-border px-4 py-10 text-center text-sm text-muted-foreground">
        {t("noTasksOrMilestonesCreatedYetHelp", { defaultValue: "No tasks or milestones created yet" })}
      </p>
    );
  }
  return (
    <div ref={board} data-work-board="" data-board-readonly={readOnly ? "true" : "false"}>
      <BoardSections shared={shared} />
      <Ghost state={drag} />
    </div>
  );
}

const UNASSIGNED_KEY = "";

// The sections near the visible part of the page are drawn, the others
// stand in as space of their height.
function BoardSections({ shared }: { shared: BoardShared }) {
  const { t } = useTranslation("projects");
  const { data } = useWorkView();
  const keys = useMemo(() => [...data.milestones.map(entityId), ...(data.unassignedTasks.length > 0 ? [UNASSIGNED_KEY] : [])], [data.milestones, data.unassignedTasks.length]);
  const win = useRowWindow({ keys, guessPx: SECTION_PX });
  const unassigned = t("unassignedTasksText", { defaultValue: "No milestone" });
  return (
    <div ref={win.body} style={{ paddingTop: win.before, paddingBottom: win.after, minHeight: win.height }}>
      {win.rows.map(({ index, gap }) => {
        const key = keys[index] ?? UNASSIGNED_KEY;
        const milestone = data.milestones[index];
        return (
          <div key={key} ref={win.row} data-window-key={key} className="pb-3" style={gap ? { marginTop: gap } : undefined}>
            {key !== UNASSIGNED_KEY && milestone ? (
              <BoardMilestone milestone={milestone} shared={shared} />
            ) : (
              <section aria-label={unassigned} className="rounded-lg border border-border bg-card/60">
                <UnassignedHeading label={unassigned} count={data.unassignedTasks.length} className="gap-2" />
                <ColumnRow tasks={data.unassignedTasks} shared={shared} />
              </section>
            )}
          </div>
        );
      })}
    </div>
  );
}
