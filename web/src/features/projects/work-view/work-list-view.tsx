// The list view: one card per milestone with its tasks as rows, then the
// tasks without milestone. A milestone's header toggles its body; every
// control inside the header keeps its click to itself.
import { ChevronDown, ChevronRight, Circle, ClipboardList, Plus, Target } from "lucide-react";
import { Fragment, useMemo, type MouseEvent, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Milestone, Subtask, Task } from "../../../api/records/work";
import { useRowWindow } from "../../../ui/blocks/use-row-window";
import { buttonSecondary, focusRing } from "../../../ui/design/recipes";
import { formatDuration } from "../../../lib/format-duration";
import { AddButton, DeleteButton, TaskRow, ViewButton } from "./list-rows";
import { DatesSlot, HoursBar } from "./row-slots";
import { MilestoneStatusMenu } from "./status-menus";
import { UnassignedHeading } from "./unassigned-heading";
import { useWorkView } from "./work-view-context";
import { isPastDue, isStatusCompleted, milestoneActualHours, milestoneEstimate, percentOf } from "./work-model";

const DESCRIPTION_PREVIEW = 40;
const NO_TASKS: readonly Task[] = [];

const keep = (e: MouseEvent) => e.stopPropagation();

function SectionCard({ children, label }: { children: ReactNode; label: string }) {
  return (
    <section aria-label={label} className="overflow-x-auto rounded-lg border border-border bg-card/60">
      <div className="min-w-[900px]">{children}</div>
    </section>
  );
}

// A first guess at a task row's height before it is drawn and measured: a
// row with two lines of description, the tallest of the usual rows, so that
// a row drawn for the first time leaves room rather than pushing the
// sections below it down.
const TASK_ROW_PX = 74;

const NO_SUBTASKS: readonly Subtask[] = [];

// Only the rows near the visible part of the page are drawn. Each row is
// handed what it shows, so a row whose task did not change is not drawn again.
function TaskRows({ tasks, milestone }: { tasks: readonly Task[]; milestone: Milestone | null }) {
  const { data, expandedTasks } = useWorkView();
  const keys = useMemo(() => tasks.map(entityId), [tasks]);
  const win = useRowWindow({ keys, guessPx: TASK_ROW_PX });
  return (
    <div ref={win.body} className="px-3" style={{ paddingTop: win.before, paddingBottom: win.after + 12, minHeight: win.height + 12 }}>
      {win.rows.map(({ index, gap }) => {
        const id = keys[index] as string;
        return (
          <Fragment key={id}>
            {gap ? <div aria-hidden="true" style={{ height: gap }} /> : null}
            <TaskRow
              task={tasks[index] as Task}
              subtasks={data.subtasksByTaskId.get(id) ?? NO_SUBTASKS}
              minutes={data.minutes}
              milestone={milestone}
              expanded={expandedTasks.has(id)}
              last={index === tasks.length - 1}
              measure={win.row}
            />
          </Fragment>
        );
      })}
    </div>
  );
}

function MilestoneSection({ milestone }: { milestone: Milestone }) {
  const { t } = useTranslation("projects");
  const { project, data, readOnly, readOnlyMilestones, expandedMilestones, openDescriptions, actions } = useWorkView();
  const id = entityId(milestone);
  const tasks = data.tasksByMilestone.get(id) ?? NO_TASKS;
  const expanded = expandedMilestones.has(id);
  // The roll-up changes with the milestone's tasks, not at every draw.
  const { estimate, actual, done } = useMemo(
    () => ({
      estimate: milestoneEstimate(tasks, data.subtasksByTaskId),
      actual: milestoneActualHours(tasks, data.subtasksByTaskId),
      done: tasks.filter((task) => task.status_name === "Completed").length,
    }),
    [tasks, data.subtasksByTaskId],
  );
  const percent = percentOf(actual, estimate);
  const completed = isStatusCompleted(milestone, data.categories.milestone);
  const description = milestone.description ?? "";
  const descriptionOpen = openDescriptions.has(`ms-${id}`);
  const title = milestone.title ?? "";

  return (
    <SectionCard label={title}>
      <div
        data-milestone-header={id}
        className="flex cursor-pointer items-center gap-3 px-3 py-2.5"
        onClick={() => actions.toggleMilestone(id)}
      >
        {expanded ? <ChevronDown aria-hidden="true" className="h-4 w-4 text-muted-foreground" /> : <ChevronRight aria-hidden="true" className="h-4 w-4 text-muted-foreground" />}
        <Target aria-hidden="true" className="h-4 w-4 text-primary" />
        <h3 className="min-w-0 truncate text-sm font-semibold text-foreground">{title}</h3>
        <span onClick={keep}>
          <MilestoneStatusMenu milestone={milestone} />
        </span>
        {description ? (
          <button
            type="button"
            className={`${focusRing} max-w-[18rem] truncate rounded px-1 text-xs text-muted-foreground hover:text-foreground`}
            title={t("dialogToggleDescriptionTitle", { defaultValue: "Toggle description" })}
            aria-expanded={descriptionOpen}
            onClick={(e) => {
              keep(e);
              actions.toggleDescription(id);
            }}
          >
            {description.length > DESCRIPTION_PREVIEW ? `${description.slice(0, DESCRIPTION_PREVIEW)}…` : description}
          </button>
        ) : null}
        <span className="flex-1" />
        <div className="flex w-40 shrink-0 flex-col gap-0.5">
          <HoursBar percent={percent} />
          <span className="flex justify-between text-[11px] text-muted-foreground tabular-nums">
            <span>{estimate > 0 ? `${formatDuration(actual)} / ${formatDuration(estimate)}` : ""}</span>
            <span>{`${percent}%`}</span>
          </span>
        </div>
        <span onClick={keep}>
          <DatesSlot
            kind="milestone"
            item={milestone}
            pastDue={isPastDue(milestone.due_date, completed, data.today.date)}
            bounds={{ start: project.start_date, due: project.end_date }}
          />
        </span>
        {tasks.length > 0 ? <span className="shrink-0 text-xs text-muted-foreground tabular-nums">{`${done}/${tasks.length}`}</span> : null}
        <div className="flex shrink-0 items-center gap-0.5" onClick={keep}>
          {readOnly ? null : (
            <AddButton
              label={t("btnTaskShort", { defaultValue: "Task" })}
              title={t("dialogAddTaskToThisMilestoneTitle", { defaultValue: "Add task to this milestone" })}
              onClick={() => actions.addTask(id)}
            />
          )}
          <ViewButton title={t("dialogViewMilestoneDetailsTitle", { defaultValue: "View milestone details" })} onClick={() => actions.openItem("milestone", id)} />
          {readOnlyMilestones ? null : (
            <DeleteButton title={t("dialogDeleteMilestoneTitle", { defaultValue: "Delete milestone" })} onClick={() => actions.askDelete({ type: "milestone", id })} />
          )}
        </div>
      </div>
      {descriptionOpen && description ? <p className="border-t border-border px-10 py-2 text-xs whitespace-pre-line text-muted-foreground">{description}</p> : null}
      {expanded ? (
        tasks.length === 0 ? (
          <p className="flex items-center gap-2 px-10 pb-3 text-xs text-muted-foreground">
            <Circle aria-hidden="true" className="h-3.5 w-3.5" />
            {t("noTasksInThisMilestoneText", { defaultValue: "No tasks in this milestone" })}
            {readOnly ? null : (
              <button type="button" className={`${focusRing} inline-flex items-center gap-1 rounded px-1 font-medium text-primary hover:underline`} onClick={() => actions.addTask(id)}>
                <Plus aria-hidden="true" className="h-3.5 w-3.5" />
                {t("addFirstTaskBtn", { defaultValue: "Add first task" })}
              </button>
            )}
          </p>
        ) : (
          <TaskRows tasks={tasks} milestone={milestone} />
        )
      ) : null}
    </SectionCard>
  );
}

export function WorkListView({ onUseTemplate }: { onUseTemplate: () => void }) {
  const { t } = useTranslation("projects");
  const { data, readOnly, readOnlyMilestones } = useWorkView();
  if (data.milestones.length === 0 && data.tasks.length === 0) {
    return (
      <div className="flex flex-col items-center gap-2 rounded-lg border border-dashed border-border px-4 py-10 text-sm text-muted-foreground">
        <ClipboardList aria-hidden="true" className="h-6 w-6" />
        {t("noTasksOrMilestones", { defaultValue: "No tasks or milestones created yet" })}
        {!readOnly && !readOnlyMilestones && !data.budget.phased ? (
          <button type="button" className={buttonSecondary} onClick={onUseTemplate}>
            {t("useTemplateBtn", { defaultValue: "Use a template" })}
          </button>
        ) : null}
      </div>
    );
  }
  const unassigned = t("unassignedTasksText", { defaultValue: "No milestone" });
  return (
    <div className="flex flex-col gap-3" data-work-list="">
      {data.milestones.map((milestone) => (
        <MilestoneSection key={entityId(milestone)} milestone={milestone} />
      ))}
      {data.unassignedTasks.length > 0 ? (
        <SectionCard label={unassigned}>
          <UnassignedHeading label={unassigned} count={data.unassignedTasks.length} className="gap-3" />
          <TaskRows tasks={data.unassignedTasks} milestone={null} />
        </SectionCard>
      ) : null}
    </div>
  );
}
