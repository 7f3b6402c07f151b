// What the work view reads beside the project and tasks its host hands it,
// and the structures every view draws from, each recomputed only when what
// it is made of changes.
import { format } from "date-fns";
import { useCallback, useMemo } from "react";

import type { Department, Employee, Role, Team } from "../../../api/records/people";
import type { Milestone, Project, ProjectAssignment, Subtask, Task, WorkStatus } from "../../../api/records/work";
import { entityId } from "../../../api/records/identity";
import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { listOf } from "../../../api/resources/rest-resource";
import { useAttributionRollup } from "../../../api/resources/time/time-entries";
import { useMilestones } from "../../../api/resources/work/milestones";
import { useProjectAssignments } from "../../../api/resources/work/project-assignments";
import { useSubtasks } from "../../../api/resources/work/subtasks";
import { useMilestoneStatuses, useSubtaskStatuses, useTaskStatuses } from "../../../api/resources/work/work-statuses";
import { buildStatusCategoryMap } from "../../../domains/projects/status-categories";
import {
  budgetShapeOf,
  buildWorkTree,
  employeeDetailsOf,
  phasedAssignmentsOf,
  phaseOfMilestoneMap,
  statusColorMap,
  workFigures,
  type BudgetShape,
  type ColorMap,
  type MinutesMap,
  type PhasedAssignment,
  type Today,
  type WorkCategories,
  type WorkEmployeeDetails,
  type WorkFigures,
  type WorkTree,
} from "./work-model";

export type WorkStatuses = { task: WorkStatus[]; subtask: WorkStatus[]; milestone: WorkStatus[] };
export type WorkColors = { task: ColorMap; subtask: ColorMap; milestone: ColorMap; merged: ColorMap };

export type WorkViewData = WorkTree & {
  tasks: Task[];
  minutes: MinutesMap;
  statuses: WorkStatuses;
  categories: WorkCategories;
  colors: WorkColors;
  budget: BudgetShape;
  assignments: ProjectAssignment[];
  phasedAssignments: PhasedAssignment[];
  phaseOfMilestone: ReadonlyMap<string, string>;
  figures: WorkFigures;
  today: Today;
  getEmployeeDetails: (id: string) => WorkEmployeeDetails | undefined;
};

const EMPTY_MINUTES: MinutesMap = {};

export function localToday(now = new Date()): Today {
  return { date: format(now, "yyyy-MM-dd"), nowMs: now.getTime() };
}

export function useWorkViewData(project: Project, tasks: Task[]): WorkViewData {
  const projectId = entityId(project);
  const byProject = { project_id: projectId };
  const milestonesData = useMilestones(byProject).data;
  const rollup = useAttributionRollup(byProject).data;
  const subtasksData = useSubtasks().data;
  const taskStatuses = useTaskStatuses().data;
  const subtaskStatuses = useSubtaskStatuses().data;
  const milestoneStatuses = useMilestoneStatuses().data;
  const assignmentsData = useProjectAssignments(byProject).data;
  const employeesData = useEmployees().data;
  const departmentsData = useDepartments().data;
  const teamsData = useTeams().data;
  const rolesData = useRoles().data;

  const tree = useMemo(
    () => buildWorkTree(listOf<Milestone>(milestonesData), tasks, listOf<Subtask>(subtasksData)),
    [milestonesData, tasks, subtasksData],
  );
  const minutes = rollup?.minutes ?? EMPTY_MINUTES;

  const statuses = useMemo<WorkStatuses>(
    () => ({ task: taskStatuses ?? [], subtask: subtaskStatuses ?? [], milestone: milestoneStatuses ?? [] }),
    [taskStatuses, subtaskStatuses, milestoneStatuses],
  );
  const categories = useMemo<WorkCategories>(
    () => ({
      task: buildStatusCategoryMap(statuses.task),
      subtask: buildStatusCategoryMap(statuses.subtask),
      milestone: buildStatusCategoryMap(statuses.milestone),
    }),
    [statuses],
  );
  const colors = useMemo<WorkColors>(() => {
    const task = statusColorMap(statuses.task);
    const subtask = statusColorMap(statuses.subtask);
    const milestone = statusColorMap(statuses.milestone);
    // A task's colour wins over a subtask's or a milestone's of the same key.
    return { task, subtask, milestone, merged: { ...milestone, ...subtask, ...task } };
  }, [statuses]);

  const budget = useMemo(() => budgetShapeOf(project), [project]);
  const assignments = useMemo(() => listOf<ProjectAssignment>(assignmentsData), [assignmentsData]);
  const phasedAssignments = useMemo(() => (budget.phased ? phasedAssignmentsOf(assignments) : []), [budget.phased, assignments]);
  const phaseOfMilestone = useMemo(
    () => (budget.phased ? phaseOfMilestoneMap(tree.milestones, budget.byPhase) : new Map<string, string>()),
    [budget.phased, budget.byPhase, tree.milestones],
  );

  const today = useMemo(() => localToday(), []);
  const figures = useMemo(
    () => workFigures(tasks, tree.projectSubtasks, tree.milestones, categories, today),
    [tasks, tree.projectSubtasks, tree.milestones, categories, today],
  );

  const lookups = useMemo(
    () => ({
      employees: listOf<Employee>(employeesData),
      departments: listOf<Department>(departmentsData),
      teams: listOf<Team>(teamsData),
      roles: listOf<Role>(rolesData),
    }),
    [employeesData, departmentsData, teamsData, rolesData],
  );
  const getEmployeeDetails = useCallback((id: string) => employeeDetailsOf(id, lookups), [lookups]);

  return {
    ...tree,
    tasks,
    minutes,
    statuses,
    categories,
    colors,
    budget,
    assignments,
    phasedAssignments,
    phaseOfMilestone,
    figures,
    today,
    getEmployeeDetails,
  };
}
