// Resource services of clients and support: clients, contacts, invoices,
// statuses, tiers, portal access and domains, incidents, changes, monitors
// and war rooms.
import { apiClient } from "../client";
import type {
  Client,
  ClientContact,
  ClientInvoice,
  ClientOption,
  ClientTier,
  ChangeRequest,
  Incident,
  Monitor,
  PortalAccess,
  PortalDomainOverview,
  WarRoom,
  WarRoomSeat,
} from "../records/clients";
import type { ChatMessage } from "../records/communication";
import { withId } from "../records/identity";
import type { WorkStatus } from "../records/work";
import { seg, type QueryParams } from "../url";
import { listOf, pagedResource, pageResource, type Id } from "./resource";

export const clientsApi = {
  ...pagedResource<Client>("/clients"),
  getOptions: async () => listOf<ClientOption>(await apiClient.get<unknown>("/clients/options")).map(withId),
};

export const clientContactsApi = pagedResource<ClientContact>("/client-contacts");
export const clientInvoicesApi = pagedResource<ClientInvoice>("/client-invoices");
export const clientStatusesApi = pagedResource<WorkStatus>("/client-statuses");
export const clientTiersApi = pagedResource<ClientTier>("/client-tiers");

export const portalAccessApi = {
  getAll: (params?: QueryParams) => apiClient.fetchAllPages<PortalAccess>("/portal-access", params),
};

export const portalDomainsApi = {
  getOverview: () => apiClient.get<PortalDomainOverview>("/portal-domains"),
  attach: (domain: string) => apiClient.post<unknown>("/portal-domains", { domain }),
  verify: (domain: string) => apiClient.post<unknown>("/portal-domains/verify", { domain }),
  remove: (domain: string) => apiClient.delete("/portal-domains", { domain }),
};

function supportResource<T>(base: string) {
  return {
    ...pageResource<T>(base),
    addComment: (id: Id, body: unknown) => apiClient.post<unknown>(`${base}/${seg(id)}/comments`, body),
  };
}

export const incidentsApi = supportResource<Incident>("/incidents");
export const changeRequestsApi = supportResource<ChangeRequest>("/change-requests");

export const monitorsApi = {
  getAll: (projectId: Id) => apiClient.get<Monitor[] | { data: Monitor[] }>("/monitors", { project_id: String(projectId) }),
};

const room = (id: Id) => `/war-rooms/${seg(id)}`;

export const warRoomsApi = {
  ...pageResource<WarRoom>("/war-rooms"),
  join: (id: Id, body?: unknown) => apiClient.post<WarRoom>(`${room(id)}/join`, body ?? {}),
  leave: (id: Id) => apiClient.post<WarRoom>(`${room(id)}/leave`, {}),
  reopen: (id: Id) => apiClient.post<WarRoom>(`${room(id)}/reopen`, {}),
  close: (id: Id, closeSummary?: string) =>
    apiClient.post<WarRoom>(`${room(id)}/close`, closeSummary === undefined ? {} : { close_summary: closeSummary }),
  remove: (id: Id) => apiClient.delete(room(id)),
  enableClientParticipation: (id: Id, noticeVersion: string) =>
    apiClient.post<WarRoom>(`${room(id)}/client-participation`, { notice_version: noticeVersion }),
  seats: (id: Id) => apiClient.get<WarRoomSeat[] | { data: WarRoomSeat[] }>(`${room(id)}/seats`),
  createSeat: (id: Id, body: unknown) => apiClient.post<WarRoomSeat>(`${room(id)}/seats`, body),
  revokeSeat: (id: Id, seatId: Id, reason?: string) =>
    apiClient.post<WarRoomSeat>(`${room(id)}/seats/${seg(seatId)}/revoke`, { reason }),
  seatableContacts: (incidentOrChangeId: Id) =>
    apiClient.get<unknown>(`/war-rooms/seatable-contacts/${seg(incidentOrChangeId)}`),
  clientMessages: (id: Id, limit = 100) =>
    apiClient.get<ChatMessage[] | { data: ChatMessage[] }>(`${room(id)}/client-messages`, { limit }),
  postClientMessage: (id: Id, body: string) => apiClient.post<ChatMessage>(`${room(id)}/client-messages`, { body }),
  events: (id: Id, params?: QueryParams) => apiClient.get<unknown>(`${room(id)}/events`, params),
};
