// Tracked time: the day's entries (the timer's writes carry x-timer-agent),
// the performance and activity summaries and where the time went.
import { queryOptions, useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { AttributionBreakdown, PeriodRow } from "../../records/replies";
import type { TimeEntry } from "../../records/time";
import { seg, type QueryParams } from "../../url";
import type { RootKey } from "../query-factories";
import { pagedResource, type Id } from "../rest-resource";

export const timeEntryKeys = { all: ["timeEntries"] } as const;
export const performanceSummaryKeys = { all: ["performanceSummary"] } as const;
export const teamActivitySummaryKeys = { all: ["teamActivitySummary"] } as const;
export const teamPerformanceSummaryKeys = { all: ["teamPerformanceSummary"] } as const;
export const attributionRollupKeys = { all: ["attributionRollup"] } as const;
export const attributionBreakdownKeys = { all: ["attributionBreakdown"] } as const;

// Every query that reads tracked time: what a change of the entries makes
// stale.
export const TRACKED_TIME_KEYS: readonly RootKey[] = [
  performanceSummaryKeys.all,
  teamActivitySummaryKeys.all,
  teamPerformanceSummaryKeys.all,
  timeEntryKeys.all,
  attributionRollupKeys.all,
  attributionBreakdownKeys.all,
];

export const TIMER_AGENT_HEADERS = { "x-timer-agent": "1" } as const;

const timeEntries = pagedResource<TimeEntry>("/time-entries");

export const timeEntriesApi = {
  ...timeEntries,
  agentCreate: (body: unknown) => apiClient.post<TimeEntry>("/time-entries", body, { customHeaders: TIMER_AGENT_HEADERS }),
  agentUpdate: (id: Id, body: unknown) =>
    apiClient.patch<TimeEntry>(`/time-entries/${seg(id)}`, body, { customHeaders: TIMER_AGENT_HEADERS }),
  getPerformanceSummary: (params?: QueryParams) =>
    apiClient.get<PeriodRow[]>("/time-entries/performance-summary", params),
  getTeamActivitySummary: (params?: QueryParams) =>
    apiClient.get<PeriodRow[] | { data: PeriodRow[] }>("/time-entries/team-activity-summary", params),
  getTeamPerformanceSummary: (params?: QueryParams) =>
    apiClient.get<PeriodRow[] | { data: PeriodRow[] }>("/time-entries/team-performance-summary", params),
  getAttributionRollup: (params?: QueryParams) =>
    apiClient.get<{ minutes?: Record<string, number> }>("/time-entries/attribution-rollup", params),
  getAttributionBreakdown: (params?: QueryParams) =>
    apiClient.get<AttributionBreakdown>("/time-entries/attribution-breakdown", params),
  bulkUpdateHours: (body: unknown) => apiClient.patch<unknown>("/time-entries/bulk-hours", body),
  exportTeamPerformance: (params?: QueryParams) =>
    apiClient.downloadRaw("/time-entries/export-team-performance", params),
};


function given(params: Record<string, string | null | undefined>): QueryParams {
  return Object.fromEntries(Object.entries(params).filter(([, v]) => v !== null && v !== undefined && v !== ""));
}

// As query options too, so a view that reads several periods side by side
// shares the cache with one that reads a single period.
export function performanceSummaryQuery(userId: string | null | undefined, date?: string | null, period?: string | null) {
  return queryOptions({
    queryKey: [...performanceSummaryKeys.all, userId, date, period],
    queryFn: () => timeEntriesApi.getPerformanceSummary(given({ user_id: userId, date, period })),
    enabled: Boolean(userId),
  });
}

export function usePerformanceSummary(userId: string | null | undefined, date?: string | null, period?: string | null) {
  return useQuery(performanceSummaryQuery(userId, date, period));
}

// One team's summaries as query options, so a page that reads several teams
// side by side shares the cache with one that reads a single team.
export function teamActivitySummaryQuery(teamId: string | null | undefined, date?: string | null, period?: string | null) {
  return queryOptions({
    queryKey: [...teamActivitySummaryKeys.all, teamId, date, period],
    queryFn: () => timeEntriesApi.getTeamActivitySummary(given({ team_id: teamId, date, period })),
    enabled: Boolean(teamId),
  });
}

export function teamPerformanceSummaryQuery(teamId: string | null | undefined, date?: string | null, period?: string | null) {
  return queryOptions({
    queryKey: [...teamPerformanceSummaryKeys.all, teamId, date, period],
    queryFn: () => timeEntriesApi.getTeamPerformanceSummary(given({ team_id: teamId, date, period })),
    enabled: Boolean(teamId),
  });
}

export function useTeamActivitySummary(teamId: string | null | undefined, date?: string | null, period?: string | null) {
  return useQuery(teamActivitySummaryQuery(teamId, date, period));
}

export function useTeamPerformanceSummary(teamId: string | null | undefined, date?: string | null, period?: string | null) {
  return useQuery(teamPerformanceSummaryQuery(teamId, date, period));
}

function isoDaysAgo(days: number, now: Date = new Date()): string {
  const d = new Date(now.getFullYear(), now.getMonth(), now.getDate() - days);
  const mm = String(d.getMonth() + 1).padStart(2, "0");
  const dd = String(d.getDate()).padStart(2, "0");
  return `${d.getFullYear()}-${mm}-${dd}`;
}

export function useAttributionRollup(params: QueryParams = {}) {
  const withWindow: QueryParams = { date_from: isoDaysAgo(365), ...params };
  return useQuery({
    queryKey: [...attributionRollupKeys.all, withWindow],
    queryFn: () => timeEntriesApi.getAttributionRollup(withWindow),
    enabled: Boolean(params.project_id || params.ids),
    staleTime: 30_000,
  });
}

export function useAttributionBreakdown(params: QueryParams = {}) {
  return useQuery({
    queryKey: [...attributionBreakdownKeys.all, params],
    queryFn: () => timeEntriesApi.getAttributionBreakdown(params),
    enabled: Boolean(params.user_id && params.date_from && params.date_to),
    staleTime: 30_000,
  });
}
