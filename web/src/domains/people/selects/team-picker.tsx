// Chooses one team from a searchable list grouped by department, executive
// teams first; office teams are never offered.
import { Crown, Users } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { GroupHeading, OptionRow } from "../../../ui/selects/list-parts";
import { OptionText, SearchPicker } from "../../../ui/selects/search-picker";
import { idOf, type OrgDepartment, type OrgTeam } from "./org-records";
import { teamGroups } from "./people-groups";
import { useSearchPanel } from "../../../ui/selects/use-search-panel";

export type TeamPickerProps = {
  teams: readonly OrgTeam[];
  departments: readonly OrgDepartment[];
  value: string;
  onChange: (id: string) => void;
  placeholder?: string;
  label?: string;
  disabled?: boolean;
  className?: string;
  error?: string;
};

function TeamTile({ executive }: { executive: boolean }) {
  const Icon = executive ? Crown : Users;
  return (
    <span
      aria-hidden="true"
      className={cn(
        "inline-flex h-6 w-6 shrink-0 items-center justify-center rounded-md border",
        executive ? "border-amber/40 bg-amber/15 text-amber" : "border-border bg-muted text-muted-foreground",
      )}
    >
      <Icon className="h-3.5 w-3.5" />
    </span>
  );
}

export function TeamPicker({ teams, departments, value, onChange, placeholder, label, disabled, className, error }: TeamPickerProps) {
  const { t } = useTranslation("common");
  const panel = useSearchPanel();
  const chosen = teams.find((tm) => idOf(tm) === value && !tm.is_office);
  const { groups, count } = teamGroups(teams, departments, panel.query);
  const depts = new Map(departments.map((d) => [idOf(d), d]));

  return (
    <SearchPicker
      panel={panel}
      className={className}
      shown={
        <>
          {chosen ? <TeamTile executive={!!chosen.is_executive_team} /> : null}
          <span className={cn("min-w-0 truncate", !chosen && "text-muted-foreground")}>{chosen?.name ?? placeholder ?? t("selectTeam")}</span>
        </>
      }
      hasValue={!!chosen}
      onClear={() => onChange("")}
      label={label}
      disabled={disabled}
      error={error}
      count={count}
      emptyText={t("noTeamsFound")}
      minBelow={380}
      cap={380}
      slack={8}
    >
      {groups.map((group, i) => {
        const title = group.department?.name ?? t("unassigned");
        return (
          <div
            key={group.department ? idOf(group.department) : `unassigned-${i}`}
            role="group"
            aria-label={title}
            className={cn(group.unassigned && "mt-1 rounded-md border border-dashed border-border")}
          >
            {group.titled ? <GroupHeading count={group.teams.length}>{title}</GroupHeading> : null}
            {group.teams.map((team) => {
              const id = idOf(team);
              const deptName = team.department_id ? depts.get(team.department_id)?.name : undefined;
              return (
                <OptionRow
                  key={id}
                  chosen={id === value}
                  onClick={() => {
                    onChange(id);
                    panel.close();
                  }}
                >
                  <TeamTile executive={!!team.is_executive_team} />
                  <OptionText
                    name={team.name}
                    tags={
                      team.is_executive_team ? (
                        <span className="shrink-0 rounded-md border border-amber/40 bg-amber/10 px-1.5 text-[10px] font-semibold text-amber">{t("executiveTeam")}</span>
                      ) : null
                    }
                    detail={[deptName, team.description].filter(Boolean).join(" · ")}
                  />
                </OptionRow>
              );
            })}
          </div>
        );
      })}
    </SearchPicker>
  );
}
