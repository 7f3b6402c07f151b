// The department's teams table: one row per team with its manager, member
// count, presence, productivity of the period, creation date and its menu.
import { Users } from "lucide-react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Employee } from "../../../api/records/people";
import { formatShortDate } from "../../../domains/people/assignments/task-groups";
import { firstLastInitials } from "../../../lib/name-initials";
import type { TeamPerformanceMap } from "../../../domains/people/team-figures/member-activity";
import { MemberProductivityBar } from "../../../domains/people/team-figures/member-productivity-bar";
import { StatusBadge } from "../../../domains/projects/status-badge";
import { ActionsMenu, type RowAction } from "../../../ui/blocks/actions-menu";
import { TeamPresenceSummary } from "../../../ui/status/team-presence-summary";
import { teamActivityTotal, teamRowFacts, type ListedTeam } from "./team-rows";

export type TeamTableProps = {
  teams: readonly ListedTeam[];
  members: readonly Employee[];
  teamPerformanceMap: TeamPerformanceMap;
  actionsOf: (team: ListedTeam) => RowAction[];
};

const HEAD = "sticky top-0 z-10 border-b border-border bg-card px-3 py-2 text-left text-xs font-medium uppercase tracking-wide text-muted-foreground";
const CELL = "border-b border-border px-3 py-2.5 align-middle";

export function TeamTable({ teams, members, teamPerformanceMap, actionsOf }: TeamTableProps) {
  const { t } = useTranslation("department");
  return (
    <div data-tour="dept-table" className="max-h-[70vh] overflow-auto rounded-md border border-border bg-card">
      <table className="w-full min-w-[960px] border-separate border-spacing-0 text-sm">
        <thead>
          <tr>
            <th className={HEAD}>{t("columnTeam")}</th>
            <th className={HEAD}>{t("columnManager")}</th>
            <th className={HEAD}>{t("columnMembers")}</th>
            <th className={HEAD}>{t("columnStatus")}</th>
            <th className={`${HEAD} w-[200px]`}>{t("columnProductivity")}</th>
            <th className={HEAD}>{t("columnCreated")}</th>
            <th className={`${HEAD} w-12`}>
              <span className="sr-only">{t("common:rowActions")}</span>
            </th>
          </tr>
        </thead>
        <tbody>
          {teams.map((team, index) => {
            const id = entityId(team);
            const facts = teamRowFacts(team, members);
            return (
              <tr key={id || index} data-team-id={id} className="hover:bg-muted/40">
                <td className={CELL}>
                  <p className="font-medium text-foreground">{team.name}</p>
                  {team.description ? <p className="max-w-[280px] truncate text-xs text-muted-foreground">{team.description}</p> : null}
                </td>
                <td className={CELL}>
                  {facts.managerName ? (
                    <span className="flex items-center gap-2">
                      <span aria-hidden="true" className="flex h-7 w-7 shrink-0 items-center justify-center rounded-full bg-muted text-[11px] font-semibold text-muted-foreground">
                        {firstLastInitials(facts.managerName)}
                      </span>
                      <span className="truncate">{facts.managerName}</span>
                    </span>
                  ) : (
                    <span className="text-muted-foreground">--</span>
                  )}
                </td>
                <td className={CELL}>
                  <span className="inline-flex items-center gap-1.5 tabular-nums">
                    <Users aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
                    {facts.members}
                  </span>
                </td>
                <td className={CELL}>
                  {team.is_active === false ? <StatusBadge status="inactive" size="sm" /> : <TeamPresenceSummary members={facts.activeMembers} />}
                </td>
                <td className={CELL}>
                  <MemberProductivityBar perf={teamActivityTotal(teamPerformanceMap.get(id))} />
                </td>
                <td className={`${CELL} text-xs tabular-nums text-muted-foreground`}>{formatShortDate(team.created_at)}</td>
                <td className={`${CELL} text-right`}>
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
