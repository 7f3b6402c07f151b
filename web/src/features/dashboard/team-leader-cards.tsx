// A team leader's view of their own team: how many members it has, and each
// member's presence right now.
import { Activity, Users } from "lucide-react";
import { useTranslation } from "react-i18next";

import { useEmployees } from "../../api/resources/people/organisation";
import { entityId, idText } from "../../api/records/identity";
import type { Employee } from "../../api/records/people";
import { listOf } from "../../api/resources/rest-resource";
import { StatCard, StatGrid } from "../../ui/blocks/stat-grid";
import { initialsOf } from "../../ui/selects/initials";
import { PresenceBadge } from "../../ui/status/presence-badge";
import { useAuthStore } from "../../stores/auth-store";
import { CardNote, DashboardCard } from "./dashboard-card";

export function teamMembersOf(employees: readonly Employee[], teamId: string | null | undefined): Employee[] {
  if (!teamId) return [];
  return employees.filter((e) => idText(e.team_id) === teamId);
}

export const isPresent = (status: string | null | undefined) => !!status && status !== "offline";

function useMyTeamMembers() {
  const teamId = useAuthStore((s) => s.employee?.team_id);
  const query = useEmployees();
  return { ...query, members: teamMembersOf(listOf<Employee>(query.data), teamId) };
}

export function TeamLeaderStatCards() {
  const { t } = useTranslation("dashboard");
  const { members } = useMyTeamMembers();
  return (
    <StatGrid cols={2}>
      <StatCard title={t("teamLeaderTeamMembers")} value={members.length} subtitle={t("teamLeaderActiveMembers")} icon={Users} variant="primary" />
    </StatGrid>
  );
}

export function TeamActivityCard() {
  const { t } = useTranslation("dashboard");
  const { members } = useMyTeamMembers();
  return (
    <DashboardCard title={t("teamActivity")} icon={Activity}>
      {members.length === 0 ? (
        <CardNote>{t("noTeamMembersFound")}</CardNote>
      ) : (
        <ul className="flex flex-col divide-y divide-border">
          {members.map((member, i) => (
            <li key={entityId(member) || i} className="flex items-center gap-3 py-2 first:pt-0 last:pb-0">
              <span className="relative flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-muted text-xs font-semibold text-foreground">
                {initialsOf(member.name ?? "")}
                {isPresent(member.activity_status) ? (
                  <span aria-hidden="true" className="absolute -right-0.5 -bottom-0.5 h-2.5 w-2.5 rounded-full border-2 border-card bg-productive" />
                ) : null}
              </span>
              <div className="min-w-0 flex-1">
                <p className="truncate text-sm font-medium text-foreground">{member.name}</p>
                {member.job_title ? <p className="truncate text-xs text-muted-foreground">{member.job_title}</p> : null}
              </div>
              <PresenceBadge status={member.activity_status} employee={member} />
            </li>
          ))}
        </ul>
      )}
    </DashboardCard>
  );
}
