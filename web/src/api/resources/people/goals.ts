// Goals and the goal templates they start from.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import { idText, withId } from "../../records/identity";
import type { Goal, GoalTemplate, RawGoalTemplate } from "../../records/people";
import type { GoalProgressReply } from "../../records/replies";
import type { QueryParams } from "../../url";
import { changeHook, crudHooks, listHook } from "../query-factories";
import { listOf, mapPage, pagedResource, pageResource, type PageReply } from "../rest-resource";

export const goalKeys = { all: ["goals"] } as const;
export const goalTemplateKeys = { all: ["goal-templates"] } as const;

export const goalsApi = {
  ...pagedResource<Goal>("/goals"),
  refreshProgress: (employeeId: string) =>
    apiClient.post<GoalProgressReply>("/goals/refresh-progress", { user_id: employeeId }),
};

const goalTemplates = pageResource<RawGoalTemplate>("/goal-templates");

export const goalTemplatesApi = {
  ...goalTemplates,
  getAll: async (params?: QueryParams): Promise<PageReply<RawGoalTemplate>> =>
    mapPage(await goalTemplates.getAll(params), withId),
  resetDefaults: () => apiClient.post<unknown>("/goal-templates/reset-defaults", {}),
};

export const useGoals = listHook(goalKeys.all, goalsApi.getAll);

const goals = crudHooks(goalKeys.all, goalsApi);
export const useCreateGoal = goals.useCreate;
export const useUpdateGoal = goals.useUpdate;
export const useRefreshGoalProgress = changeHook((employeeId: string) => goalsApi.refreshProgress(employeeId), [goalKeys.all]);

export function toGoalTemplate(raw: RawGoalTemplate): GoalTemplate {
  const award = raw.award ?? {};
  return {
    id: idText(raw._id) || idText(raw.id),
    title: raw.title ?? "",
    description: raw.description ?? "",
    category: raw.category ?? "",
    icon: raw.icon ?? "",
    defaultTarget: raw.default_target,
    unit: raw.unit ?? "",
    timeFrame: raw.time_frame ?? "",
    difficulty: raw.difficulty ?? "",
    measurementType: raw.measurement_type ?? "",
    rewardPoints: raw.reward_points,
    award: {
      title: award.title ?? "",
      description: award.description ?? "",
      icon: award.icon ?? "",
      category: award.category ?? "",
    },
  };
}

const readGoalTemplates = async () => listOf<RawGoalTemplate>(await goalTemplatesApi.getAll());

export function useRawGoalTemplates() {
  return useQuery({ queryKey: goalTemplateKeys.all, queryFn: readGoalTemplates });
}

export function useGoalTemplates() {
  return useQuery({
    queryKey: goalTemplateKeys.all,
    queryFn: readGoalTemplates,
    select: (templates: RawGoalTemplate[]) => templates.map(toGoalTemplate),
  });
}

const templates = crudHooks(goalTemplateKeys.all, goalTemplatesApi);
export const useCreateGoalTemplate = templates.useCreate;
export const useUpdateGoalTemplate = templates.useUpdate;
export const useDeleteGoalTemplate = templates.useDelete;
export const useResetGoalTemplates = changeHook(() => goalTemplatesApi.resetDefaults(), [goalTemplateKeys.all]);
