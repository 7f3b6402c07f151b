// Notices to the workforce, published and awaiting the employee's
// acknowledgement.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { WorkforceNotice } from "../../records/communication";
import { seg } from "../../url";
import { changeHook } from "../query-factories";
import { listOf, type Id } from "../rest-resource";

export const workforceNoticeKeys = { all: ["workforce-notices"] } as const;

export const workforceNoticesApi = {
  getPublished: async () => listOf<WorkforceNotice>(await apiClient.get<unknown>("/workforce-notices/published")),
  getPending: async () => listOf<WorkforceNotice>(await apiClient.get<unknown>("/workforce-notices/pending")),
  acknowledge: (id: Id) => apiClient.post<unknown>(`/workforce-notices/${seg(id)}/acknowledge`, {}),
};

export function usePublishedWorkforceNotices() {
  return useQuery({ queryKey: [...workforceNoticeKeys.all, "published"], queryFn: workforceNoticesApi.getPublished });
}

export function usePendingWorkforceNotices() {
  return useQuery({ queryKey: [...workforceNoticeKeys.all, "pending"], queryFn: workforceNoticesApi.getPending });
}

export const useAcknowledgeWorkforceNotice = changeHook((id: Id) => workforceNoticesApi.acknowledge(id), [workforceNoticeKeys.all]);
