// Everything the projects page reads, and the figures it derives from it
// once per change of its inputs.
import { useMemo } from "react";

import { entityId } from "../../api/records/identity";
import type { Employee } from "../../api/records/people";
import type { ProjectAssignment, Subtask, Task, WorkStatus } from "../../api/records/work";
import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { useRoles } from "../../api/resources/people/roles";
import { listOf } from "../../api/resources/rest-resource";
import { useProjectAssignments } from "../../api/resources/work/project-assignments";
import { useProjects } from "../../api/resources/work/projects";
import { useSubtasks } from "../../api/resources/work/subtasks";
import { useTasks } from "../../api/resources/work/tasks";
import { useMilestoneStatuses, useProjectStatuses, useSubtaskStatuses, useTaskStatuses } from "../../api/resources/work/work-statuses";
import { buildStatusCategoryMap } from "../../domains/projects/status-categories";
import { byOrder, memberCounts, projectActuals, projectTaskCounts, splitProjectStatuses, type Figures, type RegisterProject } from "./projects-register";

type Named = { _id?: string; id?: string; name?: string };

const nameMap = (rows: readonly Named[]) => new Map(rows.filter((r) => r.name).map((r) => [entityId(r), r.name as string]));

export function useProjectsRegister() {
  const projectsQuery = useProjects();
  const statusesQuery = useProjectStatuses();
  const taskStatusesData = useTaskStatuses().data;
  const milestoneStatusesData = useMilestoneStatuses().data;
  const subtaskStatusesData = useSubtaskStatuses().data;
  const tasksData = useTasks().data;
  const subtasksData = useSubtasks().data;
  const assignmentsData = useProjectAssignments().data;
  const employeesData = useEmployees().data;
  const departmentsData = useDepartments().data;
  const teamsData = useTeams().data;
  const rolesData = useRoles().data;

  const projects = useMemo(() => listOf<RegisterProject>(projectsQuery.data), [projectsQuery.data]);
  const statuses = useMemo(() => splitProjectStatuses(statusesQuery.data ?? []), [statusesQuery.data]);
  const allProjectStatuses = useMemo(() => byOrder(statusesQuery.data ?? []), [statusesQuery.data]);
  const taskStatuses = useMemo(() => byOrder(listOf<WorkStatus>(taskStatusesData)), [taskStatusesData]);
  const milestoneStatuses = useMemo(() => byOrder(listOf<WorkStatus>(milestoneStatusesData)), [milestoneStatusesData]);
  const subtaskStatuses = useMemo(() => byOrder(listOf<WorkStatus>(subtaskStatusesData)), [subtaskStatusesData]);
  const tasks = useMemo(() => listOf<Task>(tasksData), [tasksData]);
  const subtasks = useMemo(() => listOf<Subtask>(subtasksData), [subtasksData]);
  const assignments = useMemo(() => listOf<ProjectAssignment>(assignmentsData), [assignmentsData]);
  const employees = useMemo(() => listOf<Employee>(employeesData), [employeesData]);

  const taskCounts = useMemo(() => projectTaskCounts(tasks, buildStatusCategoryMap(taskStatuses)), [tasks, taskStatuses]);
  const members = useMemo(() => memberCounts(assignments), [assignments]);
  const actuals = useMemo(() => projectActuals(projects, tasks, subtasks), [projects, tasks, subtasks]);
  const figures = useMemo<Figures>(() => ({ taskCounts, members, actuals }), [taskCounts, members, actuals]);

  const managerMap = useMemo(() => nameMap(employees as Named[]), [employees]);
  const employeeMap = useMemo(() => new Map(employees.map((e) => [entityId(e), e])), [employees]);
  const names = useMemo(
    () => ({
      departments: nameMap(listOf<Named>(departmentsData)),
      teams: nameMap(listOf<Named>(teamsData)),
      roles: nameMap(listOf<Named>(rolesData)),
    }),
    [departmentsData, teamsData, rolesData],
  );

  return {
    loading: projectsQuery.isLoading || statusesQuery.isLoading,
    projects,
    statuses,
    allProjectStatuses,
    taskStatuses,
    milestoneStatuses,
    subtaskStatuses,
    figures,
    managerMap,
    employeeMap,
    names,
  };
}
