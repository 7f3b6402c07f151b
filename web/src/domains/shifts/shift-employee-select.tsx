// `ShiftEmployeeSelect`: chooses the employee a shift dialog acts for, out of
// the active employees, or only those of an allowed set (the people the user
// may manage). It loads the organisation itself, so a dialog needs only the
// chosen id.
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { useRoles } from "../../api/resources/people/roles";
import { listOf } from "../../api/resources/rest-resource";
import { EmployeePicker } from "../people/selects/employee-picker";
import { idOf, isActive, type OrgDepartment, type OrgEmployee, type OrgRole, type OrgTeam } from "../people/selects/org-records";

export type ShiftEmployeeSelectProps = {
  value: string;
  onChange: (employeeId: string) => void;
  label?: string;
  className?: string;
  allowedIds?: ReadonlySet<string>;
};

// An empty allowed set offers nobody: it means the user manages no one, not
// that no limit applies.
export function selectableEmployees<E extends OrgEmployee>(employees: readonly E[], allowedIds?: ReadonlySet<string>): E[] {
  return employees.filter((e) => isActive(e) && (!allowedIds || allowedIds.has(idOf(e))));
}

export function ShiftEmployeeSelect({ value, onChange, label, className, allowedIds }: ShiftEmployeeSelectProps) {
  const { t } = useTranslation("shifts");
  const employees = listOf<OrgEmployee>(useEmployees().data);
  const departments = listOf<OrgDepartment>(useDepartments().data);
  const teams = listOf<OrgTeam>(useTeams().data);
  const roles = listOf<OrgRole>(useRoles().data);
  const offered = useMemo(() => selectableEmployees(employees, allowedIds), [employees, allowedIds]);
  return (
    <EmployeePicker
      employees={offered}
      departments={departments}
      teams={teams}
      roles={roles}
      value={value}
      onChange={onChange}
      label={label}
      placeholder={t("selectEmployeeOption")}
      className={className}
    />
  );
}
