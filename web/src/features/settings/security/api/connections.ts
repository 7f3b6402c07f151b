// `connectionsApi`: the AI assistants connected to the user's account through
// the service's assistant gateway, what each did, and the workspace-wide
// switch that allows them.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { apiClient } from "../../../../api/client";
import { seg } from "../../../../api/url";

export type Connection = {
  id: string;
  client_name?: string | null;
  client_id?: string | null;
  scope?: string | null;
  connected_at?: string | null;
  last_used_at?: string | null;
  writes?: number | null;
};

export type ConnectionActivity = { at?: string | null; tool?: string | null; target?: string | null; inverse?: string | null };

export type ConnectionsPolicy = { assistant_connections_enabled: boolean; can_manage: boolean };

function listOf<T>(reply: unknown): T[] {
  if (Array.isArray(reply)) return reply as T[];
  const inner = typeof reply === "object" && reply !== null ? (reply as { data?: unknown }).data : undefined;
  return Array.isArray(inner) ? (inner as T[]) : [];
}

export function policyOf(reply: unknown): ConnectionsPolicy {
  const raw = typeof reply === "object" && reply !== null ? (reply as Record<string, unknown>) : {};
  return { assistant_connections_enabled: raw.assistant_connections_enabled !== false, can_manage: raw.can_manage === true };
}

export const connectionKeys = {
  all: ["connections"] as const,
  activity: (id: string) => ["connections", id, "activity"] as const,
  policy: ["connections", "policy"] as const,
};

export const connectionsApi = {
  list: async () => listOf<Connection>(await apiClient.get<unknown>("/me/connections")),
  activity: async (id: string) => listOf<ConnectionActivity>(await apiClient.get<unknown>(`/me/connections/${seg(id)}/activity`)),
  revoke: (id: string) => apiClient.delete<unknown>(`/me/connections/${seg(id)}`),
  policy: async () => policyOf(await apiClient.get<unknown>("/me/connections/policy")),
  setPolicy: async (enabled: boolean) =>
    policyOf(await apiClient.put<unknown>("/me/connections/policy", { assistant_connections_enabled: enabled })),
};

export function useConnections() {
  return useQuery({ queryKey: connectionKeys.all, queryFn: connectionsApi.list });
}

export function useConnectionActivity(id: string, open: boolean) {
  return useQuery({ queryKey: connectionKeys.activity(id), queryFn: () => connectionsApi.activity(id), enabled: open });
}

export function useConnectionsPolicy() {
  return useQuery({ queryKey: connectionKeys.policy, queryFn: connectionsApi.policy });
}

export function useRevokeConnection() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: connectionsApi.revoke,
    onSuccess: () => void queryClient.invalidateQueries({ queryKey: connectionKeys.all }),
  });
}

export function useSetConnectionsPolicy() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: connectionsApi.setPolicy,
    onSuccess: (policy) => {
      queryClient.setQueryData(connectionKeys.policy, policy);
      void queryClient.invalidateQueries({ queryKey: connectionKeys.all });
    },
  });
}
