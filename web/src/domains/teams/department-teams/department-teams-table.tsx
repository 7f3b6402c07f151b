// The table of the department teams dialog: one row per team with its
// manager, head count, this week's activity, creation date and the actions
// the viewer gets on it.
import { format } from "date-fns";
import { useTranslation } from "react-i18next";

import { entityId, idText } from "../../../api/records/identity";
import type { Employee, Team } from "../../../api/records/people";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { ActionsMenu, type RowAction } from "../../../ui/blocks/actions-menu";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { chip } from "../../../ui/design/recipes";
import { teamKindOf } from "../team-actions/team-actions";
import { TeamWeekProductivityBar } from "./team-week-productivity-bar";

export type DepartmentTeamsTableProps = {
  teams: readonly (Team & { is_office?: boolean })[];
  employees: readonly Employee[];
  actionsOf: (team: Team) => RowAction[];
};

function createdText(value: string | undefined): string {
  if (!value) return "—";
  const date = new Date(value);
  return Number.isNaN(date.getTime()) ? "—" : format(date, "MMM d, yyyy", { locale: dateLocale() });
}

export function DepartmentTeamsTable({ teams, employees, actionsOf }: DepartmentTeamsTableProps) {
  const { t } = useTranslation(["department", "team"]);
  const nameOf = (id: unknown) => employees.find((e) => entityId(e) === idText(id))?.name || "—";
  const countOf = (team: Team) => employees.filter((e) => idText(e.team_id) === entityId(team)).length;
  const head = "px-3 py-2 text-left text-xs font-medium uppercase tracking-wide text-muted-foreground";
  return (
    <div className="overflow-x-auto rounded-md border border-border">
      <table className="w-full min-w-[820px] text-sm">
        <thead className="bg-muted/40">
          <tr>
            <th className={head}>{t("columnTeamHeader")}</th>
            <th className={head}>{t("columnManagerHeader")}</th>
            <th className={cn(head, "text-center")}>{t("columnMembersHeader")}</th>
            <th className={cn(head, "w-[180px]")}>{t("columnProductivityHeader")}</th>
            <th className={head}>{t("columnCreatedHeader")}</th>
            <th className={head}>
              <span className="sr-only">{t("columnTeamHeader")}</span>
            </th>
          </tr>
        </thead>
        <tbody>
          {teams.map((team) => {
            const kind = teamKindOf(team);
            return (
              <tr key={entityId(team)} className="border-t border-border" data-testid="department-team-row">
                <td className="px-3 py-2">
                  <span className="flex flex-wrap items-center gap-2 font-medium">
                    {team.name}
                    {kind === "executive" ? <span className={chip.sm}>{t("executiveChip")}</span> : null}
                    {kind === "office" ? (
                      <Tooltip content={t("team:officeTeamHint")} maxWidth={260}>
                        <span className={chip.sm}>{t("team:officeTeam")}</span>
                      </Tooltip>
                    ) : null}
                  </span>
                </td>
                <td className="px-3 py-2">{team.manager_id ? nameOf(team.manager_id) : "—"}</td>
                <td className="px-3 py-2 text-center tabular-nums">{countOf(team)}</td>
                <td className="px-3 py-2">
                  <TeamWeekProductivityBar teamId={entityId(team)} />
                </td>
                <td className="px-3 py-2 whitespace-nowrap text-muted-foreground">{createdText(team.created_at)}</td>
                <td className="px-3 py-2 text-right">
                  <ActionsMenu actions={actionsOf(team)} bordered />
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}
