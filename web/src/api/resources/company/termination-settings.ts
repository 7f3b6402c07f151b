// How the company ends employment: notice, settlement and the like.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { TerminationSettings } from "../../records/time";
import { changeHook, type ReadOptions } from "../query-factories";

export const terminationSettingKeys = { all: ["terminationSettings"] } as const;

export const terminationSettingsApi = {
  get: () => apiClient.get<TerminationSettings | null>("/termination-settings"),
  update: (body: unknown) => apiClient.patch<TerminationSettings>("/termination-settings", body),
};

export function useTerminationSettings(options: ReadOptions = {}) {
  return useQuery({
    queryKey: terminationSettingKeys.all,
    queryFn: async () => (await terminationSettingsApi.get()) ?? null,
    enabled: options.enabled ?? true,
  });
}
export const useUpdateTerminationSettings = changeHook(
  (body: unknown) => terminationSettingsApi.update(body),
  [terminationSettingKeys.all],
);
