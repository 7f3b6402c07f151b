// Whom the new member reports to: active people only, never an AI employee,
// and when an existing employee is placed, neither that employee nor anyone
// below them in the reporting line. The team's manager comes first; an
// executive team may report to no one.
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Department, Employee, Role, Team } from "../../../api/records/people";
import { EmployeePicker } from "../selects/employee-picker";
import { reportsSubtree } from "../selects/org-hierarchy";
import { reportsToCandidates } from "./add-member-rules";
import { MemberField } from "./member-field";

// The organisation the field chooses from: everyone, and the departments,
// teams and roles that group and describe them.
export type ReportsToLists = {
  employees: readonly Employee[];
  departments: readonly Department[];
  teams: readonly Team[];
  roles: readonly Role[];
};

export type ReportsToFieldProps = {
  value: string;
  onChange: (id: string) => void;
  lists: ReportsToLists;
  managerId?: string | null;
  isExecutiveTeam: boolean;
  placedEmployeeId?: string;
};

export function ReportsToField({ value, onChange, lists, managerId, isExecutiveTeam, placedEmployeeId }: ReportsToFieldProps) {
  const { t } = useTranslation("team");
  const { employees, departments, teams, roles } = lists;
  const options = useMemo(() => {
    const excluded = new Set<string>();
    if (placedEmployeeId) {
      excluded.add(placedEmployeeId);
      for (const id of reportsSubtree(placedEmployeeId, employees)) excluded.add(id);
    }
    return reportsToCandidates(employees, excluded).map((e) => ({ ...e, id: entityId(e) }));
  }, [employees, placedEmployeeId]);
  const manager = managerId && options.some((e) => e.id === managerId) ? new Set([managerId]) : undefined;
  const placeholder = isExecutiveTeam ? t("noOneToplevelOption") : t("selectOption");
  return (
    <MemberField label={t("reportsToLabel")} required={!isExecutiveTeam}>
      <EmployeePicker
        employees={options}
        departments={departments}
        teams={teams}
        roles={roles}
        value={value}
        onChange={onChange}
        placeholder={placeholder}
        priorityIds={manager}
        priorityLabel={t(isExecutiveTeam ? "departmentHeadOptgroup" : "teamManagerOptgroup")}
        noneOption={isExecutiveTeam ? { label: t("noOneToplevelOption"), value: "" } : undefined}
      />
    </MemberField>
  );
}
