// The rows of the assignment tree: a member or a project that opens and
// closes on a click, Enter or Space; under it the second level; under that
// the tasks. A project's name opens its detail, a task's title the task,
// both read-only.
import { Check, FolderKanban, UsersRound } from "lucide-react";
import type { KeyboardEvent, ReactNode } from "react";
import { useTranslation } from "react-i18next";

import type { EmployeeProfile } from "../../../api/records/people";
import type { Project, Task } from "../../../api/records/work";
import { earliestOpenDueDate, formatShortDate, isTaskDone, type ProjectRef } from "../../people/assignments/task-groups";
import { StatusBadge } from "../status-badge";
import { cn } from "../../../lib/cn";
import { focusRing } from "../../../ui/design/recipes";
import { PresenceBadge } from "../../../ui/status/presence-badge";
import { PriorityBadge } from "../../../ui/status/priority-badge";
import { ExpandArrow, MemberAvatar, TaskProgressCell } from "./assignment-cells";

export const ROW_GRID = "grid grid-cols-[36px_minmax(220px,2fr)_minmax(140px,1fr)_minmax(150px,1fr)_minmax(120px,1fr)_110px] items-center gap-3 px-3";

const CELL = "min-w-0";

export type RowDepth = 0 | 1 | 2;

const INDENT: Record<RowDepth, [string, string]> = { 0: ["", ""], 1: ["pl-3", "pl-4"], 2: ["pl-6", "pl-8"] };

type GroupRowProps = {
  depth: RowDepth;
  expanded: boolean;
  onToggle: () => void;
  tasks: readonly Task[];
  name: ReactNode;
  count: ReactNode;
  status: ReactNode;
};

export function GroupRow({ depth, expanded, onToggle, tasks, name, count, status }: GroupRowProps) {
  const onKey = (event: KeyboardEvent) => {
    if (event.target !== event.currentTarget) return;
    if (event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      onToggle();
    }
  };
  return (
    <div
      role="row"
      tabIndex={0}
      aria-expanded={expanded}
      onClick={onToggle}
      onKeyDown={onKey}
      className={cn(ROW_GRID, focusRing, "cursor-pointer border-b border-border py-2 text-sm hover:bg-muted/50", depth > 0 && "bg-muted/20")}
    >
      <span role="cell" className={cn(CELL, INDENT[depth][0])}>
        <ExpandArrow expanded={expanded} />
      </span>
      <span role="cell" className={cn(CELL, "flex items-center gap-2", INDENT[depth][1])}>
        {name}
      </span>
      <span role="cell" className={CELL}>
        <TaskProgressCell tasks={tasks} />
      </span>
      <span role="cell" className={cn(CELL, "text-xs text-muted-foreground")}>
        {count}
      </span>
      <span role="cell" className={CELL}>
        {status}
      </span>
      <span role="cell" className={cn(CELL, "text-xs tabular-nums text-muted-foreground")}>
        {formatShortDate(earliestOpenDueDate(tasks))}
      </span>
    </div>
  );
}

export function MemberName({ member }: { member: EmployeeProfile & { avatar?: string | null } }) {
  return (
    <>
      <MemberAvatar name={member.name ?? ""} avatar={member.avatar} />
      <span className="truncate font-medium text-foreground">{member.name}</span>
    </>
  );
}

export function TeamName({ name }: { name: string }) {
  return (
    <>
      <span aria-hidden="true" className="flex h-7 w-7 shrink-0 items-center justify-center rounded-md bg-muted text-muted-foreground">
        <UsersRound className="h-4 w-4" />
      </span>
      <span className="truncate font-medium text-foreground">{name}</span>
    </>
  );
}

export function MemberPresence({ member }: { member: EmployeeProfile }) {
  return <PresenceBadge status={member.activity_status} employee={member} />;
}

export function ProjectName({ project, onOpen }: { project: ProjectRef<Project>; onOpen: (project: Project) => void }) {
  const { t } = useTranslation("team");
  const name = project.name || t("noProject");
  return (
    <>
      <FolderKanban aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
      {project.record ? (
        <button
          type="button"
          className={cn(focusRing, "truncate text-left font-medium text-foreground hover:underline")}
          onClick={(event) => {
            event.stopPropagation();
            onOpen(project.record!);
          }}
        >
          {name}
        </button>
      ) : (
        <span className="truncate font-medium text-foreground">{name}</span>
      )}
    </>
  );
}

export function ProjectStatus({ project }: { project: ProjectRef<Project> }) {
  const status = project.record?.status_details?.name;
  return status ? <StatusBadge status={status} size="sm" /> : <span className="text-muted-foreground">—</span>;
}

export function TaskRow({ task, onOpen, under = 1 }: { task: Task; onOpen: (task: Task) => void; under?: RowDepth }) {
  const { t } = useTranslation("team");
  const done = isTaskDone(task);
  return (
    <div role="row" className={cn(ROW_GRID, "border-b border-border py-1.5 text-sm", done && "opacity-60")}>
      <span role="cell" className={cn(CELL, "flex justify-center")}>
        <Check aria-label={t(done ? "taskDone" : "taskOpen")} className={cn("h-4 w-4", done ? "text-[var(--color-productive)]" : "text-muted-foreground/40")} />
      </span>
      <span role="cell" className={cn(CELL, under === 2 ? "pl-14" : "pl-10")}>
        <button type="button" className={cn(focusRing, "truncate text-left text-foreground hover:underline", done && "line-through")} onClick={() => onOpen(task)}>
          {task.title}
        </button>
      </span>
      <span role="cell" className={CELL} />
      <span role="cell" className={CELL}>
        {task.priority ? <PriorityBadge priority={task.priority} /> : <span className="text-muted-foreground">—</span>}
      </span>
      <span role="cell" className={CELL}>
        {task.status_name ? <StatusBadge status={task.status_name} category="taskStatus" size="sm" /> : <span className="text-muted-foreground">—</span>}
      </span>
      <span role="cell" className={cn(CELL, "text-xs tabular-nums text-muted-foreground")}>
        {formatShortDate(task.due_date)}
      </span>
    </div>
  );
}
