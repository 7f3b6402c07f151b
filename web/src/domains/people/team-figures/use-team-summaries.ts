// The summaries of several teams side by side, one cached query per team
// under the same keys the team page reads one team with, so the team and
// department pages share what either has fetched. A refetch that brings the
// same figures leaves the combined result as it was, so the frame's regular
// refresh of forty teams redraws nothing.
import { useQueries, useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";

import { ApiError } from "../../../api/api-error";
import { teamActivitySummaryQuery, teamPerformanceSummaryQuery } from "../../../api/resources/time/time-entries";
import { teamPerformanceMap as buildMap, type TeamPerformanceMap } from "./member-activity";
import type { TeamPeriod } from "./team-period";

export type TeamSummaries = {
  replies: readonly unknown[];
  isLoading: boolean;
  failedCount: number;
  // Of the failed, those the service refused as outside the viewer's reach.
  refusedCount: number;
  retry: () => void;
};

const uniqueIds = (ids: readonly (string | null | undefined)[]) => [...new Set(ids.filter((id): id is string => Boolean(id)))];

function useSummaries(
  teamIds: readonly (string | null | undefined)[],
  query: typeof teamActivitySummaryQuery,
  date: string,
  period: TeamPeriod,
): TeamSummaries & { ids: string[] } {
  const client = useQueryClient();
  const ids = uniqueIds(teamIds);
  const queries = ids.map((id) => query(id, date, period));
  const combined = useQueries({
    queries,
    combine: (results) => ({
      replies: results.map((r) => r.data),
      isLoading: results.some((r) => r.isLoading),
      failedCount: results.filter((r) => r.isError).length,
      refusedCount: results.filter((r) => r.isError && r.error instanceof ApiError && r.error.status === 403).length,
    }),
  });
  return {
    ids,
    ...combined,
    retry: () => queries.forEach((q) => void client.refetchQueries({ queryKey: q.queryKey, exact: true })),
  };
}

export type TeamActivitySummaries = TeamSummaries & { teamPerformanceMap: TeamPerformanceMap; isLoadingPerf: boolean };

// A team whose summary failed has no entry and counts as a team without time.
export function useTeamActivitySummaries(teamIds: readonly (string | null | undefined)[], date: string, period: TeamPeriod): TeamActivitySummaries {
  const summaries = useSummaries(teamIds, teamActivitySummaryQuery, date, period);
  const { ids, replies } = summaries;
  const key = ids.join("|");
  // Rebuilt only when the teams or a reply change, not on every render.
  const map = useMemo(() => buildMap(key === "" ? [] : key.split("|"), (id) => replies[ids.indexOf(id)]), [key, replies]);
  return { ...summaries, teamPerformanceMap: map, isLoadingPerf: summaries.isLoading };
}

export function useTeamPerformanceSummaries(teamIds: readonly (string | null | undefined)[], date: string, period: TeamPeriod): TeamSummaries {
  return useSummaries(teamIds, teamPerformanceSummaryQuery, date, period);
}
