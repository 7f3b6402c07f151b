// War rooms: a room to resolve one incident or change in, with its events,
// seats for the client's people and the messages exchanged with them.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { WarRoom, WarRoomSeat } from "../../records/clients";
import type { ChatMessage } from "../../records/communication";
import { seg, type QueryParams } from "../../url";
import { changeHook, recordHook } from "../query-factories";
import { listOf, pageResource, type Id } from "../rest-resource";
import { changeRequestKeys, incidentKeys } from "./support";

export const warRoomKeys = { all: ["warRooms"] } as const;
export const warRoomEventKeys = { all: ["warRoomEvents"] } as const;
export const warRoomSeatKeys = { all: ["warRoomSeats"] } as const;
export const seatableContactKeys = { all: ["seatableContacts"] } as const;
export const warRoomClientMessageKeys = { all: ["warRoomClientMessages"] } as const;

const room = (id: Id) => `/war-rooms/${seg(id)}`;

export const warRoomsApi = {
  ...pageResource<WarRoom>("/war-rooms"),
  join: (id: Id, body?: unknown) => apiClient.post<WarRoom>(`${room(id)}/join`, body ?? {}),
  leave: (id: Id) => apiClient.post<WarRoom>(`${room(id)}/leave`, {}),
  reopen: (id: Id) => apiClient.post<WarRoom>(`${room(id)}/reopen`, {}),
  close: (id: Id, closeSummary?: string) =>
    apiClient.post<WarRoom>(`${room(id)}/close`, closeSummary === undefined ? {} : { close_summary: closeSummary }),
  remove: (id: Id) => apiClient.delete(room(id)),
  // The notice version is the service's to check; left out, the body is empty.
  enableClientParticipation: (id: Id, noticeVersion?: string) =>
    apiClient.post<WarRoom>(`${room(id)}/client-participation`, noticeVersion === undefined ? {} : { notice_version: noticeVersion }),
  seats: (id: Id) => apiClient.get<WarRoomSeat[] | { data: WarRoomSeat[] }>(`${room(id)}/seats`),
  createSeat: (id: Id, body: unknown) => apiClient.post<WarRoomSeat>(`${room(id)}/seats`, body),
  revokeSeat: (id: Id, seatId: Id, reason?: string) =>
    apiClient.post<WarRoomSeat>(`${room(id)}/seats/${seg(seatId)}/revoke`, reason === undefined ? {} : { reason }),
  // Asked for by the room's client: the contacts of that client who could sit in.
  seatableContacts: (clientId: Id) => apiClient.get<unknown>(`/war-rooms/seatable-contacts/${seg(clientId)}`),
  clientMessages: (id: Id, limit = 100) =>
    apiClient.get<ChatMessage[] | { data: ChatMessage[] }>(`${room(id)}/client-messages`, { limit }),
  postClientMessage: (id: Id, body: string) => apiClient.post<ChatMessage>(`${room(id)}/client-messages`, { body }),
  events: (id: Id, params?: QueryParams) => apiClient.get<unknown>(`${room(id)}/events`, params),
};

export function useWarRooms(params?: QueryParams, enabled = true) {
  return useQuery({
    queryKey: [...warRoomKeys.all, params],
    queryFn: () => warRoomsApi.getAllPages(params),
    enabled,
  });
}
export const useWarRoom = recordHook(warRoomKeys.all, warRoomsApi.getById);

export function useWarRoomEvents(roomId: Id | null | undefined) {
  return useQuery({
    queryKey: [...warRoomEventKeys.all, roomId],
    queryFn: async () => listOf(await warRoomsApi.events(roomId as Id, { limit: 50 })),
    enabled: Boolean(roomId),
  });
}

export function useWarRoomSeats(roomId: Id | null | undefined) {
  return useQuery({
    queryKey: [...warRoomSeatKeys.all, roomId],
    queryFn: async () => listOf<WarRoomSeat>(await warRoomsApi.seats(roomId as Id)),
    enabled: Boolean(roomId),
  });
}

export function useSeatableContacts(clientId: Id | null | undefined, enabled = true) {
  return useQuery({
    queryKey: [...seatableContactKeys.all, clientId],
    queryFn: async () => listOf(await warRoomsApi.seatableContacts(clientId as Id)),
    enabled: enabled && Boolean(clientId),
  });
}

export function useWarRoomClientMessages(roomId: Id | null | undefined) {
  return useQuery({
    queryKey: [...warRoomClientMessageKeys.all, roomId],
    queryFn: async () => listOf<ChatMessage>(await warRoomsApi.clientMessages(roomId as Id)),
    enabled: Boolean(roomId),
    refetchInterval: 60_000,
  });
}

const subjects = [warRoomKeys.all, incidentKeys.all, changeRequestKeys.all] as const;
export const useCreateWarRoom = changeHook(
  (body: { title?: string; subject_type: string; subject_id: string }) => warRoomsApi.create(body),
  subjects,
);
export const useCloseWarRoom = changeHook(
  ({ id, close_summary }: { id: Id; close_summary?: string }) => warRoomsApi.close(id, close_summary),
  [...subjects, warRoomEventKeys.all],
);
export const useJoinWarRoom = changeHook(
  ({ id, data }: { id: Id; data?: unknown }) => warRoomsApi.join(id, data),
  [warRoomKeys.all, warRoomEventKeys.all],
);
export const useLeaveWarRoom = changeHook((id: Id) => warRoomsApi.leave(id), [warRoomKeys.all, warRoomEventKeys.all]);
export const useReopenWarRoom = changeHook((id: Id) => warRoomsApi.reopen(id), [warRoomKeys.all, warRoomEventKeys.all]);
export const useEnableWarRoomClientParticipation = changeHook(
  ({ id, notice_version }: { id: Id; notice_version?: string }) => warRoomsApi.enableClientParticipation(id, notice_version),
  [warRoomKeys.all],
);
export const useCreateWarRoomSeat = changeHook(
  ({ id, data }: { id: Id; data: unknown }) => warRoomsApi.createSeat(id, data),
  [warRoomSeatKeys.all, warRoomKeys.all],
);
export const useRevokeWarRoomSeat = changeHook(
  ({ id, seatId, reason }: { id: Id; seatId: Id; reason?: string }) => warRoomsApi.revokeSeat(id, seatId, reason),
  [warRoomSeatKeys.all, warRoomKeys.all],
);
export const usePostWarRoomClientMessage = changeHook(
  ({ id, body }: { id: Id; body: string }) => warRoomsApi.postClientMessage(id, body),
  ({ id }) => [[...warRoomClientMessageKeys.all, id]],
);
