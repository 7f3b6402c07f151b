// The people to contact at a client.
import type { ClientContact } from "../../records/clients";
import { crudHooks, listHook } from "../query-factories";
import { pagedResource } from "../rest-resource";

export const clientContactKeys = { all: ["clientContacts"] } as const;

export const clientContactsApi = pagedResource<ClientContact>("/client-contacts");

export const useClientContacts = listHook(clientContactKeys.all, clientContactsApi.getAll);
const contacts = crudHooks(clientContactKeys.all, clientContactsApi);
export const useCreateClientContact = contacts.useCreate;
export const useUpdateClientContact = contacts.useUpdate;
export const useDeleteClientContact = contacts.useDelete;
