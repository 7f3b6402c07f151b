// `ParticipantPicker`: who else takes part in a meeting or training, chosen
// from a searchable list laid out as the organisation is built. The company
// executive team's AI seats are asked for only while the list is open.
import { X } from "lucide-react";
import { useMemo, type MouseEvent } from "react";
import { useTranslation } from "react-i18next";

import { idText } from "../../../api/records/identity";
import { useDepartments, useEmployees, useTeamAiSeats, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { listOf } from "../../../api/resources/rest-resource";
import { field } from "../../../ui/design/recipes";
import { InitialsCircle } from "../../../ui/selects/field-trigger";
import { EmptyRow, GroupHeading, ThinSeparator } from "../../../ui/selects/list-parts";
import { EmployeeOption, employeeLookups } from "../../../domains/people/selects/employee-option";
import { idOf, type OrgDepartment, type OrgEmployee, type OrgRole } from "../../../domains/people/selects/org-records";
import { SearchListPanel } from "../../../ui/selects/search-list-panel";
import { useSearchPanel } from "../../../ui/selects/use-search-panel";
import { cn } from "../../../lib/cn";
import { isCompanyExecutive, participantGroups, type ParticipantTeam } from "../participants";
import { initialsOf } from "../time-format";
import { useScheduleContext } from "../schedule-context";

export type ParticipantPickerProps = {
  value: readonly string[];
  onChange: (ids: string[]) => void;
  label?: string;
  excludeId?: string;
};

const CHIPS_SHOWN = 4;

export function ParticipantPicker({ value, onChange, label, excludeId }: ParticipantPickerProps) {
  const { t } = useTranslation(["schedule", "common"]);
  const { currentUserId } = useScheduleContext();
  const panel = useSearchPanel();
  const employees = listOf<OrgEmployee>(useEmployees().data);
  const departments = listOf<OrgDepartment>(useDepartments().data);
  const teams = listOf<ParticipantTeam>(useTeams().data);
  const roles = listOf<OrgRole>(useRoles().data);
  const executive = teams.find(isCompanyExecutive);
  const seats = useTeamAiSeats(executive ? idOf(executive) : null, panel.open);
  const seatHolderIds = useMemo(() => (seats.data ? new Set(seats.data.map((s) => idText(s.id))) : null), [seats.data]);
  const lookups = useMemo(() => employeeLookups(departments, teams, roles), [departments, teams, roles]);
  const { groups, count } = participantGroups({ employees, departments, teams, roles, query: panel.query, excludeId, seatHolderIds });

  const chosen = new Set(value);
  const byId = new Map(employees.map((e) => [idOf(e), e]));
  const toggle = (id: string) => onChange(chosen.has(id) ? value.filter((v) => v !== id) : [...value, id]);
  const remove = (event: MouseEvent, id: string) => {
    event.stopPropagation();
    onChange(value.filter((v) => v !== id));
  };

  const row = (e: OrgEmployee, key: string) => (
    <EmployeeOption
      key={key}
      employee={e}
      lookups={lookups}
      initials={initialsOf(e.name ?? "")}
      chosen={chosen.has(idOf(e))}
      onChoose={() => toggle(idOf(e))}
      tag={idOf(e) === currentUserId ? <span className="shrink-0 text-xs text-muted-foreground">{t("meLabel")}</span> : null}
    />
  );

  const shown = value.slice(0, CHIPS_SHOWN);
  return (
    <div className="flex flex-col gap-1">
      {label ? (
        <span className="text-sm font-medium text-foreground">
          {label}
          {value.length > 0 ? ` (${value.length})` : ""}
        </span>
      ) : null}
      <div ref={panel.triggerRef} onClick={panel.toggle} className={cn(field, "flex h-auto min-h-9 cursor-pointer flex-wrap items-center gap-1.5 py-1.5")}>
        {shown.map((id) => {
          const name = byId.get(id)?.name ?? id;
          return (
            <span key={id} className="inline-flex items-center gap-1 rounded-full border border-border bg-muted py-0.5 pr-1 pl-0.5 text-xs">
              <InitialsCircle text={initialsOf(name)} className="h-5 w-5 text-[9px]" />
              <span>{name.split(" ")[0]}</span>
              <button
                type="button"
                aria-label={`${t("common:remove")} ${name}`}
                className="inline-flex h-4 w-4 items-center justify-center rounded-full text-muted-foreground hover:bg-card hover:text-foreground"
                onClick={(e) => remove(e, id)}
              >
                <X aria-hidden="true" className="h-3 w-3" />
              </button>
            </span>
          );
        })}
        {value.length > CHIPS_SHOWN ? <span className="text-xs font-medium text-muted-foreground">+{value.length - CHIPS_SHOWN}</span> : null}
        <button type="button" aria-haspopup="listbox" aria-expanded={panel.open} aria-label={label ?? t("selectParticipantsDots")} className="min-w-0 flex-1 text-left text-sm text-muted-foreground outline-none">
          {value.length === 0 ? t("selectParticipantsDots") : null}
        </button>
      </div>
      {panel.open ? (
        <SearchListPanel panel={panel} label={label} count={count} searchPlaceholder={t("common:searchEmployeePlaceholder")} minBelow={380} cap={380} slack={8}>
          {value.length > 0 ? (
            <div className="flex items-center justify-between px-2.5 py-1.5 text-xs">
              <span className="font-medium text-foreground">{t("participantsCount", { count: value.length })}</span>
              <button type="button" className="font-medium text-primary hover:underline" onClick={() => onChange([])}>
                {t("clearAllBtn")}
              </button>
            </div>
          ) : null}
          {count === 0 ? <EmptyRow>{t("noEmployeesFound")}</EmptyRow> : null}
          {groups.map((group, i) => {
            if (group.kind === "flat" || group.kind === "priority") return <div key={group.kind}>{group.employees.map((e) => row(e, idOf(e)))}</div>;
            if (group.kind === "unassigned") {
              return (
                <div key="unassigned" role="group" aria-label={t("common:unassigned")} className={cn(group.titled && "mt-1 rounded-md border border-dashed border-border")}>
                  {group.titled ? <GroupHeading count={group.employees.length}>{t("common:unassigned")}</GroupHeading> : null}
                  {group.employees.map((e) => row(e, idOf(e)))}
                </div>
              );
            }
            const title = group.department?.name ?? t("common:unassigned");
            const deptKey = group.department ? idOf(group.department) : `missing-${i}`;
            return (
              <div key={deptKey} role="group" aria-label={title}>
                <GroupHeading count={new Set(group.sections.flatMap((s) => s.employees.map(idOf))).size}>
                  <span aria-hidden="true" className="mr-1.5 inline-block h-1.5 w-1.5 rounded-full bg-primary align-middle" />
                  {title}
                </GroupHeading>
                {group.sections.map((section) => (
                  <div key={section.team ? idOf(section.team) : "no-team"} role={section.team ? "group" : undefined} aria-label={section.team?.name}>
                    {section.team ? <ThinSeparator label={section.team.name} /> : null}
                    {section.employees.map((e) => row(e, `${section.team ? idOf(section.team) : "none"}-${idOf(e)}`))}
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
