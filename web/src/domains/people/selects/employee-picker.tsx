// Chooses one employee from a searchable list shaped like the organisation:
// priority people first, then departments and their teams, then those
// without a department; system departments are left out unless allowed.
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { FieldTrigger, InitialsCircle } from "../../../ui/selects/field-trigger";
import { leadingInitials } from "../../../ui/selects/initials";
import { EmptyRow, GroupHeading, OptionRow, ThinSeparator } from "../../../ui/selects/list-parts";
import { employeeGroups } from "./people-groups";
import { idOf, type OrgDepartment, type OrgEmployee, type OrgRole, type OrgTeam } from "./org-records";
import { SearchListPanel } from "../../../ui/selects/search-list-panel";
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
  const depts = new Map(departments.map((d) => [idOf(d), d]));
  const teamById = new Map(teams.map((tm) => [idOf(tm), tm]));
  const roleById = new Map(roles.map((r) => [idOf(r), r]));
  const choose = (id: string) => {
    onChange(id);
    panel.close();
  };

  const row = (e: OrgEmployee) => {
    const id = idOf(e);
    const dept = e.department_id ? depts.get(e.department_id) : undefined;
    const team = e.team_id ? teamById.get(e.team_id) : undefined;
    const role = e.role_id ? roleById.get(e.role_id) : undefined;
    return (
      <OptionRow key={id} chosen={id === value} onClick={() => choose(id)}>
        <InitialsCircle text={leadingInitials(e.name ?? "")} />
        <span className="min-w-0 flex-1">
          <span className="flex items-center gap-1.5">
            <span className="truncate">{e.name}</span>
            {role?.name ? <span className="shrink-0 rounded-md border border-border bg-muted px-1.5 text-[10px] font-semibold text-muted-foreground">{role.name}</span> : null}
          </span>
          <span className="block truncate text-xs text-muted-foreground">
            {e.email}
            {dept?.name ? ` · ${dept.name}${team?.name ? ` / ${team.name}` : ""}` : ""}
          </span>
        </span>
      </OptionRow>
    );
  };

  return (
    <div className={cn("relative", className)}>
      <FieldTrigger
        triggerRef={panel.triggerRef}
        open={panel.open}
        onToggle={panel.toggle}
        onClear={() => onChange("")}
        hasValue={!!chosen}
        label={label}
        disabled={disabled}
      >
        {chosen ? (
          <>
            <InitialsCircle text={leadingInitials(chosen.name ?? "")} />
            <span className="min-w-0 truncate">{chosen.name}</span>
          </>
        ) : (
          <span className={cn("min-w-0 truncate", !isNone && "text-muted-foreground")}>
            {isNone ? noneOption.label : (placeholder ?? t("selectEmployee"))}
          </span>
        )}
      </FieldTrigger>
      {panel.open ? (
        <SearchListPanel panel={panel} label={label} count={count} minBelow={380} cap={380} slack={8}>
          {noneOption && panel.query.trim() === "" ? (
            <div className="mb-1 rounded-md border border-dashed border-border">
              <OptionRow chosen={isNone} onClick={() => choose(noneOption.value)}>
                {noneOption.label}
              </OptionRow>
            </div>
          ) : null}
          {count === 0 ? <EmptyRow>{t("noResultsFound")}</EmptyRow> : null}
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
        </SearchListPanel>
      ) : null}
    </div>
  );
}
