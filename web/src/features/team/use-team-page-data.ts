// What the team page reads once for all its views: the viewer's team and
// department, the members, all projects, tasks and roles, and the team's
// activity in the chosen period with one row per member.
import { useMemo } from "react";

import type { Department, EmployeeProfile, Role, Team } from "../../api/records/people";
import type { Project, Task } from "../../api/records/work";
import { useDepartment, useEmployees, useTeam } from "../../api/resources/people/organisation";
import { useRoles } from "../../api/resources/people/roles";
import { listWithIds } from "../../api/records/list-with-ids";
import { useTeamActivitySummary } from "../../api/resources/time/time-entries";
import { useProjects } from "../../api/resources/work/projects";
import { useTasks } from "../../api/resources/work/tasks";
import { memberActivities } from "../../domains/people/team-figures/member-activity";
import { summaryDate, type TeamPeriod } from "../../domains/people/team-figures/team-period";

// A record may come wrapped in `data`, a list there standing for its first item.
export function unwrapRecord<T>(reply: unknown): T | null {
  if (!reply || typeof reply !== "object") return null;
  const data = (reply as { data?: unknown }).data;
  if (Array.isArray(data)) return (data[0] as T | undefined) ?? null;
  if (data && typeof data === "object") return data as T;
  return reply as T;
}

export function useTeamPageData(teamId: string, departmentId: string, date: Date, period: TeamPeriod) {
  const team = useTeam(teamId);
  const department = useDepartment(departmentId || null);
  const members = useEmployees({ team_id: teamId });
  const projects = useProjects();
  const tasks = useTasks();
  const roles = useRoles();
  const activity = useTeamActivitySummary(teamId, summaryDate(date), period);

  const record = unwrapRecord<Team>(team.data);
  const departmentRecord = unwrapRecord<Department>(department.data);
  const memberList = useMemo(() => listWithIds<EmployeeProfile>(members.data), [members.data]);
  const projectList = useMemo(() => listWithIds<Project>(projects.data), [projects.data]);
  const taskList = useMemo(() => listWithIds<Task>(tasks.data), [tasks.data]);
  const roleList = useMemo(() => listWithIds<Role>(roles.data), [roles.data]);
  const rows = useMemo(() => memberActivities(activity.data), [activity.data]);

  return {
    team: record,
    teamQuery: team,
    departmentName: departmentRecord?.name ?? "",
    members: memberList,
    membersQuery: members,
    projects: projectList,
    tasks: taskList,
    roles: roleList,
    work: {
      isLoading: projects.isLoading || tasks.isLoading,
      isError: projects.isError || tasks.isError,
      retry: () => {
        void projects.refetch();
        void tasks.refetch();
      },
    },
    activity,
    rows,
  };
}
