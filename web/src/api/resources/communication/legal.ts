// The legal terms: which versions the employee accepted and accepting the
// latest ones.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { TermsStatus } from "../../records/replies";
import { seg } from "../../url";
import type { ReadOptions } from "../query-factories";
import { LEGAL_VERSIONS } from "../../records/legal-documents";

export const legalKeys = {
  all: ["legal"],
  termsStatus: ["legal", "terms-status"],
} as const;

// The acceptable-use policy version this build presents.
export const CURRENT_AUP_VERSION = LEGAL_VERSIONS.aup;

function latest(status: TermsStatus, name: "tos" | "privacy" | "dpa"): unknown {
  return status[`${name}_version_latest`] ?? status[`${name}_version_required`];
}

export const legalApi = {
  getTermsStatus: () => apiClient.get<TermsStatus>("/auth/terms-status"),
  getContent: (key: string) => apiClient.get<unknown>(`/legal/${seg(key)}`),
  acceptTerms: async (body: Record<string, unknown> = {}, knownStatus?: TermsStatus | null) => {
    const status = knownStatus ?? (await apiClient.get<TermsStatus>("/auth/terms-status")) ?? {};
    return apiClient.post<TermsStatus>("/auth/accept-terms", {
      ...body,
      tos_version: latest(status, "tos"),
      privacy_version: latest(status, "privacy"),
      dpa_version: latest(status, "dpa"),
      aup_version: CURRENT_AUP_VERSION,
      accepted_at: typeof body.accepted_at === "string" ? body.accepted_at : new Date().toISOString(),
    });
  },
};

const termsKey = legalKeys.termsStatus;

export function useTermsStatus(options: ReadOptions = {}) {
  return useQuery({ queryKey: termsKey, queryFn: legalApi.getTermsStatus, staleTime: 60_000, enabled: options.enabled ?? true });
}

export function useAcceptTerms() {
  const queryClient = useQueryClient();
  return useMutation<TermsStatus, Error, { body?: Record<string, unknown>; status?: TermsStatus | null } | void>({
    mutationFn: (variables) => legalApi.acceptTerms(variables?.body ?? {}, variables?.status ?? null),
    onSuccess: (reply) => queryClient.setQueryData(termsKey, reply),
    onError: () => void queryClient.refetchQueries({ queryKey: termsKey }),
  });
}
