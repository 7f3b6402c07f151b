// Chooses one employee from a searchable list shaped like the organisation:
// priority people first, then departments and their teams, then those
// without a department; system departments are left out unless allowed.
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { InitialsCircle } from "../../../ui/selects/field-trigger";
import { leadingInitials } from "../../../ui/selects/initials";
import { GroupHeading, OptionRow, ThinSeparator } from "../../../ui/selects/list-parts";
import { SearchPicker } from "../../../ui/selects/search-picker";
import { EmployeeOption, employeeLookups } from "./employee-option";
import { employeeGroups } from "./people-groups";
import { idOf, type OrgDepartment, type OrgEmployee, type OrgRole, type OrgTeam } from "./org-records";
import { useSearchPanel } from "../../../ui/selects/use-search-panel";

export type EmployeePickerProps = {
  employees: readonly OrgEmployee[];
  departments?: readonly OrgDepartment[];
  teams?: readonly OrgTeam[];
  roles?: readonly OrgRole[];
  value: string;
  onChange: (id: string) => void;
  placeholder?: string;
  label?: string;
  disabled?: boolean;
  className?: string;
  priorityIds?: ReadonlySet<string>;
  priorityLabel?: string;
  noneOption?: { label: string; value: string };
  allowSystemDepts?: boolean;
};

export function EmployeePicker({
  employees,
  departments = [],
  teams = [],
  roles = [],
  value,
  onChange,
  placeholder,
  label,
  disabled,
  className,
  priorityIds,
  priorityLabel,
  noneOption,
  allowSystemDepts = false,
}: EmployeePickerProps) {
  const { t } = useTranslation("common");
  const panel = useSearchPanel();
  const chosen = employees.find((e) => idOf(e) === value);
  const isNone = noneOption !== undefined && value === noneOption.value;
  const { groups, count } = employeeGroups({ employees, departments, teams, roles, query: panel.query, priorityIds, allowSystemDepts });
  const lookups = employeeLookups(departments, teams, roles);
  const choose = (id: string) => {
    onChange(id);
    panel.close();
  };
  const row = (e: OrgEmployee) => (
    <EmployeeOption key={idOf(e)} employee={e} lookups={lookups} initials={leadingInitials(e.name ?? "")} chosen={idOf(e) === value} onChoose={() => choose(idOf(e))} />
  );

  return (
    <SearchPicker
      panel={panel}
      className={className}
      shown={
        chosen ? (
          <>
            <InitialsCircle text={leadingInitials(chosen.name ?? "")} />
            <span className="min-w-0 truncate">{chosen.name}</span>
          </>
        ) : (
          <span className={cn("min-w-0 truncate", !isNone && "text-muted-foreground")}>{isNone ? noneOption.label : (placeholder ?? t("selectEmployee"))}</span>
        )
      }
      hasValue={!!chosen}
      onClear={() => onChange("")}
      label={label}
      disabled={disabled}
      count={count}
      emptyText={t("noResultsFound")}
      minBelow={380}
      cap={380}
      slack={8}
      leading={
        noneOption && panel.query.trim() === "" ? (
          <div className="mb-1 rounded-md border border-dashed border-border">
            <OptionRow chosen={isNone} onClick={() => choose(noneOption.value)}>
              {noneOption.label}
            </OptionRow>
          </div>
        ) : null
      }
    >
      {groups.map((group, i) => {
        if (group.kind === "flat") return <div key="flat">{group.employees.map(row)}</div>;
        if (group.kind === "priority") {
          return (
            <div key="priority" role="group" aria-label={priorityLabel ?? t("projectTeam")} className="mb-1 rounded-md bg-primary/5">
              <GroupHeading count={group.employees.length} className="text-primary">
                {priorityLabel ?? t("projectTeam")}
              </GroupHeading>
              {group.employees.map(row)}
            </div>
          );
        }
        if (group.kind === "unassigned") {
          return (
            <div key="unassigned" role="group" aria-label={t("unassigned")} className="mt-1 rounded-md border border-dashed border-border">
              {group.titled ? <GroupHeading count={group.employees.length}>{t("unassigned")}</GroupHeading> : null}
              {group.employees.map(row)}
            </div>
          );
        }
        const title = group.department?.name ?? t("unassigned");
        return (
          <div key={group.department ? idOf(group.department) : `missing-${i}`} role="group" aria-label={title}>
            <GroupHeading count={group.sections.reduce((n, s) => n + s.employees.length, 0)}>{title}</GroupHeading>
            {group.sections.map((section) => (
              <div key={section.team ? idOf(section.team) : "no-team"}>
                {section.team ? <ThinSeparator label={section.team.name} /> : null}
                {section.employees.map(row)}
              </div>
            ))}
          </div>
        );
      })}
    </SearchPicker>
  );
}
