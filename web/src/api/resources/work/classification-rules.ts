// The rules that classify the user's activity as productive, idle and so on.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import { withId } from "../../records/identity";
import type { ClassificationRule } from "../../records/work";
import { seg } from "../../url";
import { crudHooks } from "../query-factories";
import { listOf, mapPage, pageResource, type Id } from "../rest-resource";

export const classificationRuleKeys = { all: ["classification-rules"] } as const;

const rules = pageResource<ClassificationRule>("/classification-rules");

export const classificationRulesApi = {
  getAll: async (activeOnly = false) =>
    mapPage(await rules.getAll(activeOnly ? { active: "true" } : undefined), withId),
  create: rules.create,
  update: rules.update,
  delete: rules.delete,
  getAuditTrail: (id: Id) => apiClient.get<unknown[]>(`/classification-rules/${seg(id)}/audit-trail`),
};

export function useClassificationRules(activeOnly = false) {
  return useQuery({
    queryKey: [...classificationRuleKeys.all, { activeOnly }],
    queryFn: async () => listOf<ClassificationRule>(await classificationRulesApi.getAll(activeOnly)),
  });
}
const crud = crudHooks(classificationRuleKeys.all, classificationRulesApi);
export const useCreateClassificationRule = crud.useCreate;
export const useUpdateClassificationRule = crud.useUpdate;
export const useDeleteClassificationRule = crud.useDelete;
