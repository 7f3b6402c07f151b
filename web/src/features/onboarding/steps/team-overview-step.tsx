// `team-overview`: the manager's team, its department and its first ten
// members.
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Department } from "../../../api/records/people";
import { listOf } from "../../../api/resources/rest-resource";
import { useDepartments, useTeam, useTeamMembers } from "../../../api/resources/people/organisation";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { card } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";
import { useAuthStore } from "../../../stores/auth-store";

export const SHOWN_MEMBERS = 10;

export function TeamOverviewStep() {
  const { t } = useTranslation("onboarding");
  const teamId = useAuthStore((s) => s.employee?.team_id ?? null);
  const team = useTeam(teamId);
  const members = useTeamMembers(teamId);
  const departments = useDepartments();
  if ((teamId && (team.isLoading || members.isLoading)) || departments.isLoading) return <LoadingState message="" />;

  const departmentId = team.data?.department_id ?? null;
  const department = listOf<Department>(departments.data).find((d) => departmentId != null && entityId(d) === String(departmentId));
  const people = members.data ?? [];
  const rest = people.length - SHOWN_MEMBERS;

  return (
    <div className="flex flex-col gap-4">
      <div className={cn(card, "p-4")}>
        <p className="text-base font-semibold text-foreground">{team.data?.name || t("steps.teamOverview.yourTeam")}</p>
        <p className="text-sm text-muted-foreground">{department?.name || team.data?.department_name || t("steps.teamOverview.unassigned")}</p>
      </div>
      <section aria-labelledby="team-members-title">
        <h2 id="team-members-title" className="text-sm font-semibold text-foreground">
          {t("steps.teamOverview.members")}
          {people.length > 0 ? ` ${t("steps.teamOverview.count", { count: people.length })}` : ""}
        </h2>
        {people.length === 0 ? (
          <p className="mt-2 text-sm text-muted-foreground">{t("steps.teamOverview.none")}</p>
        ) : (
          <ul className="mt-2 flex flex-col gap-2">
            {people.slice(0, SHOWN_MEMBERS).map((m) => (
              <li key={entityId(m)} className="flex items-center gap-3 text-sm">
                <span aria-hidden="true" className="flex h-7 w-7 items-center justify-center rounded-full bg-primary/10 text-xs font-semibold text-primary">
                  {(m.name?.trim()[0] ?? "?").toUpperCase()}
                </span>
                <span className="min-w-0">
                  <span className="block truncate text-foreground">{m.name || t("steps.teamOverview.unknown")}</span>
                  <span className="block truncate text-xs text-muted-foreground">{m.email}</span>
                </span>
              </li>
            ))}
          </ul>
        )}
        {rest > 0 ? <p className="mt-2 text-xs text-muted-foreground">{t("steps.teamOverview.more", { count: rest })}</p> : null}
      </section>
    </div>
  );
}
