// Calendar events; a change to one also marks the meetings stale.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { CalendarEvent } from "../../records/time";
import { seg } from "../../url";
import { meetingKeys } from "../communication/meetings";
import { changeHook, listHook, type UpdateVariables } from "../query-factories";
import { idPageResource, type Id } from "../rest-resource";

export const eventKeys = { all: ["events"] } as const;

const events = idPageResource<CalendarEvent>("/events");

export const eventsApi = {
  ...events,
  leave: (id: Id) => apiClient.post<unknown>(`/events/${seg(id)}/leave`),
  // One occurrence of a recurring event only with both of scope and start.
  delete: (id: Id, scope?: string | null, occurrenceStart?: string | null) =>
    apiClient.delete(
      `/events/${seg(id)}`,
      scope && occurrenceStart ? { scope, occurrence_start: occurrenceStart } : undefined,
    ),
};


export function useEvent(id: Id | null | undefined) {
  return useQuery({
    queryKey: [...eventKeys.all, "one", id],
    queryFn: () => eventsApi.getById(id as Id),
    enabled: Boolean(id),
    retry: false,
  });
}

const eventStale = [eventKeys.all, meetingKeys.all] as const;
export const useCreateEvent = changeHook((body: unknown) => eventsApi.create(body), eventStale);
export const useUpdateEvent = changeHook(({ id, data }: UpdateVariables) => eventsApi.update(id, data), eventStale);
export const useDeleteEvent = changeHook(
  ({ id, scope, occurrenceStart }: { id: Id; scope?: string | null; occurrenceStart?: string | null }) =>
    eventsApi.delete(id, scope, occurrenceStart),
  eventStale,
);
export const useLeaveEvent = changeHook((id: Id) => eventsApi.leave(id), eventStale);

// Repeating events arrive already expanded into their occurrences.
export const useEvents = listHook([...eventKeys.all, "all"] as const, eventsApi.getAllPages);
