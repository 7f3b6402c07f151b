// Project presets: the structures a new project can start from or an
// existing one can take on.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { Project, ProjectPreset } from "../../records/work";
import { changeHook, crudHooks } from "../query-factories";
import { listOf, pageResource } from "../rest-resource";
import { milestoneKeys } from "./milestones";
import { projectKeys } from "./projects";
import { taskKeys } from "./tasks";

export const projectPresetKeys = { all: ["project-presets"] } as const;

export const projectPresetsApi = {
  ...pageResource<ProjectPreset>("/project-presets"),
  resetDefaults: () => apiClient.post<unknown>("/project-presets/reset-defaults", {}),
  instantiate: (body: unknown) =>
    apiClient.post<{ project?: Project; structure_warning?: string }>("/project-presets/instantiate", body),
  apply: (body: unknown) => apiClient.post<Record<string, unknown>>("/project-presets/apply", body),
};

export function useProjectPresets() {
  return useQuery({
    queryKey: projectPresetKeys.all,
    queryFn: async () => listOf<ProjectPreset>(await projectPresetsApi.getAll()),
  });
}
const presets = crudHooks(projectPresetKeys.all, projectPresetsApi);
export const useCreateProjectPreset = presets.useCreate;
export const useUpdateProjectPreset = presets.useUpdate;
export const useDeleteProjectPreset = presets.useDelete;
export const useResetProjectPresets = changeHook(() => projectPresetsApi.resetDefaults(), [projectPresetKeys.all]);
const structureKeys = [projectPresetKeys.all, projectKeys.all, milestoneKeys.all, taskKeys.all] as const;
export const useInstantiateProjectPreset = changeHook((body: unknown) => projectPresetsApi.instantiate(body), structureKeys);
export const useApplyProjectPreset = changeHook((body: unknown) => projectPresetsApi.apply(body), structureKeys);
