// The uptime monitors of a project.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { Monitor } from "../../records/clients";
import { listOf, type Id } from "../rest-resource";

export const monitorKeys = { all: ["monitors"] } as const;

export const monitorsApi = {
  getAll: (projectId: Id) => apiClient.get<Monitor[] | { data: Monitor[] }>("/monitors", { project_id: String(projectId) }),
};

// A monitor list that cannot be read shows as empty.
export function useMonitors(projectId: Id | null | undefined, enabled = true) {
  return useQuery({
    queryKey: [...monitorKeys.all, projectId],
    queryFn: async () => {
      try {
        return listOf<Monitor>(await monitorsApi.getAll(projectId as Id));
      } catch {
        return [];
      }
    },
    enabled: enabled && Boolean(projectId),
    staleTime: 60_000,
    refetchInterval: 120_000,
  });
}
