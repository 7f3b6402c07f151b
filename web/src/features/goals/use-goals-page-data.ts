// What the goals page reads: every goal the service lists for the user,
// turned into `GoalView` records named from the employee, team and
// department lists, and the part of them the user's scope on goals reaches.
import { useEffect, useMemo, useRef } from "react";

import { idText } from "../../api/records/identity";
import { useRefreshGoalProgress, useGoals } from "../../api/resources/people/goals";
import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { buildGoalLookups, toGoalViews, type GoalView } from "../../domains/goals/goal-view";
import { filterByPermissionScope, usePermissionScope } from "../../domains/people/permissions/permission-scope";
import { useAuthStore } from "../../stores/auth-store";

export type GoalsPageData = {
  goals: GoalView[];
  scoped: GoalView[];
  mine: GoalView[];
  isLoading: boolean;
  isError: boolean;
  retry: () => void;
  myId: string;
  myName: string;
};

export function scopeGoals(goals: readonly GoalView[], scope: ReturnType<typeof usePermissionScope>): GoalView[] {
  return filterByPermissionScope(goals, scope.scope, scope.currentUserId, scope.currentTeamId, scope.currentDeptId, (g) => ({
    employeeId: g.owner_id,
    teamId: g.team_id,
    departmentId: g.department_id,
    isPersonallyAssigned: scope.currentUserId !== "" && g.owner_id === scope.currentUserId,
  }));
}

export function useGoalsPageData(): GoalsPageData {
  const employee = useAuthStore((s) => s.employee);
  const myId = idText(employee?.id);
  const myName = typeof employee?.name === "string" ? employee.name : "";
  const goalsQuery = useGoals();
  const employees = useEmployees();
  const teams = useTeams();
  const departments = useDepartments();
  const scope = usePermissionScope("goals.manage");

  // Once per visit, as soon as the user is known: auto-tracked goals are
  // brought up to date, and the list reloads when that finishes.
  const refresh = useRefreshGoalProgress();
  const refreshed = useRef(false);
  useEffect(() => {
    if (myId === "" || refreshed.current) return;
    refreshed.current = true;
    refresh.mutate(myId);
  }, [myId, refresh]);

  const goals = useMemo(() => {
    const lookups = buildGoalLookups(employees.data, teams.data, departments.data, myId ? { id: myId, name: myName } : undefined);
    return toGoalViews(goalsQuery.data, lookups);
  }, [goalsQuery.data, employees.data, teams.data, departments.data, myId, myName]);
  const scoped = useMemo(() => scopeGoals(goals, scope), [goals, scope]);
  const mine = useMemo(() => goals.filter((g) => myId !== "" && g.owner_id === myId), [goals, myId]);

  return {
    goals,
    scoped,
    mine,
    isLoading: goalsQuery.isLoading,
    isError: goalsQuery.isError,
    retry: () => void goalsQuery.refetch(),
    myId,
    myName,
  };
}
