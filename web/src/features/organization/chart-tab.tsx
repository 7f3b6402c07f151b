// The organization chart tab: the chart view of the organization domain
// over the page's lists.
import type { Department, Employee, Role, Team } from "../../api/records/people";
import { OrgChart } from "../../domains/organization/chart-view/org-chart-view";

export type ChartTabProps = {
  departments: readonly Department[];
  teams: readonly Team[];
  employees: readonly Employee[];
  roles: readonly Role[];
};

export function ChartTab({ departments, teams, employees, roles }: ChartTabProps) {
  return (
    <div data-tour="org-chart">
      <OrgChart departments={departments} teams={teams} employees={employees} roles={roles} />
    </div>
  );
}
