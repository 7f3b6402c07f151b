// Support: incidents and change requests, each with its comments.
import { apiClient } from "../../client";
import type { ChangeRequest, Incident } from "../../records/clients";
import { seg } from "../../url";
import { changeHook, listHook, recordHook, type UpdateVariables } from "../query-factories";
import { pageResource, type Id } from "../rest-resource";

export const incidentKeys = { all: ["incidents"] } as const;
export const changeRequestKeys = { all: ["changeRequests"] } as const;

function supportResource<T>(base: string) {
  return {
    ...pageResource<T>(base),
    addComment: (id: Id, body: unknown) => apiClient.post<unknown>(`${base}/${seg(id)}/comments`, body),
  };
}

export const incidentsApi = supportResource<Incident>("/incidents");
export const changeRequestsApi = supportResource<ChangeRequest>("/change-requests");

export const useIncidents = listHook(incidentKeys.all, incidentsApi.getAllPages);
export const useIncident = recordHook(incidentKeys.all, incidentsApi.getById);
export const useCreateIncident = changeHook((body: unknown) => incidentsApi.create(body), [incidentKeys.all]);
export const useUpdateIncident = changeHook(({ id, data }: UpdateVariables) => incidentsApi.update(id, data), [incidentKeys.all]);
export const useAddIncidentComment = changeHook(({ id, data }: UpdateVariables) => incidentsApi.addComment(id, data), [incidentKeys.all]);

export const useChangeRequests = listHook(changeRequestKeys.all, changeRequestsApi.getAllPages);
export const useChangeRequest = recordHook(changeRequestKeys.all, changeRequestsApi.getById);
export const useCreateChangeRequest = changeHook((body: unknown) => changeRequestsApi.create(body), [changeRequestKeys.all]);
export const useUpdateChangeRequest = changeHook(
  ({ id, data }: UpdateVariables) => changeRequestsApi.update(id, data),
  [changeRequestKeys.all],
);
