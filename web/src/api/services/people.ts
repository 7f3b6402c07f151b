// Resource services of people and the organisation: employees, teams,
// departments, roles, transfers, goals and awards.
import { apiClient } from "../client";
import { entityId, withId } from "../records/identity";
import type {
  AiSeat,
  Award,
  Department,
  Employee,
  Goal,
  PermissionMap,
  RawGoalTemplate,
  Role,
  Team,
  TransferRequest,
} from "../records/people";
import type { GoalProgressReply } from "../records/replies";
import { seg, type QueryParams } from "../url";
import { mapPage, pagedResource, pageResource, type Id, type PageReply } from "./resource";

// An employee who reports to themselves reports to nobody.
export function dropSelfReport<T extends Employee>(employee: T): T {
  if (!employee || employee.reports_to == null) return employee;
  if (employee.reports_to !== entityId(employee)) return employee;
  const copy = { ...employee };
  delete copy.reports_to;
  return copy;
}

export function dropSelfReports<T extends Employee>(employees: readonly T[]): T[] {
  return employees.map(dropSelfReport);
}

const employees = pagedResource<Employee>("/employees");

export const employeesApi = {
  ...employees,
  getAll: async (params?: QueryParams) => dropSelfReports(await employees.getAll(params)),
  getById: async (id: Id) => dropSelfReport(await employees.getById(id)),
  delete: (id: Id, permanent = false) =>
    apiClient.delete(`/employees/${seg(id)}`, permanent ? { permanent: "true" } : undefined),
  getMe: async () => dropSelfReport(await apiClient.get<Employee>("/employees/me")),
  updateMe: (body: unknown) => apiClient.patch<Employee>("/employees/me", body),
  updateActivityStatus: (activityStatus: string) =>
    apiClient.patch<unknown>("/employees/me/activity-status", { activity_status: activityStatus }),
  acknowledgeMonitoring: () => apiClient.patch<unknown>("/employees/me/acknowledge-monitoring", {}),
  updateTimezone: (timezone: string) => apiClient.patch<Employee>("/employees/me/timezone", { timezone }),
  getNotificationPreferences: () => apiClient.get<Record<string, unknown>>("/employees/me/notification-preferences"),
  updateNotificationPreferences: (body: unknown) =>
    apiClient.patch<Record<string, unknown>>("/employees/me/notification-preferences", body),
  terminate: (id: Id, body: unknown) => apiClient.post<unknown>(`/employees/${seg(id)}/terminate`, body),
  search: async (text: string) => dropSelfReports(await employees.getAll({ search: text })),
  listPendingPlacement: async () => dropSelfReports(await employees.getAll({ placement_pending: "true" })),
  place: (id: Id, body: unknown) => apiClient.patch<Employee>(`/employees/${seg(id)}/place`, body),
};

type MembersReply = { data?: Employee[]; meta?: { ai_seats?: AiSeat[] } };

const memberPath = (teamId: Id, memberId: Id, leaf: string) =>
  `/teams/${seg(teamId)}/members/${seg(memberId)}/${leaf}`;

export const teamsApi = {
  ...pagedResource<Team>("/teams"),
  getMembers: async (teamId: Id, params?: QueryParams) =>
    dropSelfReports(await apiClient.fetchAllPages<Employee>(`/teams/${seg(teamId)}/members`, params)),
  getAiSeats: async (teamId: Id): Promise<AiSeat[] | null> => {
    const reply = await apiClient.get<MembersReply>(`/teams/${seg(teamId)}/members`, { limit: 1 });
    const seats = reply?.meta?.ai_seats;
    return Array.isArray(seats) ? seats.map(withId) : null;
  },
  addMember: (teamId: Id, body: unknown) => apiClient.post<Employee>(`/teams/${seg(teamId)}/members`, body),
  updateMemberRole: (teamId: Id, memberId: Id, body: unknown) =>
    apiClient.patch<unknown>(memberPath(teamId, memberId, "role"), body),
  updateMemberCompensation: (teamId: Id, memberId: Id, body: unknown) =>
    apiClient.patch<unknown>(memberPath(teamId, memberId, "compensation"), body),
  updateMemberSeniority: (teamId: Id, memberId: Id, body: unknown) =>
    apiClient.patch<unknown>(memberPath(teamId, memberId, "seniority"), body),
  removeMember: (teamId: Id, memberId: Id, body: unknown) =>
    apiClient.post<unknown>(memberPath(teamId, memberId, "remove"), body),
};

export const departmentsApi = pagedResource<Department>("/departments");

export const rolesApi = {
  ...pagedResource<Role>("/roles"),
  propagatePermissions: (id: Id, body?: unknown) =>
    apiClient.post<unknown>(`/roles/${seg(id)}/propagate-permissions`, body),
  getPermissionPresets: () => apiClient.get<Record<string, PermissionMap> | unknown[]>("/roles/permission-presets"),
};

const transfers = pageResource<TransferRequest>("/transfer-requests");

export const transferRequestsApi = {
  getAll: transfers.getAll,
  getAllPages: transfers.getAllPages,
  getById: transfers.getById,
  create: transfers.create,
  approveSource: (id: Id, comments?: string) =>
    apiClient.post<TransferRequest>(`/transfer-requests/${seg(id)}/approve-source`, { comments }),
  approveTarget: (id: Id, comments?: string) =>
    apiClient.post<TransferRequest>(`/transfer-requests/${seg(id)}/approve-target`, { comments }),
  reject: (id: Id, comments?: string) =>
    apiClient.post<TransferRequest>(`/transfer-requests/${seg(id)}/reject`, { comments }),
  cancel: (id: Id) => apiClient.post<TransferRequest>(`/transfer-requests/${seg(id)}/cancel`, {}),
};

export const goalsApi = {
  ...pagedResource<Goal>("/goals"),
  refreshProgress: (employeeId: string) =>
    apiClient.post<GoalProgressReply>("/goals/refresh-progress", { user_id: employeeId }),
};

const goalTemplates = pageResource<RawGoalTemplate>("/goal-templates");

export const goalTemplatesApi = {
  ...goalTemplates,
  getAll: async (params?: QueryParams): Promise<PageReply<RawGoalTemplate>> =>
    mapPage(await goalTemplates.getAll(params), withId),
  resetDefaults: () => apiClient.post<unknown>("/goal-templates/reset-defaults", {}),
};

export const awardsApi = pagedResource<Award>("/awards");
