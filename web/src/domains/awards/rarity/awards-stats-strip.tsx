// Four tiles over a set of awards: how many, their points, the rank those
// points reach and the next rank with the way to it.
import { Crown, Shield, Star, Trophy } from "lucide-react";
import type { CSSProperties } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { StatCard, StatGrid } from "../../../ui/blocks/stat-grid";
import type { AwardView } from "../award-view";
import { rankForPoints, type RankStanding } from "./employee-ranks";
import { groupPoints } from "./group-points";

export type AwardsStatsStripProps = { awards: readonly AwardView[] };

// The frame of a stat tile, as `StatCard` draws it inside a grid.
const TILE =
  "@container/stat min-w-0 flex-1 @min-[640px]/page:rounded-md @min-[640px]/page:border @min-[640px]/page:border-border @min-[640px]/page:bg-card";
const BODY = "flex flex-col items-center gap-0.5 px-2 py-2.5 text-center @min-[640px]/page:flex-row @min-[640px]/page:items-center @min-[640px]/page:gap-3 @min-[640px]/page:p-4 @min-[640px]/page:text-left";
const TITLE = "text-[10.5px] text-muted-foreground @min-[640px]/page:text-xs";
const VALUE = "truncate text-base font-semibold @min-[640px]/page:text-lg";
// In the wide layout the rank tile takes the tint of the rank.
const TINTED =
  "@min-[640px]/page:border-[color-mix(in_srgb,var(--rank-tint)_40%,var(--color-border))] @min-[640px]/page:bg-[color-mix(in_srgb,var(--rank-tint)_9%,var(--color-card))]";

function CurrentRankTile({ standing }: { standing: RankStanding }) {
  const { t } = useTranslation("awards");
  return (
    <div data-rank-tile="current" className={cn(TILE, TINTED)} style={{ "--rank-tint": `var(--color-${standing.tint})` } as CSSProperties}>
      <div className={BODY}>
        <span
          aria-hidden="true"
          className="hidden h-10 w-10 shrink-0 items-center justify-center rounded-md border @min-[640px]/page:inline-flex"
          style={{ color: standing.color, backgroundColor: `${standing.color}24`, borderColor: `${standing.color}59` }}
        >
          <Shield className="h-5 w-5" />
        </span>
        <div className="min-w-0 flex-1">
          <p className={TITLE}>{t("currentRank", "Current Rank")}</p>
          <p className={VALUE} style={{ color: standing.color }}>
            {standing.name}
          </p>
        </div>
      </div>
    </div>
  );
}

function NextRankTile({ standing }: { standing: RankStanding }) {
  const { t } = useTranslation("awards");
  const next = standing.nextRank;
  if (!next) {
    return (
      <div data-rank-tile="next" className={TILE}>
        <div className={BODY}>
          <Crown aria-hidden="true" className="h-6 w-6 shrink-0" style={{ color: standing.color }} />
          <p className={VALUE} style={{ color: standing.color }}>
            {t("maxRankAchieved", "Max Rank Achieved!")}
          </p>
        </div>
      </div>
    );
  }
  return (
    <div data-rank-tile="next" className={TILE}>
      <div className="flex flex-col gap-0.5 px-2 py-2.5 text-center @min-[640px]/page:gap-1 @min-[640px]/page:p-4 @min-[640px]/page:text-left">
        <p className={TITLE}>{t("nextRank", "Next Rank")}</p>
        <p className={VALUE} style={{ color: next.color }}>
          {next.name}
        </p>
        <div className="hidden @min-[640px]/page:block">
          <div
            role="progressbar"
            aria-label={t("nextRank", "Next Rank")}
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={standing.progressToNext}
            className="h-1.5 w-full overflow-hidden rounded-full bg-muted"
          >
            <div className="h-full rounded-full" style={{ width: `${standing.progressToNext}%`, backgroundColor: next.color }} />
          </div>
          <p className="mt-1 text-xs text-muted-foreground tabular-nums">
            {groupPoints(standing.pointsToNext)} {t("ptsToGo", "pts to go")}
          </p>
        </div>
      </div>
    </div>
  );
}

export function AwardsStatsStrip({ awards }: AwardsStatsStripProps) {
  const { t } = useTranslation("awards");
  const points = awards.reduce((sum, award) => sum + award.reward_points, 0);
  const standing = rankForPoints(points);
  return (
    <StatGrid cols={4}>
      <StatCard icon={Trophy} title={t("awardsLabel", "Awards")} value={awards.length} variant="warning" />
      <StatCard icon={Star} title={t("pointsEarned", "Points Earned")} value={groupPoints(points)} variant="primary" />
      <CurrentRankTile standing={standing} />
      <NextRankTile standing={standing} />
    </StatGrid>
  );
}
