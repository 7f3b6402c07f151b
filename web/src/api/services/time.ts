// Resource services of tracked time, shifts, events and leave.
import { apiClient } from "../client";
import { idText, withId } from "../records/identity";
import type { AttributionBreakdown, PeriodRow } from "../records/replies";
import type {
  AssignedShift,
  CalendarEvent,
  CompanyHoliday,
  LeaveBalance,
  LeaveType,
  ShiftTemplate,
  TimeEntry,
  TimeOffRequest,
} from "../records/time";
import { seg, type QueryParams } from "../url";
import { mapPage, pagedResource, pageResource, type Id, type PageReply } from "./resource";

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

// Shift records may carry their identifiers as `{ $oid }` objects.
const SHIFT_ID_FIELDS = ["_id", "employeeId", "templateId"] as const;

export function flattenShiftIds<T extends Record<string, unknown>>(record: T): T {
  if (!record || typeof record !== "object") return record;
  const copy: Record<string, unknown> = { ...record };
  for (const field of SHIFT_ID_FIELDS) {
    const value = copy[field];
    if (value !== null && typeof value === "object") copy[field] = idText(value);
  }
  if (copy.id !== null && typeof copy.id === "object") copy.id = idText(copy.id);
  return withId(copy) as T;
}

function shiftResource<T extends Record<string, unknown>>(base: string) {
  const inner = pageResource<T>(base);
  return {
    ...inner,
    getAll: async (params?: QueryParams): Promise<PageReply<T>> =>
      mapPage(await inner.getAll(params), flattenShiftIds),
    getAllPages: async (params?: QueryParams): Promise<T[]> =>
      (await inner.getAllPages(params)).map(flattenShiftIds),
    getById: async (id: Id): Promise<T> => flattenShiftIds(await inner.getById(id)),
  };
}

export const shiftTemplatesApi = shiftResource<ShiftTemplate & Record<string, unknown>>("/shift-templates");

export const assignedShiftsApi = {
  ...shiftResource<AssignedShift & Record<string, unknown>>("/assigned-shifts"),
  bulkAssign: (body: unknown) => apiClient.post<{ created?: number; replaced?: number }>("/assigned-shifts/bulk", body),
};

// A list reader that gives every record its `id`.
function idPageResource<T>(base: string) {
  const inner = pageResource<T>(base);
  return {
    ...inner,
    getAll: async (params?: QueryParams): Promise<PageReply<T>> => mapPage(await inner.getAll(params), withId),
  };
}

const events = idPageResource<CalendarEvent>("/events");

export const eventsApi = {
  ...events,
  leave: (id: Id) => apiClient.post<unknown>(`/events/${seg(id)}/leave`),
  // One occurrence of a recurring event only with both of scope and start.
  delete: (id: Id, scope?: string | null, occurrenceStart?: string | null) =>
    apiClient.delete(
      `/events/${seg(id)}`,
      scope && occurrenceStart ? { scope, occurrence_start: occurrenceStart } : undefined,
    ),
};

const leaveTypes = pagedResource<LeaveType>("/leave-types");
export const leaveTypesApi = leaveTypes;

export const leaveBalancesApi = idPageResource<LeaveBalance>("/leave-balances");

export const timeOffRequestsApi = {
  ...idPageResource<TimeOffRequest>("/time-off-requests"),
  reviewablePendingCount: () =>
    apiClient.get<{ count?: number } | number>("/time-off-requests/reviewable-count"),
};

export const companyHolidaysApi = pagedResource<CompanyHoliday>("/company-holidays");
