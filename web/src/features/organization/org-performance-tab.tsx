// `OrgPerformanceTab`: the tracked time of the whole organization in the
// page's period.
import type { Employee, Team } from "../../api/records/people";
import type { OrgExportConfig } from "../../domains/organization/page/org-export";
import type { OrgPeriod } from "../../domains/organization/page/org-period";

export type OrgPerformanceTabProps = {
  teams: readonly Team[];
  employees: readonly Employee[];
  period: OrgPeriod;
  selectedDate: Date;
  onExportConfigReady: (config: OrgExportConfig) => void;
};

export function OrgPerformanceTab(_props: OrgPerformanceTabProps) {
  return <div data-testid="org-performance" />;
}
