// Approval requests: the lists to decide, oversee and hold, the decisions
// themselves, standing grants, and the levers of the AI deciders.
import { useMutation, useQuery, useQueryClient, type QueryKey } from "@tanstack/react-query";

import { ApiError } from "../../api-error";
import { apiClient } from "../../client";
import type { ApprovalRequest, StandingGrant } from "../../records/communication";
import { idText, withId } from "../../records/identity";
import type { CountReply } from "../../records/replies";
import { seg, type QueryParams } from "../../url";
import { aiEmployeeKeys } from "../people/ai-employees";
import { changeHook, countOf, listHook, markStale, POLL_120_S, type ReadOptions } from "../query-factories";
import { listOf, pageResource, type Id } from "../rest-resource";
import { projectAssignmentKeys } from "../work/project-assignments";
import { projectKeys } from "../work/projects";
import { taskKeys } from "../work/tasks";
import { notificationKeys } from "./notifications";

export const approvalRequestKeys = { all: ["approvalRequests"] } as const;
export const aiLeverKeys = { all: ["aiLevers"] } as const;

const approvals = pageResource<ApprovalRequest>("/approval-requests");
const approval = (id: Id) => `/approval-requests/${seg(id)}`;

const standingGrantList = async (path: string, params: QueryParams) =>
  listOf<StandingGrant>(await apiClient.get<unknown>(path, params)).map((g) => ({ ...withId(g), id: idText(withId(g).id) }));

export const approvalRequestsApi = {
  getAll: approvals.getAll,
  getAllPages: approvals.getAllPages,
  getPendingCount: () => apiClient.get<CountReply>("/approval-requests/pending-count"),
  aiDecisionsStatus: () => apiClient.get<Record<string, unknown>>("/approval-requests/ai-decisions/status"),
  getById: (id: Id, live = false) =>
    apiClient.get<ApprovalRequest>(approval(id), live ? { live: 1 } : undefined),
  create: approvals.create,
  getOverseen: (params?: QueryParams) =>
    apiClient.fetchAllPages<ApprovalRequest>("/approval-requests", { ...params, role: "overseer" }),
  approve: (id: Id, body?: unknown) => apiClient.patch<ApprovalRequest>(`${approval(id)}/approve`, body ?? {}),
  reject: (id: Id, body?: unknown) => apiClient.patch<ApprovalRequest>(`${approval(id)}/reject`, body ?? {}),
  cancel: (id: Id, body?: unknown) => apiClient.patch<ApprovalRequest>(`${approval(id)}/cancel`, body ?? {}),
  holds: () => apiClient.get<unknown>("/approval-requests/holds"),
  liftHold: (id: Id) => apiClient.patch<{ still_held?: boolean }>(`${approval(id)}/lift-hold`, {}),
  takeOver: (id: Id) => apiClient.patch<ApprovalRequest>(`${approval(id)}/take-over`, {}),
  undo: (id: Id) => apiClient.post<ApprovalRequest>(`${approval(id)}/undo`, {}),
  setAiDecider: (employeeId: Id, on: boolean) =>
    apiClient.put<unknown>(`/approval-requests/ai-deciders/${seg(employeeId)}`, { on }),
  standingGrants: {
    eligible: (requestId: Id) =>
      standingGrantList("/approval-requests/standing-grants/eligible", { request_id: String(requestId) }),
    list: (repositoryId: Id) =>
      standingGrantList("/approval-requests/standing-grants", { repository_id: String(repositoryId) }),
    revoke: (id: Id) => apiClient.patch<unknown>(`/approval-requests/standing-grants/${seg(id)}/revoke`, {}),
  },
  alwaysAsk: (projectId: Id, body: { repository_id?: string; on: boolean }) =>
    apiClient.patch<unknown>(`/projects/${seg(projectId)}/ai-always-ask`, body),
};

export const APPROVAL_DECISION_MUTATION_KEY = ["approvalDecision"] as const;

export const useApprovalRequests = listHook(approvalRequestKeys.all, approvalRequestsApi.getAll);

export const useAllApprovalRequests = listHook([...approvalRequestKeys.all, "all"] as const, approvalRequestsApi.getAllPages);


export function useApprovalRequest(id: Id | null | undefined, enabled = true) {
  return useQuery({
    queryKey: [...approvalRequestKeys.all, id],
    queryFn: () => approvalRequestsApi.getById(id as Id),
    enabled: enabled && Boolean(id),
  });
}

export function useLiveApprovalRequest(id: Id | null | undefined, enabled = true) {
  return useQuery({
    queryKey: [...approvalRequestKeys.all, id, "live"],
    queryFn: () => approvalRequestsApi.getById(id as Id, true),
    enabled: enabled && Boolean(id),
    staleTime: 30_000,
  });
}

export function useApprovalPendingCount(options: ReadOptions = {}) {
  return useQuery({
    queryKey: [...approvalRequestKeys.all, "pending-count"],
    queryFn: async () => countOf(await approvalRequestsApi.getPendingCount()),
    refetchInterval: POLL_120_S,
    enabled: options.enabled ?? true,
  });
}

export const useOverseenApprovals = listHook([...approvalRequestKeys.all, "overseer"] as const, approvalRequestsApi.getOverseen);

export function useApprovalHolds(enabled = true) {
  return useQuery({
    queryKey: [...approvalRequestKeys.all, "holds"],
    queryFn: async () => listOf(await approvalRequestsApi.holds()),
    enabled,
  });
}

export type AiLevers = { deciders: boolean; merges: boolean; undoOpen: boolean };

const NO_LEVERS: AiLevers = { deciders: false, merges: false, undoOpen: false };

// Each lever is on only when the service says exactly true; all are off
// while loading and after a failure.
export function useAiLevers(): AiLevers {
  const { data } = useQuery({
    queryKey: aiLeverKeys.all,
    queryFn: async (): Promise<AiLevers> => {
      const status = (await approvalRequestsApi.aiDecisionsStatus()) ?? {};
      return { deciders: status.enabled === true, merges: status.merge === true, undoOpen: status.undo_open === true };
    },
    staleTime: 300_000,
    retry: false,
  });
  return data ?? NO_LEVERS;
}

export function useAiDecidersEnabled(): boolean {
  return useAiLevers().deciders;
}

export function useAiMergesEnabled(): boolean {
  return useAiLevers().merges;
}

export function useStandingGrants(repositoryId: Id | null | undefined, enabled = true) {
  return useQuery({
    queryKey: [...approvalRequestKeys.all, "standing-grants", repositoryId],
    queryFn: () => approvalRequestsApi.standingGrants.list(repositoryId as Id),
    enabled: enabled && Boolean(repositoryId),
  });
}

export function useEligibleStandingGrants(requestId: Id | null | undefined) {
  return useQuery({
    queryKey: [...approvalRequestKeys.all, "standing-grants", "eligible", requestId],
    queryFn: () => approvalRequestsApi.standingGrants.eligible(requestId as Id),
    enabled: Boolean(requestId),
    retry: false,
  });
}

// A decision that lost the race (409) still refreshes the request list.
function decisionHook<V>(name: string | null, run: (variables: V) => Promise<unknown>, stale: readonly QueryKey[]) {
  return function useDecision() {
    const queryClient = useQueryClient();
    return useMutation<unknown, Error, V>({
      ...(name ? { mutationKey: [...APPROVAL_DECISION_MUTATION_KEY, name] } : {}),
      mutationFn: run,
      onSuccess: () => void markStale(queryClient, stale),
      onError: (error) => {
        if (error instanceof ApiError && error.status === 409) void markStale(queryClient, [approvalRequestKeys.all]);
      },
    });
  };
}

export const useApproveRequest = decisionHook(
  "approve",
  ({ id, comment, approved_items, standing }: { id: Id; comment?: string; approved_items?: unknown; standing?: unknown }) =>
    approvalRequestsApi.approve(id, dropAbsent({ comment, approved_items, standing })),
  [approvalRequestKeys.all, notificationKeys.all, taskKeys.all, projectKeys.all, projectAssignmentKeys.all],
);

export const useRejectRequest = decisionHook(
  "reject",
  ({ id, comment, hold_scope }: { id: Id; comment?: string; hold_scope?: boolean }) =>
    approvalRequestsApi.reject(id, dropAbsent({ comment, hold_scope })),
  [approvalRequestKeys.all, notificationKeys.all],
);

export const useCancelApprovalRequest = changeHook(
  ({ id, comment }: { id: Id; comment?: string }) => approvalRequestsApi.cancel(id, dropAbsent({ comment })),
  [approvalRequestKeys.all, notificationKeys.all],
);

export function useTakeOverApproval() {
  const queryClient = useQueryClient();
  return useMutation<unknown, Error, Id>({
    mutationFn: (id) => approvalRequestsApi.takeOver(id),
    onSuccess: () => void markStale(queryClient, [approvalRequestKeys.all, notificationKeys.all]),
    onError: () => void markStale(queryClient, [approvalRequestKeys.all]),
  });
}

export function useLiftApprovalHold() {
  const queryClient = useQueryClient();
  return useMutation<{ still_held?: boolean }, Error, Id>({
    mutationFn: (id) => approvalRequestsApi.liftHold(id),
    onSettled: () => void markStale(queryClient, [approvalRequestKeys.all]),
  });
}

export const useUndoApproval = changeHook(
  (id: Id) => approvalRequestsApi.undo(id),
  [approvalRequestKeys.all, notificationKeys.all, taskKeys.all, projectKeys.all, aiEmployeeKeys.all],
);
export const useSetAiDecider = changeHook(
  ({ employeeId, on }: { employeeId: Id; on: boolean }) => approvalRequestsApi.setAiDecider(employeeId, on),
  [aiEmployeeKeys.all, approvalRequestKeys.all],
);
export const useRevokeStandingGrant = changeHook(
  (id: Id) => approvalRequestsApi.standingGrants.revoke(id),
  [[...approvalRequestKeys.all, "standing-grants"]],
);
export const useSetProjectAlwaysAsk = changeHook(
  ({ projectId, repository_id, on }: { projectId: Id; repository_id?: string; on: boolean }) =>
    approvalRequestsApi.alwaysAsk(projectId, repository_id === undefined ? { on } : { repository_id, on }),
  [projectKeys.all],
);

function dropAbsent(body: Record<string, unknown>): Record<string, unknown> {
  return Object.fromEntries(Object.entries(body).filter(([, v]) => v !== undefined));
}
