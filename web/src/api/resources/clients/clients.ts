// Clients, and the short list of them that pickers offer. The default client
// rates are read by the page still to come.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { Client, ClientOption } from "../../records/clients";
import { withId } from "../../records/identity";
import { crudHooks, listHook, recordHook } from "../query-factories";
import { listOf, pagedResource } from "../rest-resource";

export const clientKeys = { all: ["clients"] } as const;
export const defaultClientRateKeys = { all: ["defaultClientRates"] } as const;

export const clientsApi = {
  ...pagedResource<Client>("/clients"),
  getOptions: async () => listOf<ClientOption>(await apiClient.get<unknown>("/clients/options")).map(withId),
};

export const useClients = listHook(clientKeys.all, clientsApi.getAll);
export const useClient = recordHook(clientKeys.all, clientsApi.getById);
export function useClientOptions() {
  return useQuery({ queryKey: [...clientKeys.all, "options"], queryFn: clientsApi.getOptions });
}
const clients = crudHooks(clientKeys.all, clientsApi);
export const useCreateClient = clients.useCreate;
export const useUpdateClient = clients.useUpdate;
export const useDeleteClient = clients.useDelete;
