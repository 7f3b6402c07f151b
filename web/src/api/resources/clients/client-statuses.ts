// The statuses a client can be in, in their `order`.
import { useQuery } from "@tanstack/react-query";

import type { WorkStatus } from "../../records/work";
import type { QueryParams } from "../../url";
import { byOrder, crudHooks } from "../query-factories";
import { pagedResource } from "../rest-resource";

export const clientStatusKeys = { all: ["clientStatuses"] } as const;

export const clientStatusesApi = pagedResource<WorkStatus>("/client-statuses");

export function useClientStatuses(params?: QueryParams) {
  return useQuery({
    queryKey: [...clientStatusKeys.all, params],
    queryFn: () => clientStatusesApi.getAll(params),
    select: byOrder,
  });
}
const clientStatuses = crudHooks(clientStatusKeys.all, clientStatusesApi);
export const useCreateClientStatus = clientStatuses.useCreate;
export const useUpdateClientStatus = clientStatuses.useUpdate;
export const useDeleteClientStatus = clientStatuses.useDelete;
