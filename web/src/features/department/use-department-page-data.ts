// What the department page reads once for all its views: the viewer's
// department, its teams and members, all projects and tasks, and each
// team's activity in the chosen period.
import { useMemo } from "react";

import { entityId } from "../../api/records/identity";
import type { Department, Employee, Team } from "../../api/records/people";
import type { Project, Task } from "../../api/records/work";
import { useDepartment, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { listWithIds } from "../../api/records/list-with-ids";
import { useProjects } from "../../api/resources/work/projects";
import { useTasks } from "../../api/resources/work/tasks";
import { summaryDate, type TeamPeriod } from "../../domains/people/team-figures/team-period";
import { useTeamActivitySummaries } from "../../domains/people/team-figures/use-team-summaries";

// A reply without `name` whose `data` has one is read as that `data`.
function departmentName(reply: unknown): string {
  const record = reply && typeof reply === "object" ? (reply as Department & { data?: Department }) : null;
  return record?.name || record?.data?.name || "";
}

export function useDepartmentPageData(departmentId: string, date: Date, period: TeamPeriod) {
  const department = useDepartment(departmentId);
  const teams = useTeams({ department_id: departmentId });
  const members = useEmployees({ department_id: departmentId });
  const projects = useProjects();
  const tasks = useTasks();

  const teamList = useMemo(() => listWithIds<Team>(teams.data), [teams.data]);
  const memberList = useMemo(() => listWithIds<Employee>(members.data), [members.data]);
  const projectList = useMemo(() => listWithIds<Project>(projects.data), [projects.data]);
  const taskList = useMemo(() => listWithIds<Task>(tasks.data), [tasks.data]);
  const teamIds = useMemo(() => teamList.map(entityId), [teamList]);
  const activity = useTeamActivitySummaries(teamIds, summaryDate(date), period);

  return {
    name: departmentName(department.data),
    departmentQuery: department,
    teams: teamList,
    teamsQuery: teams,
    members: memberList,
    projects: projectList,
    tasks: taskList,
    // The assignments need the members too, so their loading counts.
    work: {
      isLoading: projects.isLoading || tasks.isLoading || members.isLoading,
      isError: projects.isError || tasks.isError || members.isError,
      retry: () => {
        void projects.refetch();
        void tasks.refetch();
        void members.refetch();
      },
    },
    activity,
  };
}
