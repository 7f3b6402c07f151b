// `DepartmentAwards`: every department with its teams and members, each
// member's award points, count and rank, departments and members ordered
// by points, and a way into one member's awards.
import { Building2 } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import type { AwardView } from "../../../domains/awards/award-view";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { DepartmentAwardCard } from "./department-award-card";
import { barTop, buildDepartmentAwardsTree, departmentBarPercent } from "./department-awards-tree";
import { useOpenUnlessChosen } from "../../../lib/use-open-unless-chosen";

export type DepartmentAwardsProps = {
  awards: readonly AwardView[];
  onEmployeeClick: (id: string, name: string) => void;
};

export function DepartmentAwards({ awards, onEmployeeClick }: DepartmentAwardsProps) {
  const { t } = useTranslation("awards");
  const employees = useEmployees();
  const teams = useTeams();
  const departments = useDepartments();
  const tree = useMemo(() => buildDepartmentAwardsTree(awards, employees.data, teams.data, departments.data), [awards, employees.data, teams.data, departments.data]);
  const { open, toggle } = useOpenUnlessChosen(tree.map((d) => d.id));
  const top = barTop(tree);

  // While the lists load, or when one fails, there is nothing to arrange.
  if (tree.length === 0) {
    return <EmptyState icon={Building2} title={t("noDepartments", "No departments")} description={t("noDepartmentData", "No department data available.")} />;
  }
  return (
    <div className="space-y-3">
      {tree.map((department) => (
        <DepartmentAwardCard
          key={department.id}
          department={department}
          barPercent={departmentBarPercent(department.totalPoints, top)}
          open={open.has(department.id)}
          onToggle={() => toggle(department.id)}
          onEmployeeClick={onEmployeeClick}
        />
      ))}
    </div>
  );
}
