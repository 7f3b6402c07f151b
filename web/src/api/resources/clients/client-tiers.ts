// The tiers clients are grouped in.
import type { ClientTier } from "../../records/clients";
import { crudHooks, listHook } from "../query-factories";
import { pagedResource } from "../rest-resource";

export const clientTierKeys = { all: ["clientTiers"] } as const;

export const clientTiersApi = pagedResource<ClientTier>("/client-tiers");

export const useClientTiers = listHook(clientTierKeys.all, clientTiersApi.getAll);
const tiers = crudHooks(clientTierKeys.all, clientTiersApi);
export const useCreateClientTier = tiers.useCreate;
export const useUpdateClientTier = tiers.useUpdate;
export const useDeleteClientTier = tiers.useDelete;
