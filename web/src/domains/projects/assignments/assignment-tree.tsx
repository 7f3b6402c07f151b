// The table of the assignment tree, by person, by project or by team, every
// row collapsed when the tree is first drawn.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { EmployeeProfile } from "../../../api/records/people";
import type { Project, Task } from "../../../api/records/work";
import type { GroupTeam, PersonRow, ProjectRef, ProjectRow, TeamRow } from "../../people/assignments/task-groups";
import { cn } from "../../../lib/cn";
import { GroupRow, MemberName, MemberPresence, ProjectName, ProjectStatus, ROW_GRID, TaskRow, TeamName, type RowDepth } from "./assignment-rows";

export type Grouping = "person" | "project" | "team";

// The texts of the tree come from the namespace of the page that shows it.
export type AssignmentsNamespace = "team" | "department";

type TreeProps = {
  grouping: Grouping;
  byPerson: PersonRow<Task, EmployeeProfile, Project>[];
  byProject: ProjectRow<Task, EmployeeProfile, Project>[];
  byTeam?: TeamRow<Task, EmployeeProfile, Project, GroupTeam>[];
  ns?: AssignmentsNamespace;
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

// One row of the tree and, below it once opened, its groups or its tasks.
type TreeNode = { key: string; tasks: Task[]; name: React.ReactNode; count: string; status: React.ReactNode; children?: TreeNode[] };

type Count = (key: string, n: number) => string;

function memberNode(key: string, member: EmployeeProfile, tasks: Task[], count: string): TreeNode {
  return { key, tasks, name: <MemberName member={member} />, count, status: <MemberPresence member={member} /> };
}

function projectLeaf(key: string, project: ProjectRef<Project>, tasks: Task[], count: string, onOpenProject: (project: Project) => void): TreeNode {
  return { key, tasks, name: <ProjectName project={project} onOpen={onOpenProject} />, count, status: <ProjectStatus project={project} /> };
}

function personNode(row: PersonRow<Task, EmployeeProfile, Project>, count: Count, onOpenProject: (project: Project) => void): TreeNode {
  const key = `m:${String(row.employee.id)}`;
  const tasks = row.projectGroups.flatMap((g) => g.tasks);
  return {
    ...memberNode(key, row.employee, tasks, `${count("projCountSuffix", row.projectGroups.length)} · ${count("taskCountSuffix", tasks.length)}`),
    children: row.projectGroups.map((group) => projectLeaf(`${key}/p:${group.project.id}`, group.project, group.tasks, count("taskCountSuffix", group.tasks.length), onOpenProject)),
  };
}

function teamNode(row: TeamRow<Task, EmployeeProfile, Project, GroupTeam>, count: Count, onOpenProject: (project: Project) => void): TreeNode {
  const key = `t:${String(row.team.id)}`;
  const members = row.employeeGroups.map((group) => personNode(group, count, onOpenProject));
  const tasks = members.flatMap((m) => m.tasks);
  return {
    key,
    tasks,
    name: <TeamName name={row.team.name ?? ""} />,
    count: `${count("peopleCountSuffix", row.employeeGroups.length)} · ${count("taskCountSuffix", tasks.length)}`,
    status: <span className="text-muted-foreground">—</span>,
    children: members.map((m) => ({ ...m, key: `${key}/${m.key}`, children: m.children?.map((c) => ({ ...c, key: `${key}/${c.key}` })) })),
  };
}

function projectNode(row: ProjectRow<Task, EmployeeProfile, Project>, count: Count, onOpenProject: (project: Project) => void): TreeNode {
  const key = `p:${row.project.id}`;
  const tasks = row.assigneeGroups.flatMap((g) => g.tasks);
  return {
    ...projectLeaf(key, row.project, tasks, `${count("peopleCountSuffix", row.assigneeGroups.length)} · ${count("taskCountSuffix", tasks.length)}`, onOpenProject),
    children: row.assigneeGroups.map((group) => memberNode(`${key}/m:${String(group.employee.id)}`, group.employee, group.tasks, count("taskCountSuffix", group.tasks.length))),
  };
}

type Expanded = ReturnType<typeof useExpanded>;

function Branch({ node, depth, expanded, onOpenTask }: { node: TreeNode; depth: RowDepth; expanded: Expanded; onOpenTask: (task: Task) => void }) {
  const open = expanded.has(node.key);
  return (
    <>
      <GroupRow depth={depth} expanded={open} onToggle={() => expanded.toggle(node.key)} tasks={node.tasks} name={node.name} count={node.count} status={node.status} />
      {open
        ? node.children
          ? node.children.map((child) => <Branch key={child.key} node={child} depth={depth === 0 ? 1 : 2} expanded={expanded} onOpenTask={onOpenTask} />)
          : node.tasks.map((task) => <TaskRow key={String(task.id)} task={task} onOpen={onOpenTask} under={depth} />)
        : null}
    </>
  );
}

const HEADERS: Record<Grouping, string> = { person: "personColumnHeader", project: "projectColumnHeader", team: "teamColumnHeader" };

export function AssignmentTree({ grouping, byPerson, byProject, byTeam = [], ns = "team", onOpenProject, onOpenTask, empty }: TreeProps) {
  const { t } = useTranslation(ns);
  const expanded = useExpanded();
  const count = (key: string, n: number) => t(key, { count: n });
  const nodes =
    grouping === "person"
      ? byPerson.map((row) => personNode(row, count, onOpenProject))
      : grouping === "project"
        ? byProject.map((row) => projectNode(row, count, onOpenProject))
        : byTeam.map((row) => teamNode(row, count, onOpenProject));
  return (
    <div role="table" className="min-w-[860px]">
      <div role="row" className={cn(ROW_GRID, "sticky top-0 z-10 border-b border-border bg-card py-2 text-xs font-semibold text-muted-foreground")}>
        <span role="columnheader" />
        <span role="columnheader">{t(HEADERS[grouping])}</span>
        <span role="columnheader">{t("progressColumnHeader")}</span>
        <span role="columnheader">{t("tasksColumnHeader")}</span>
        <span role="columnheader">{t("statusColumnHeader")}</span>
        <span role="columnheader">{t("dueColumnHeader")}</span>
      </div>
      {nodes.length === 0 ? empty : null}
      {nodes.map((node) => (
        <Branch key={node.key} node={node} depth={0} expanded={expanded} onOpenTask={onOpenTask} />
      ))}
    </div>
  );
}
