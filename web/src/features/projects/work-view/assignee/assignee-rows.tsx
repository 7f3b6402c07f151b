// The rows of the assignee picker: a person with initials, name, role chip,
// e-mail and place in the organisation, and in a role group the load chip
// against the role's seat budget; the role groups and the department groups
// around them.
import { Users } from "lucide-react";
import { useTranslation } from "react-i18next";

import { chip } from "../../../../ui/design/recipes";
import { initialsOf } from "../../../../domains/projects/work-item/work-item-figures";
import { cn } from "../../../../lib/cn";
import { formatDuration, roundTo } from "../../../../lib/format-duration";
import { seatLoadTexts, type GeneralSections, type PersonRow, type RoleGroup } from "./assignee-candidates";

type PickProps = { disabled: boolean; onPick: (row: PersonRow) => void };

function PersonButton({ row, disabled, onPick }: { row: PersonRow } & PickProps) {
  const { t } = useTranslation("projects");
  const place = row.department ? ` · ${row.department}${row.team ? ` / ${row.team}` : ""}` : "";
  const load = row.load;
  return (
    <button
      type="button"
      disabled={disabled}
      className="flex w-full items-center gap-3 rounded-md px-2 py-2 text-left hover:bg-muted disabled:pointer-events-none"
      onClick={() => onPick(row)}
    >
      <span aria-hidden="true" className="flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-primary/15 text-xs font-semibold text-primary">
        {initialsOf(row.name, "")}
      </span>
      <span className="min-w-0 flex-1">
        <span className="flex items-center gap-2">
          <span className="truncate text-sm font-medium text-foreground">{row.name}</span>
          {row.roleName ? <span className={cn(chip.sm, "font-normal")}>{row.roleName}</span> : null}
        </span>
        <span className="block truncate text-xs text-muted-foreground">
          {row.email}
          {place}
        </span>
      </span>
      {load ? (
        <span
          title={load.over ? t("assigneeOverAllocatedTitle", seatLoadTexts(load)) : t("assigneeLoadTitle", seatLoadTexts(load))}
          data-over={load.over ? "" : undefined}
          className={cn(chip.sm, "shrink-0 tabular-nums", load.over ? "border-amber/40 bg-amber/15 text-amber" : "font-normal text-muted-foreground")}
        >
          {formatDuration(load.used)} / {formatDuration(load.seat)}
        </span>
      ) : null}
    </button>
  );
}

function GroupHeader({ label, count, extra }: { label: string; count: number; extra?: string }) {
  return (
    <div className="flex items-center gap-2 px-2 pt-2 pb-1 text-xs font-semibold text-muted-foreground uppercase">
      <span className="truncate">{label}</span>
      {extra ? <span className="font-normal normal-case">{extra}</span> : null}
      <span className="ml-auto tabular-nums">{count}</span>
    </div>
  );
}

export function RoleGroupList({ groups, ...pick }: { groups: RoleGroup[] } & PickProps) {
  const { t } = useTranslation("projects");
  return (
    <div className="flex flex-col gap-1">
      {groups.map((group) => (
        <section key={group.role} aria-label={group.label}>
          <GroupHeader
            label={group.label}
            count={group.rows.length}
            extra={group.budgetHours > 0 ? `${roundTo(group.budgetHours)}${t("hBudgeted")}` : undefined}
          />
          {group.rows.map((row) => (
            <PersonButton key={row.key} row={row} {...pick} />
          ))}
        </section>
      ))}
    </div>
  );
}

export function GeneralList({ sections, ...pick }: { sections: GeneralSections } & PickProps) {
  const { t } = useTranslation(["projects", "common"]);
  const { team, departments, noDepartment } = sections;
  if (team.length === 0 && departments.length === 0 && noDepartment.length === 0) {
    return <p className="px-3 py-6 text-center text-sm text-muted-foreground">{t("projects:noEmployeesFound")}</p>;
  }
  return (
    <div className="flex flex-col gap-2">
      {team.length ? (
        <section aria-label={t("projects:projectTeamSectionLabel")}>
          <div className="flex items-center gap-2 px-2 pt-2 pb-1 text-xs font-semibold text-primary uppercase">
            <Users aria-hidden="true" className="h-3.5 w-3.5" />
            <span>{t("projects:projectTeamSectionLabel")}</span>
            <span className="ml-auto tabular-nums">{team.length}</span>
          </div>
          {team.map((row) => (
            <PersonButton key={row.key} row={row} {...pick} />
          ))}
        </section>
      ) : null}
      {departments.map((department) => (
        <section key={department.id} aria-label={department.name}>
          <GroupHeader label={department.name} count={department.count} />
          {department.teams.map((teamGroup) => (
            <div key={teamGroup.name}>
              {teamGroup.name ? (
                <div className="flex items-center gap-2 px-2 py-1 text-[11px] text-muted-foreground">
                  <span className="h-px flex-1 bg-border" />
                  <span>{teamGroup.name}</span>
                  <span className="h-px flex-1 bg-border" />
                </div>
              ) : null}
              {teamGroup.rows.map((row) => (
                <PersonButton key={row.key} row={row} {...pick} />
              ))}
            </div>
          ))}
        </section>
      ))}
      {noDepartment.length ? (
        <section aria-label={t("common:unassigned")} className="rounded-md border border-dashed border-border">
          {departments.length ? <GroupHeader label={t("common:unassigned")} count={noDepartment.length} /> : null}
          {noDepartment.map((row) => (
            <PersonButton key={row.key} row={row} {...pick} />
          ))}
        </section>
      ) : null}
    </div>
  );
}
