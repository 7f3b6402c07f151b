// One employee in a searchable list: initials, the name with the role tag
// (and any tag the list adds), and the email with department and team.
import type { ReactNode } from "react";

import { InitialsCircle } from "../../../ui/selects/field-trigger";
import { OptionRow } from "../../../ui/selects/list-parts";
import { OptionText } from "../../../ui/selects/search-picker";
import { idOf, type OrgDepartment, type OrgEmployee, type OrgRole, type OrgTeam } from "./org-records";

export type EmployeeLookups = {
  depts: ReadonlyMap<string, OrgDepartment>;
  teams: ReadonlyMap<string, OrgTeam>;
  roles: ReadonlyMap<string, OrgRole>;
};

export function employeeLookups(departments: readonly OrgDepartment[], teams: readonly OrgTeam[], roles: readonly OrgRole[]): EmployeeLookups {
  return { depts: new Map(departments.map((d) => [idOf(d), d])), teams: new Map(teams.map((tm) => [idOf(tm), tm])), roles: new Map(roles.map((r) => [idOf(r), r])) };
}

export type EmployeeOptionProps = {
  employee: OrgEmployee;
  lookups: EmployeeLookups;
  initials: string;
  chosen: boolean;
  onChoose: () => void;
  tag?: ReactNode;
};

export function EmployeeOption({ employee: e, lookups, initials, chosen, onChoose, tag }: EmployeeOptionProps) {
  const dept = e.department_id ? lookups.depts.get(e.department_id) : undefined;
  const team = e.team_id ? lookups.teams.get(e.team_id) : undefined;
  const role = e.role_id ? lookups.roles.get(e.role_id) : undefined;
  return (
    <OptionRow chosen={chosen} onClick={onChoose}>
      <InitialsCircle text={initials} />
      <OptionText
        name={e.name}
        tags={
          <>
            {role?.name ? <span className="shrink-0 rounded-md border border-border bg-muted px-1.5 text-[10px] font-semibold text-muted-foreground">{role.name}</span> : null}
            {tag}
          </>
        }
        detail={
          <>
            {e.email}
            {dept?.name ? ` · ${dept.name}${team?.name ? ` / ${team.name}` : ""}` : ""}
          </>
        }
      />
    </OptionRow>
  );
}
