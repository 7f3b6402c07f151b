// The organisation chart: employees, teams and departments. One module, as a
// change to any of them marks the others stale.
import { useQuery } from "@tanstack/react-query";
import { useCallback } from "react";

import { apiClient } from "../../client";
import { entityId, idText, withId } from "../../records/identity";
import type { AiSeat, Department, Employee, Team } from "../../records/people";
import { seg, type QueryParams } from "../../url";
import {
  changeHook,
  crudHooks,
  listHook,
  POLL_120_S,
  recordHook,
  type ReadOptions,
  type UpdateVariables,
} from "../query-factories";
import { pagedResource, type Id } from "../rest-resource";

export const employeeKeys = { all: ["employees"] } as const;
export const notificationPreferenceKeys = { all: ["notificationPreferences"] } as const;
export const teamKeys = { all: ["teams"] } as const;
export const departmentKeys = { all: ["departments"] } as const;

// ---------------------------------------------------------------- fetchers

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

// -------------------------------------------------------------- employees

export const useEmployees = listHook(employeeKeys.all, employeesApi.getAll);
export const useEmployee = recordHook(employeeKeys.all, employeesApi.getById);

export function usePendingPlacement(options: ReadOptions = {}) {
  return useQuery({
    queryKey: [...employeeKeys.all, "pendingPlacement"],
    queryFn: employeesApi.listPendingPlacement,
    refetchInterval: POLL_120_S,
    enabled: options.enabled ?? true,
  });
}

export function useNotificationPreferences(options: ReadOptions = {}) {
  return useQuery({
    queryKey: notificationPreferenceKeys.all,
    queryFn: employeesApi.getNotificationPreferences,
    enabled: options.enabled ?? true,
  });
}

// A function from an employee id to a name: an unknown id answers itself, a
// missing one "—".
export function useEmployeeNameLookup(enabled = true): (id: string | null | undefined) => string {
  const { data } = useEmployees(undefined, { enabled });
  return useCallback(
    (id) => {
      if (!id) return "—";
      const found = (data ?? []).find((e) => entityId(e) === String(id) || idText(e.id) === String(id));
      return found?.name ?? String(id);
    },
    [data],
  );
}

export const useUpdateEmployee = changeHook(
  ({ id, data }: UpdateVariables) => employeesApi.update(id, data),
  [employeeKeys.all, teamKeys.all],
);
export const useUpdateMe = changeHook((data: unknown) => employeesApi.updateMe(data), [employeeKeys.all]);
export const useDeleteEmployee = changeHook(
  ({ id, permanent }: { id: Id; permanent?: boolean }) => employeesApi.delete(id, permanent ?? false),
  [employeeKeys.all],
);
export const useTerminateEmployee = changeHook(
  ({ id, data }: UpdateVariables) => employeesApi.terminate(id, data),
  [employeeKeys.all, teamKeys.all],
);
export const useUpdateNotificationPreferences = changeHook(
  (data: unknown) => employeesApi.updateNotificationPreferences(data),
  [notificationPreferenceKeys.all],
);

// ------------------------------------------------------------------ teams

export const useTeams = listHook(teamKeys.all, teamsApi.getAll);
export const useTeam = recordHook(teamKeys.all, teamsApi.getById);

export function useTeamMembers(teamId: Id | null | undefined, params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: [...teamKeys.all, teamId, "members", params],
    queryFn: () => teamsApi.getMembers(teamId as Id, params),
    enabled: Boolean(teamId) && (options.enabled ?? true),
  });
}

export function useTeamAiSeats(teamId: Id | null | undefined, enabled = true) {
  return useQuery({
    queryKey: [...teamKeys.all, teamId, "ai-seats"],
    queryFn: () => teamsApi.getAiSeats(teamId as Id),
    enabled: Boolean(teamId) && enabled,
    retry: false,
  });
}

const teamStale = [teamKeys.all, employeeKeys.all] as const;
export const useCreateTeam = changeHook((body: unknown) => teamsApi.create(body), teamStale);
export const useUpdateTeam = changeHook(({ id, data }: UpdateVariables) => teamsApi.update(id, data), teamStale);
export const useDeleteTeam = changeHook((id: Id) => teamsApi.delete(id), [...teamStale, departmentKeys.all]);

type MemberChange = { teamId: Id; employeeId: Id; data?: unknown };
export const useAddTeamMember = changeHook(
  ({ teamId, data }: { teamId: Id; data: unknown }) => teamsApi.addMember(teamId, data),
  teamStale,
);
export const useUpdateTeamMemberRole = changeHook(
  ({ teamId, employeeId, data }: MemberChange) => teamsApi.updateMemberRole(teamId, employeeId, data),
  teamStale,
);
export const useUpdateTeamMemberCompensation = changeHook(
  ({ teamId, employeeId, data }: MemberChange) => teamsApi.updateMemberCompensation(teamId, employeeId, data),
  teamStale,
);
export const useUpdateTeamMemberSeniority = changeHook(
  ({ teamId, employeeId, data }: MemberChange) => teamsApi.updateMemberSeniority(teamId, employeeId, data),
  teamStale,
);
export const useRemoveTeamMember = changeHook(
  ({ teamId, employeeId, data }: MemberChange) => teamsApi.removeMember(teamId, employeeId, data),
  teamStale,
);

// ------------------------------------------------------------ departments

export const useDepartments = listHook(departmentKeys.all, departmentsApi.getAll);
export const useDepartment = recordHook(departmentKeys.all, departmentsApi.getById);
const departments = crudHooks(departmentKeys.all, departmentsApi, [teamKeys.all, employeeKeys.all]);
export const useCreateDepartment = departments.useCreate;
export const useUpdateDepartment = departments.useUpdate;
export const useDeleteDepartment = departments.useDelete;
