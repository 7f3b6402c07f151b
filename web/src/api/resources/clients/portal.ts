// The client portal: who of a client may sign in, and the portal's own domain.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { PortalAccess, PortalDomainOverview } from "../../records/clients";
import { seg, type QueryParams } from "../../url";
import { changeHook, type ReadOptions } from "../query-factories";
import type { Id } from "../rest-resource";

export const portalAccessKeys = { all: ["portalAccess"] } as const;
export const portalDomainKeys = { all: ["portalDomain"] } as const;

export const portalAccessApi = {
  getAll: (params?: QueryParams) => apiClient.fetchAllPages<PortalAccess>("/portal-access", params),
  // Creates a contact's portal sign-in, or updates the permissions of one
  // that exists for the e-mail.
  invite: (body: unknown) => apiClient.post<PortalAccess>("/portal-access/invite", body),
  // For a portal user who lost both the device and the backup codes: the next
  // sign-in asks for the password alone.
  resetTwoFactor: (id: Id) => apiClient.post<unknown>(`/portal-access/${seg(id)}/reset-2fa`, {}),
};

export type PortalDomainStatus = "active" | "pending" | "error";
export type PortalDomainEntry = { domain: string; status: PortalDomainStatus | string; error?: string };
export type VerificationRecord = { type: string; purpose: string; name: string; value: string };
export type PortalDomainChange = { domain: string; status: string; verification_records?: VerificationRecord[] };

// What the user typed, as the service takes it: no surrounding spaces, lower case.
export function normaliseDomain(text: string): string {
  return text.trim().toLowerCase();
}

export const portalDomainsApi = {
  getOverview: () => apiClient.get<PortalDomainOverview>("/portal-domains"),
  attach: (domain: string) => apiClient.post<PortalDomainChange>("/portal-domains", { domain: normaliseDomain(domain) }),
  verify: (domain: string) => apiClient.post<PortalDomainChange>("/portal-domains/verify", { domain }),
  remove: (domain: string) => apiClient.delete("/portal-domains", { domain }),
};

export function usePortalAccess(clientId: Id | null | undefined) {
  const params = { client_id: clientId == null ? "" : String(clientId) };
  return useQuery({
    queryKey: [...portalAccessKeys.all, params],
    queryFn: () => portalAccessApi.getAll(params),
    enabled: Boolean(clientId),
  });
}

export const useInvitePortalUser = changeHook((body: unknown) => portalAccessApi.invite(body), [portalAccessKeys.all]);
export const useResetPortalTwoFactor = changeHook((id: Id) => portalAccessApi.resetTwoFactor(id), [portalAccessKeys.all]);

export function usePortalDomain(options: ReadOptions = {}) {
  return useQuery({ queryKey: portalDomainKeys.all, queryFn: portalDomainsApi.getOverview, enabled: options.enabled ?? true });
}
export const useAttachPortalDomain = changeHook((domain: string) => portalDomainsApi.attach(domain), [portalDomainKeys.all]);
export const useVerifyPortalDomain = changeHook((domain: string) => portalDomainsApi.verify(domain), [portalDomainKeys.all]);
export const useRemovePortalDomain = changeHook((domain: string) => portalDomainsApi.remove(domain), [portalDomainKeys.all]);
