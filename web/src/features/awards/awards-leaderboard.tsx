// The five top earners over every award, whatever the tab and filters.
import { Trophy } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import type { AwardView } from "../../domains/awards/award-view";
import { groupPoints } from "../../domains/awards/rarity/group-points";
import { InitialsAvatar } from "../../domains/goals/goal-helpers/initials-avatar";
import { card } from "../../ui/design/recipes";
import { leaderboardOf } from "./leaderboard";
import { MEDAL_COLOURS } from "./medal-colours";
import { PositionBadge } from "./position-badge";

export type AwardsLeaderboardProps = { awards: readonly AwardView[] };

export function AwardsLeaderboard({ awards }: AwardsLeaderboardProps) {
  const { t } = useTranslation("awards");
  const rows = useMemo(() => leaderboardOf(awards), [awards]);
  if (rows.length === 0) return null;
  return (
    <section className={`${card} p-4`} aria-labelledby="awards-leaderboard-heading">
      <h2 id="awards-leaderboard-heading" className="mb-3 flex items-center gap-2 text-sm font-semibold text-foreground">
        <Trophy aria-hidden="true" className="h-4 w-4 text-amber" />
        {t("leaderboard", "Leaderboard")}
      </h2>
      <ol className="space-y-2.5">
        {rows.map((row, at) => {
          const medal = MEDAL_COLOURS[at];
          return (
            <li key={row.id || `row-${at}`} data-leaderboard-row={row.id} className="flex items-center gap-2.5">
              <PositionBadge position={at + 1} />
              <span className="inline-flex rounded-full" style={medal ? { boxShadow: `0 0 0 2px ${medal}` } : undefined}>
                <InitialsAvatar name={row.name} size="sm" />
              </span>
              <span className="min-w-0 flex-1">
                <span className="block truncate text-sm font-medium text-foreground">{row.name}</span>
                <span className="block text-xs text-muted-foreground">{t("awardsCount", { count: row.count })}</span>
              </span>
              <span className="flex shrink-0 flex-col items-end leading-tight">
                <span className="text-sm font-semibold text-amber tabular-nums">{groupPoints(row.points)}</span>
                <span className="text-[10.5px] text-muted-foreground">{t("ptsUnit", "pts")}</span>
              </span>
            </li>
          );
        })}
      </ol>
    </section>
  );
}
