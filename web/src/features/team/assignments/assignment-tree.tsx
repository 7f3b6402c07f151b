// The table of the assignment tree, by person or by project, every row
// collapsed when the tree is first drawn.
import { Fragment, useState } from "react";
import { useTranslation } from "react-i18next";

import type { EmployeeProfile } from "../../../api/records/people";
import type { Project, Task } from "../../../api/records/work";
import type { PersonRow, ProjectRow } from "../../../domains/people/assignments/task-groups";
import { cn } from "../../../lib/cn";
import { GroupRow, MemberName, MemberPresence, ProjectName, ProjectStatus, ROW_GRID, TaskRow } from "./assignment-rows";

export type Grouping = "person" | "project";

type TreeProps = {
  grouping: Grouping;
  byPerson: PersonRow<Task, EmployeeProfile, Project>[];
  byProject: ProjectRow<Task, EmployeeProfile, Project>[];
  onOpenProject: (project: Project) => void;
  onOpenTask: (task: Task) => void;
  empty: React.ReactNode;
};

function useExpanded() {
  const [open, setOpen] = useState<ReadonlySet<string>>(new Set());
  return {
    has: (key: string) => open.has(key),
    toggle: (key: string) =>
      setOpen((current) => {
        const next = new Set(current);
        if (next.has(key)) next.delete(key);
        else next.add(key);
        return next;
      }),
  };
}

export function AssignmentTree({ grouping, byPerson, byProject, onOpenProject, onOpenTask, empty }: TreeProps) {
  const { t } = useTranslation("team");
  const expanded = useExpanded();
  const count = (key: string, n: number) => t(key, { count: n });
  const rows = grouping === "person" ? byPerson.length : byProject.length;
  return (
    <div role="table" className="min-w-[860px]">
      <div role="row" className={cn(ROW_GRID, "sticky top-0 z-10 border-b border-border bg-card py-2 text-xs font-semibold text-muted-foreground")}>
        <span role="columnheader" />
        <span role="columnheader">{t(grouping === "person" ? "personColumnHeader" : "projectColumnHeader")}</span>
        <span role="columnheader">{t("progressColumnHeader")}</span>
        <span role="columnheader">{t("tasksColumnHeader")}</span>
        <span role="columnheader">{t("statusColumnHeader")}</span>
        <span role="columnheader">{t("dueColumnHeader")}</span>
      </div>
      {rows === 0 ? empty : null}
      {grouping === "person"
        ? byPerson.map((row) => {
            const key = `m:${String(row.employee.id)}`;
            const tasks = row.projectGroups.flatMap((g) => g.tasks);
            return (
              <Fragment key={key}>
                <GroupRow
                  depth={0}
                  expanded={expanded.has(key)}
                  onToggle={() => expanded.toggle(key)}
                  tasks={tasks}
                  name={<MemberName member={row.employee} />}
                  count={`${count("projCountSuffix", row.projectGroups.length)} · ${count("taskCountSuffix", tasks.length)}`}
                  status={<MemberPresence member={row.employee} />}
                />
                {expanded.has(key)
                  ? row.projectGroups.map((group) => {
                      const sub = `${key}/p:${group.project.id}`;
                      return (
                        <Fragment key={sub}>
                          <GroupRow
                            depth={1}
                            expanded={expanded.has(sub)}
                            onToggle={() => expanded.toggle(sub)}
                            tasks={group.tasks}
                            name={<ProjectName project={group.project} onOpen={onOpenProject} />}
                            count={count("taskCountSuffix", group.tasks.length)}
                            status={<ProjectStatus project={group.project} />}
                          />
                          {expanded.has(sub) ? group.tasks.map((task) => <TaskRow key={String(task.id)} task={task} onOpen={onOpenTask} />) : null}
                        </Fragment>
                      );
                    })
                  : null}
              </Fragment>
            );
          })
        : byProject.map((row) => {
            const key = `p:${row.project.id}`;
            const tasks = row.assigneeGroups.flatMap((g) => g.tasks);
            return (
              <Fragment key={key}>
                <GroupRow
                  depth={0}
                  expanded={expanded.has(key)}
                  onToggle={() => expanded.toggle(key)}
                  tasks={tasks}
                  name={<ProjectName project={row.project} onOpen={onOpenProject} />}
                  count={`${count("peopleCountSuffix", row.assigneeGroups.length)} · ${count("taskCountSuffix", tasks.length)}`}
                  status={<ProjectStatus project={row.project} />}
                />
                {expanded.has(key)
                  ? row.assigneeGroups.map((group) => {
                      const sub = `${key}/m:${String(group.employee.id)}`;
                      return (
                        <Fragment key={sub}>
                          <GroupRow
                            depth={1}
                            expanded={expanded.has(sub)}
                            onToggle={() => expanded.toggle(sub)}
                            tasks={group.tasks}
                            name={<MemberName member={group.employee} />}
                            count={count("taskCountSuffix", group.tasks.length)}
                            status={<MemberPresence member={group.employee} />}
                          />
                          {expanded.has(sub) ? group.tasks.map((task) => <TaskRow key={String(task.id)} task={task} onOpen={onOpenTask} />) : null}
                        </Fragment>
                      );
                    })
                  : null}
              </Fragment>
            );
          })}
    </div>
  );
}
