// Query hooks of people and the organisation.
import { useQuery } from "@tanstack/react-query";
import { useCallback } from "react";

import { entityId, idText } from "../records/identity";
import type { GoalTemplate, RawGoalTemplate } from "../records/people";
import { listOf, type Id } from "../services/resource";
import {
  awardsApi,
  departmentsApi,
  employeesApi,
  goalsApi,
  goalTemplatesApi,
  rolesApi,
  teamsApi,
  transferRequestsApi,
} from "../services/people";
import type { QueryParams } from "../url";
import {
  changeHook,
  crudHooks,
  listHook,
  POLL_120_S,
  recordHook,
  type ReadOptions,
  type UpdateVariables,
} from "./query-factories";

// -------------------------------------------------------------- employees

export const useEmployees = listHook("employees", employeesApi.getAll);
export const useEmployee = recordHook("employees", employeesApi.getById);

export function usePendingPlacement(options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["employees", "pendingPlacement"],
    queryFn: employeesApi.listPendingPlacement,
    refetchInterval: POLL_120_S,
    enabled: options.enabled ?? true,
  });
}

export function useNotificationPreferences(options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["notificationPreferences"],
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
  [["employees"], ["teams"]],
);
export const useUpdateMe = changeHook((data: unknown) => employeesApi.updateMe(data), [["employees"]]);
export const useDeleteEmployee = changeHook(
  ({ id, permanent }: { id: Id; permanent?: boolean }) => employeesApi.delete(id, permanent ?? false),
  [["employees"]],
);
export const useTerminateEmployee = changeHook(
  ({ id, data }: UpdateVariables) => employeesApi.terminate(id, data),
  [["employees"], ["teams"]],
);
export const usePlaceEmployee = changeHook(
  ({ id, data }: UpdateVariables) => employeesApi.place(id, data),
  [["employees"], ["teams"]],
);
export const useUpdateNotificationPreferences = changeHook(
  (data: unknown) => employeesApi.updateNotificationPreferences(data),
  [["notificationPreferences"]],
);

// ------------------------------------------------------------------ teams

export const useTeams = listHook("teams", teamsApi.getAll);
export const useTeam = recordHook("teams", teamsApi.getById);

export function useTeamMembers(teamId: Id | null | undefined, params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["teams", teamId, "members", params],
    queryFn: () => teamsApi.getMembers(teamId as Id, params),
    enabled: Boolean(teamId) && (options.enabled ?? true),
  });
}

export function useTeamAiSeats(teamId: Id | null | undefined, enabled = true) {
  return useQuery({
    queryKey: ["teams", teamId, "ai-seats"],
    queryFn: () => teamsApi.getAiSeats(teamId as Id),
    enabled: Boolean(teamId) && enabled,
    retry: false,
  });
}

const teamKeys = [["teams"], ["employees"]] as const;
export const useCreateTeam = changeHook((body: unknown) => teamsApi.create(body), teamKeys);
export const useUpdateTeam = changeHook(({ id, data }: UpdateVariables) => teamsApi.update(id, data), teamKeys);
export const useDeleteTeam = changeHook((id: Id) => teamsApi.delete(id), [...teamKeys, ["departments"]]);

type MemberChange = { teamId: Id; employeeId: Id; data?: unknown };
export const useAddTeamMember = changeHook(
  ({ teamId, data }: { teamId: Id; data: unknown }) => teamsApi.addMember(teamId, data),
  teamKeys,
);
export const useUpdateTeamMemberRole = changeHook(
  ({ teamId, employeeId, data }: MemberChange) => teamsApi.updateMemberRole(teamId, employeeId, data),
  teamKeys,
);
export const useUpdateTeamMemberCompensation = changeHook(
  ({ teamId, employeeId, data }: MemberChange) => teamsApi.updateMemberCompensation(teamId, employeeId, data),
  teamKeys,
);
export const useUpdateTeamMemberSeniority = changeHook(
  ({ teamId, employeeId, data }: MemberChange) => teamsApi.updateMemberSeniority(teamId, employeeId, data),
  teamKeys,
);
export const useRemoveTeamMember = changeHook(
  ({ teamId, employeeId, data }: MemberChange) => teamsApi.removeMember(teamId, employeeId, data),
  teamKeys,
);

// ----------------------------------------------------- departments, roles

export const useDepartments = listHook("departments", departmentsApi.getAll);
export const useDepartment = recordHook("departments", departmentsApi.getById);
const departments = crudHooks("departments", departmentsApi, [["teams"], ["employees"]]);
export const useCreateDepartment = departments.useCreate;
export const useUpdateDepartment = departments.useUpdate;
export const useDeleteDepartment = departments.useDelete;

export const useRoles = listHook("roles", rolesApi.getAll);

export function usePermissionPresets() {
  return useQuery({ queryKey: ["permission-presets"], queryFn: rolesApi.getPermissionPresets, staleTime: Infinity });
}

const roles = crudHooks("roles", rolesApi);
export const useCreateRole = roles.useCreate;
export const useUpdateRole = roles.useUpdate;
export const useDeleteRole = changeHook(
  (target: Id | { id: Id }) => rolesApi.delete(typeof target === "object" ? target.id : target),
  [["roles"]],
);
export const usePropagateRolePermissions = changeHook(
  ({ id, data }: { id: Id; data?: unknown }) => rolesApi.propagatePermissions(id, data),
  [["roles"], ["employees"]],
);

// -------------------------------------------------------------- transfers

export function useTransferRequests(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: ["transfer-requests", params],
    queryFn: () => transferRequestsApi.getAll(params),
    enabled: options.enabled ?? true,
  });
}

export function useActiveTransferRequests() {
  const approver = useQuery({
    queryKey: ["transfer-requests", "active", "approver"],
    queryFn: () => transferRequestsApi.getAll({ role: "approver" }),
    refetchInterval: POLL_120_S,
  });
  const requester = useQuery({
    queryKey: ["transfer-requests", "active", "requester"],
    queryFn: () => transferRequestsApi.getAll({ role: "requester" }),
    refetchInterval: POLL_120_S,
  });
  return { approver, requester };
}

type TransferDecision = { id: Id; comments?: string };
export const useCreateTransferRequest = changeHook(
  (body: unknown) => transferRequestsApi.create(body),
  [["transfer-requests"], ["teams"], ["employees"], ["departments"], ["notifications"]],
);
export const useApproveTransferAsSource = changeHook(
  ({ id, comments }: TransferDecision) => transferRequestsApi.approveSource(id, comments),
  [["transfer-requests"], ["notifications"]],
);
export const useApproveTransferAsTarget = changeHook(
  ({ id, comments }: TransferDecision) => transferRequestsApi.approveTarget(id, comments),
  [["transfer-requests"], ["teams"], ["employees"], ["notifications"]],
);
export const useRejectTransferRequest = changeHook(
  ({ id, comments }: TransferDecision) => transferRequestsApi.reject(id, comments),
  [["transfer-requests"], ["notifications"]],
);
export const useCancelTransferRequest = changeHook(
  (target: Id | { id: Id }) => transferRequestsApi.cancel(typeof target === "object" ? target.id : target),
  [["transfer-requests"]],
);

// ------------------------------------------------------- goals and awards

export const useGoals = listHook("goals", goalsApi.getAll);
const goals = crudHooks("goals", goalsApi);
export const useCreateGoal = goals.useCreate;
export const useUpdateGoal = goals.useUpdate;
export const useRefreshGoalProgress = changeHook((employeeId: string) => goalsApi.refreshProgress(employeeId), [["goals"]]);

export function toGoalTemplate(raw: RawGoalTemplate): GoalTemplate {
  const award = raw.award ?? {};
  return {
    id: idText(raw._id) || idText(raw.id),
    title: raw.title ?? "",
    description: raw.description ?? "",
    category: raw.category ?? "",
    icon: raw.icon ?? "",
    defaultTarget: raw.default_target,
    unit: raw.unit ?? "",
    timeFrame: raw.time_frame ?? "",
    difficulty: raw.difficulty ?? "",
    measurementType: raw.measurement_type ?? "",
    rewardPoints: raw.reward_points,
    award: {
      title: award.title ?? "",
      description: award.description ?? "",
      icon: award.icon ?? "",
      category: award.category ?? "",
    },
  };
}

const readGoalTemplates = async () => listOf<RawGoalTemplate>(await goalTemplatesApi.getAll());

export function useRawGoalTemplates() {
  return useQuery({ queryKey: ["goal-templates"], queryFn: readGoalTemplates });
}

export function useGoalTemplates() {
  return useQuery({
    queryKey: ["goal-templates"],
    queryFn: readGoalTemplates,
    select: (templates: RawGoalTemplate[]) => templates.map(toGoalTemplate),
  });
}

const goalTemplates = crudHooks("goal-templates", goalTemplatesApi);
export const useCreateGoalTemplate = goalTemplates.useCreate;
export const useUpdateGoalTemplate = goalTemplates.useUpdate;
export const useDeleteGoalTemplate = goalTemplates.useDelete;
export const useResetGoalTemplates = changeHook(() => goalTemplatesApi.resetDefaults(), [["goal-templates"]]);

export const useAwards = listHook("awards", awardsApi.getAll);
export const useCreateAward = changeHook((body: unknown) => awardsApi.create(body), [["awards"]]);
