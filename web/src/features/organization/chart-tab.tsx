// The organization chart tab: the chart view of the organization domain
// over the page's lists.
import { Network } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { Department, Employee, Role, Team } from "../../api/records/people";
import { EmptyState } from "../../ui/blocks/empty-state";

export type ChartTabProps = {
  departments: readonly Department[];
  teams: readonly Team[];
  employees: readonly Employee[];
  roles: readonly Role[];
};

export function ChartTab({ employees }: ChartTabProps) {
  const { t } = useTranslation("organization");
  return (
    <div data-tour="org-chart" className="min-h-[480px]">
      <EmptyState icon={Network} title={t("tabOrgChart")} description={t("orgChartPeopleCount", { count: employees.length })} />
    </div>
  );
}
