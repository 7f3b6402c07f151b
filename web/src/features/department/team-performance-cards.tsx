// One card per team of the department: its total, its work and its
// productivity, and a bar of its states, each card topped by a colour of
// its own.
import { Users } from "lucide-react";
import { memo } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../api/records/identity";
import type { Team } from "../../api/records/people";
import type { TeamPerformanceMap } from "../../domains/people/team-figures/member-activity";
import { productivityTone, stateSegments, teamAccent, teamSums } from "../../domains/people/team-figures/performance-figures";
import { StateSegmentsTrack } from "../../domains/people/team-figures/state-bar-parts";
import { formatHoursFloor, TONE_CLASSES } from "../../domains/people/team-figures/state-colours";
import { cn } from "../../lib/cn";
import { EmptyState } from "../../ui/blocks/empty-state";
import { card } from "../../ui/design/recipes";

export type TeamPerformanceCardsProps = { teams: readonly Team[]; map: TeamPerformanceMap };

export const TeamPerformanceCards = memo(function TeamPerformanceCards({ teams, map }: TeamPerformanceCardsProps) {
  const { t } = useTranslation("department");
  return (
    <section className="flex flex-col gap-3" data-tour="dept-team-perf" aria-label={t("teamPerformanceCount", { count: teams.length })}>
      <h2 className="text-sm font-semibold text-foreground">{t("teamPerformanceCount", { count: teams.length })}</h2>
      {teams.length === 0 ? (
        <EmptyState icon={Users} title={t("noTeamsTitle")} description={t("noTeamsInDept")} className={card} />
      ) : (
        <ul className="grid gap-3 sm:grid-cols-2 xl:grid-cols-3">
          {teams.map((team, i) => (
            <TeamCard key={entityId(team) || i} team={team} position={i} map={map} />
          ))}
        </ul>
      )}
    </section>
  );
});

function TeamCard({ team, position, map }: { team: Team; position: number; map: TeamPerformanceMap }) {
  const { t } = useTranslation("department");
  const sums = teamSums(map.get(entityId(team)));
  const segments = stateSegments(sums, sums.total);
  return (
    <li className={cn(card, "overflow-hidden")}>
      <div aria-hidden="true" className="h-1" style={{ background: teamAccent(position) }} />
      <div className="flex flex-col gap-3 p-4">
        <p className="truncate text-sm font-semibold text-foreground" title={team.name}>
          {team.name}
        </p>
        <dl className="grid grid-cols-3 gap-2 text-center">
          <Figure label={t("totalLabel")} value={formatHoursFloor(sums.total)} />
          <Figure label={t("workLabel")} value={formatHoursFloor(sums.work)} className={TONE_CLASSES.productive} />
          <Figure label={t("productivityLabel")} value={`${sums.productivity}%`} className={TONE_CLASSES[productivityTone(sums.productivity)]} />
        </dl>
        {sums.total > 0 ? (
          <StateSegmentsTrack segments={segments} />
        ) : null}
      </div>
    </li>
  );
}

function Figure({ label, value, className }: { label: string; value: string; className?: string }) {
  return (
    <div className="flex flex-col-reverse gap-0.5">
      <dt className="text-xs text-muted-foreground">{label}</dt>
      <dd className={cn("text-base font-semibold tabular-nums text-foreground", className)}>{value}</dd>
    </div>
  );
}
