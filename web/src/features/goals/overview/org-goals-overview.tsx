// `OrgGoalsOverview`: the goals the viewer may see, arranged as departments,
// teams and members, with a way into one member's goals. The part of the
// organization shown follows the viewer's access level.
import { Building2 } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import type { GoalView } from "../../../domains/goals/goal-view";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { useAuthStore } from "../../../stores/auth-store";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadFailedState } from "../../../ui/blocks/load-failed-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { OrgDepartmentCard } from "./org-department-card";
import { buildOrgGoalsTree } from "./org-goals-tree";
import { useOpenUnlessChosen } from "../../../lib/use-open-unless-chosen";

export type OrgGoalsOverviewProps = {
  goals: readonly GoalView[];
  onEmployeeClick: (id: string, name: string) => void;
};

export function OrgGoalsOverview({ goals, onEmployeeClick }: OrgGoalsOverviewProps) {
  const { t } = useTranslation("goals");
  const employees = useEmployees();
  const teams = useTeams();
  const departments = useDepartments();
  const { accessLevel } = usePermissions();
  const teamId = useAuthStore((s) => s.employee?.team_id ?? "");
  const departmentId = useAuthStore((s) => s.employee?.department_id ?? "");

  const tree = useMemo(
    () => buildOrgGoalsTree(goals, employees.data, teams.data, departments.data, { accessLevel, teamId, departmentId }),
    [goals, employees.data, teams.data, departments.data, accessLevel, teamId, departmentId],
  );
  const { open, toggle } = useOpenUnlessChosen(tree.map((department) => department.id));

  const lists = [employees, teams, departments];
  if (lists.some((list) => list.isPending)) return <LoadingState />;
  const failed = lists.filter((list) => list.isError);
  if (failed.length > 0) {
    return (
      <LoadFailedState
        message={t("orgGoals.loadFailed", "Could not load the organization.")}
        onRetry={() => failed.forEach((list) => void list.refetch())}
      />
    );
  }
  if (tree.length === 0) {
    return (
      <EmptyState
        icon={Building2}
        title={t("orgGoals.noDepartments", "No departments")}
        description={t("orgGoals.noDepartmentData", "No department data available.")}
      />
    );
  }
  return (
    <div data-tour="goals-org-departments" className="space-y-3">
      {tree.map((department) => (
        <OrgDepartmentCard
          key={department.id}
          department={department}
          open={open.has(department.id)}
          onToggle={() => toggle(department.id)}
          onEmployeeClick={onEmployeeClick}
        />
      ))}
    </div>
  );
}
