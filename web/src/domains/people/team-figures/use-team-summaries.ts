// The summaries of several teams side by side, one cached query per team
// under the same keys the team page reads one team with, so the team and
// department pages share what either has fetched.
import { useQueries } from "@tanstack/react-query";
import { useMemo } from "react";

import { teamActivitySummaryQuery, teamPerformanceSummaryQuery } from "../../../api/resources/time/time-entries";
import { teamPerformanceMap as buildMap, type TeamPerformanceMap } from "./member-activity";
import type { TeamPeriod } from "./team-period";

export type TeamSummaries = {
  replies: readonly unknown[];
  isLoading: boolean;
  failedCount: number;
  retry: () => void;
};

const uniqueIds = (ids: readonly (string | null | undefined)[]) => [...new Set(ids.filter((id): id is string => Boolean(id)))];

function useSummaries(
  teamIds: readonly (string | null | undefined)[],
  query: typeof teamActivitySummaryQuery,
  date: string,
  period: TeamPeriod,
): TeamSummaries & { ids: string[]; stamp: string } {
  const ids = uniqueIds(teamIds);
  const combined = useQueries({
    queries: ids.map((id) => query(id, date, period)),
    combine: (results) => ({
      replies: results.map((r) => r.data),
      isLoading: results.some((r) => r.isLoading),
      failedCount: results.filter((r) => r.isError).length,
      refetchers: results.map((r) => r.refetch),
      stamp: results.map((r) => r.dataUpdatedAt).join(","),
    }),
  });
  return {
    ids,
    replies: combined.replies,
    isLoading: combined.isLoading,
    failedCount: combined.failedCount,
    stamp: combined.stamp,
    retry: () => combined.refetchers.forEach((refetch) => void refetch()),
  };
}

export type TeamActivitySummaries = TeamSummaries & { teamPerformanceMap: TeamPerformanceMap; isLoadingPerf: boolean };

// A team whose summary failed has no entry and counts as a team without time.
export function useTeamActivitySummaries(teamIds: readonly (string | null | undefined)[], date: string, period: TeamPeriod): TeamActivitySummaries {
  const summaries = useSummaries(teamIds, teamActivitySummaryQuery, date, period);
  const { ids, replies, stamp } = summaries;
  // Rebuilt only when the teams or a reply change, not on every render.
  const key = `${date}|${period}|${ids.join("|")}#${stamp}`;
  const map = useMemo(() => buildMap(ids, (id) => replies[ids.indexOf(id)]), [key]);
  return { ...summaries, teamPerformanceMap: map, isLoadingPerf: summaries.isLoading };
}

export function useTeamPerformanceSummaries(teamIds: readonly (string | null | undefined)[], date: string, period: TeamPeriod): TeamSummaries {
  return useSummaries(teamIds, teamPerformanceSummaryQuery, date, period);
}
