// `EventEmployeeField`: whose calendar an event belongs to, among the active
// employees the user may manage.
import { useTranslation } from "react-i18next";

import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { listOf } from "../../../api/resources/rest-resource";
import { EmployeePicker } from "../../../domains/people/selects/employee-picker";
import { idOf, isActive, type OrgDepartment, type OrgEmployee, type OrgRole, type OrgTeam } from "../../../domains/people/selects/org-records";
import { useScheduleContext } from "../schedule-context";

export type EventEmployeeFieldProps = { value: string; onChange: (id: string) => void; label?: string };

export function EventEmployeeField({ value, onChange, label }: EventEmployeeFieldProps) {
  const { t } = useTranslation("schedule");
  const { canManageEmployee } = useScheduleContext();
  const employees = listOf<OrgEmployee>(useEmployees().data).filter((e) => isActive(e) && canManageEmployee(idOf(e)));
  return (
    <EmployeePicker
      employees={employees}
      departments={listOf<OrgDepartment>(useDepartments().data)}
      teams={listOf<OrgTeam>(useTeams().data)}
      roles={listOf<OrgRole>(useRoles().data)}
      value={value}
      onChange={onChange}
      label={label}
      placeholder={t("selectEmployeeDots")}
    />
  );
}
