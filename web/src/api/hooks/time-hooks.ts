// Query hooks of tracked time, shifts, events and leave, and of the company's
// settings.
import { keepPreviousData, useQuery } from "@tanstack/react-query";

import { companySettingsApi, terminationSettingsApi, laborLawPayRatesApi } from "../services/company";
import { withIds, type Id } from "../services/resource";
import {
  assignedShiftsApi,
  companyHolidaysApi,
  eventsApi,
  leaveBalancesApi,
  leaveTypesApi,
  shiftTemplatesApi,
  timeEntriesApi,
  timeOffRequestsApi,
} from "../services/time";
import type { QueryParams } from "../url";
import {
  awaitedChangeHook,
  changeHook,
  countOf,
  crudHooks,
  listHook,
  type ReadOptions,
  type UpdateVariables,
} from "./query-factories";

// ----------------------------------------------------------------- events

export function useEvents(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["events", "all", params],
    queryFn: () => eventsApi.getAllPages(params),
    enabled: options.enabled ?? true,
  });
}

export function useEvent(id: Id | null | undefined) {
  return useQuery({
    queryKey: ["events", "one", id],
    queryFn: () => eventsApi.getById(id as Id),
    enabled: Boolean(id),
    retry: false,
  });
}

const eventKeys = [["events"], ["meetings"]] as const;
export const useCreateEvent = changeHook((body: unknown) => eventsApi.create(body), eventKeys);
export const useUpdateEvent = changeHook(({ id, data }: UpdateVariables) => eventsApi.update(id, data), eventKeys);
export const useDeleteEvent = changeHook(
  ({ id, scope, occurrenceStart }: { id: Id; scope?: string | null; occurrenceStart?: string | null }) =>
    eventsApi.delete(id, scope, occurrenceStart),
  eventKeys,
);
export const useLeaveEvent = changeHook((id: Id) => eventsApi.leave(id), eventKeys);

// ----------------------------------------------------------------- shifts

export function useShiftTemplates(options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["shiftTemplates"],
    queryFn: () => shiftTemplatesApi.getAllPages(),
    enabled: options.enabled ?? true,
  });
}

const templates = crudHooks("shiftTemplates", shiftTemplatesApi);
export const useCreateShiftTemplate = templates.useCreate;
export const useUpdateShiftTemplate = templates.useUpdate;
export const useDeleteShiftTemplate = templates.useDelete;

export function useAssignedShifts(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["assignedShifts", "all", params],
    queryFn: () => assignedShiftsApi.getAllPages(params),
    enabled: options.enabled ?? true,
  });
}

// The one-page form keeps showing the previous result while the next loads.
export function useAssignedShiftsPage(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["assignedShifts", params],
    queryFn: () => assignedShiftsApi.getAll(params),
    placeholderData: keepPreviousData,
    enabled: options.enabled ?? true,
  });
}

export const useBulkAssignShifts = changeHook((body: unknown) => assignedShiftsApi.bulkAssign(body), [["assignedShifts"]]);
export const useUpdateAssignedShift = changeHook(
  ({ id, data }: UpdateVariables) => assignedShiftsApi.update(id, data),
  [["assignedShifts"]],
);
export const useDeleteAssignedShift = changeHook((id: Id) => assignedShiftsApi.delete(id), [["assignedShifts"]]);

// ------------------------------------------------------ company settings

export function useCompanySettings(options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["companySettings"],
    queryFn: () => companySettingsApi.getAll(),
    enabled: options.enabled ?? true,
  });
}

export const useUpdateCompanySettings = changeHook(
  ({ id, data }: UpdateVariables) => companySettingsApi.update(id, data),
  [["companySettings"]],
);
export const useApplyCountryDefaults = changeHook(
  (country: string) => companySettingsApi.applyCountryDefaults(country),
  [
    ["companySettings"],
    ["companyHolidays"],
    ["laborLawPayRates"],
    ["leaveTypes"],
    ["terminationSettings"],
    ["payroll-components"],
  ],
);
export const usePopulateHolidays = changeHook((year: number) => companySettingsApi.populateHolidays(year), [["companyHolidays"]]);

export const useCompanyHolidays = listHook("companyHolidays", companyHolidaysApi.getAll);
const holidays = crudHooks("companyHolidays", companyHolidaysApi);
export const useCreateCompanyHoliday = holidays.useCreate;
export const useUpdateCompanyHoliday = holidays.useUpdate;
export const useDeleteCompanyHoliday = holidays.useDelete;

export const useLaborLawPayRates = listHook("laborLawPayRates", laborLawPayRatesApi.getAll);
const payRates = crudHooks("laborLawPayRates", laborLawPayRatesApi);
export const useCreateLaborLawPayRate = payRates.useCreate;
export const useUpdateLaborLawPayRate = payRates.useUpdate;
export const useDeleteLaborLawPayRate = payRates.useDelete;

export function useTerminationSettings(options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["terminationSettings"],
    queryFn: async () => (await terminationSettingsApi.get()) ?? null,
    enabled: options.enabled ?? true,
  });
}
export const useUpdateTerminationSettings = changeHook(
  (body: unknown) => terminationSettingsApi.update(body),
  [["terminationSettings"]],
);

// ------------------------------------------------------------------ leave

export const useLeaveTypes = listHook("leaveTypes", leaveTypesApi.getAll);
const leaveTypes = crudHooks("leaveTypes", leaveTypesApi);
export const useCreateLeaveType = leaveTypes.useCreate;
export const useUpdateLeaveType = leaveTypes.useUpdate;
export const useDeleteLeaveType = leaveTypes.useDelete;

export function useTimeOffRequests(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["timeOffRequests", params],
    queryFn: async () => withIds(await timeOffRequestsApi.getAll(params)),
    enabled: options.enabled ?? true,
  });
}

export function useAllTimeOffRequests(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["timeOffRequests", "all", params],
    queryFn: () => timeOffRequestsApi.getAllPages(params),
    enabled: options.enabled ?? true,
  });
}

export function useReviewableTimeOffCount(options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["timeOffRequests", "reviewable-count"],
    queryFn: async () => countOf(await timeOffRequestsApi.reviewablePendingCount()),
    enabled: options.enabled ?? true,
  });
}

const timeOffKeys = [["timeOffRequests"], ["leaveBalances"]] as const;
export const useCreateTimeOffRequest = changeHook((body: unknown) => timeOffRequestsApi.create(body), timeOffKeys);
export const useUpdateTimeOffRequest = changeHook(
  ({ id, data }: UpdateVariables) => timeOffRequestsApi.update(id, data),
  timeOffKeys,
);
export const useDeleteTimeOffRequest = changeHook((id: Id) => timeOffRequestsApi.delete(id), timeOffKeys);

export function useLeaveBalances(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["leaveBalances", params],
    queryFn: async () => withIds(await leaveBalancesApi.getAll(params)),
    enabled: options.enabled ?? true,
  });
}
export const useCreateLeaveBalance = awaitedChangeHook((body: unknown) => leaveBalancesApi.create(body), [["leaveBalances"]]);

// ----------------------------------------------------- time and summaries

export const useTimeEntries = listHook("timeEntries", timeEntriesApi.getAll);

function given(params: Record<string, string | null | undefined>): QueryParams {
  return Object.fromEntries(Object.entries(params).filter(([, v]) => v !== null && v !== undefined && v !== ""));
}

export function usePerformanceSummary(userId: string | null | undefined, date?: string | null, period?: string | null) {
  return useQuery({
    queryKey: ["performanceSummary", userId, date, period],
    queryFn: () => timeEntriesApi.getPerformanceSummary(given({ user_id: userId, date, period })),
    enabled: Boolean(userId),
  });
}

export function useTeamActivitySummary(teamId: string | null | undefined, date?: string | null, period?: string | null) {
  return useQuery({
    queryKey: ["teamActivitySummary", teamId, date, period],
    queryFn: () => timeEntriesApi.getTeamActivitySummary(given({ team_id: teamId, date, period })),
    enabled: Boolean(teamId),
  });
}

export function useTeamPerformanceSummary(teamId: string | null | undefined, date?: string | null, period?: string | null) {
  return useQuery({
    queryKey: ["teamPerformanceSummary", teamId, date, period],
    queryFn: () => timeEntriesApi.getTeamPerformanceSummary(given({ team_id: teamId, date, period })),
    enabled: Boolean(teamId),
  });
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
    queryKey: ["attributionRollup", withWindow],
    queryFn: () => timeEntriesApi.getAttributionRollup(withWindow),
    enabled: Boolean(params.project_id || params.ids),
    staleTime: 30_000,
  });
}

export function useAttributionBreakdown(params: QueryParams = {}) {
  return useQuery({
    queryKey: ["attributionBreakdown", params],
    queryFn: () => timeEntriesApi.getAttributionBreakdown(params),
    enabled: Boolean(params.user_id && params.date_from && params.date_to),
    staleTime: 30_000,
  });
}
