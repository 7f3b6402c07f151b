// Requests to move an employee to another team, decided by the source and
// the target side.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { TransferRequest } from "../../records/people";
import { seg } from "../../url";
import { notificationKeys } from "../communication/notifications";
import { changeHook, listHook, POLL_120_S } from "../query-factories";
import { pageResource, type Id } from "../rest-resource";
import { departmentKeys, employeeKeys, teamKeys } from "./organisation";

export const transferRequestKeys = { all: ["transfer-requests"] } as const;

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

export const useTransferRequests = listHook(transferRequestKeys.all, transferRequestsApi.getAll);

export function useActiveTransferRequests() {
  const approver = useQuery({
    queryKey: [...transferRequestKeys.all, "active", "approver"],
    queryFn: () => transferRequestsApi.getAll({ role: "approver" }),
    refetchInterval: POLL_120_S,
  });
  const requester = useQuery({
    queryKey: [...transferRequestKeys.all, "active", "requester"],
    queryFn: () => transferRequestsApi.getAll({ role: "requester" }),
    refetchInterval: POLL_120_S,
  });
  return { approver, requester };
}

type TransferDecision = { id: Id; comments?: string };
export const useCreateTransferRequest = changeHook(
  (body: unknown) => transferRequestsApi.create(body),
  [transferRequestKeys.all, teamKeys.all, employeeKeys.all, departmentKeys.all, notificationKeys.all],
);
export const useApproveTransferAsSource = changeHook(
  ({ id, comments }: TransferDecision) => transferRequestsApi.approveSource(id, comments),
  [transferRequestKeys.all, notificationKeys.all],
);
export const useApproveTransferAsTarget = changeHook(
  ({ id, comments }: TransferDecision) => transferRequestsApi.approveTarget(id, comments),
  [transferRequestKeys.all, teamKeys.all, employeeKeys.all, notificationKeys.all],
);
export const useRejectTransferRequest = changeHook(
  ({ id, comments }: TransferDecision) => transferRequestsApi.reject(id, comments),
  [transferRequestKeys.all, notificationKeys.all],
);
export const useCancelTransferRequest = changeHook(
  (target: Id | { id: Id }) => transferRequestsApi.cancel(typeof target === "object" ? target.id : target),
  [transferRequestKeys.all],
);
