// Once a project exists, links or creates the repository the wizard chose
// for it. A failure does not undo the project: the toast says what to do.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback } from "react";
import { useTranslation } from "react-i18next";

import { integrationKeys, integrationsApi } from "../../../api/resources/integrations/github";
import { markStale } from "../../../api/resources/query-factories";
import { projectKeys } from "../../../api/resources/work/projects";
import { toast } from "../../../ui/toast/toast-store";
import type { RepositoryChoice } from "./wizard-state";

const asId = (value: string): string | number => (/^\d+$/.test(value) ? Number(value) : value);

export type ApplyWizardRepository = (projectId: string | null | undefined, choice: RepositoryChoice) => Promise<void>;

export function useApplyWizardRepository(): ApplyWizardRepository {
  const { t } = useTranslation("team");
  const queryClient = useQueryClient();
  return useCallback(
    async (projectId, choice) => {
      try {
        if (!projectId) throw new Error("");
        if (choice.kind === "link") {
          await integrationsApi.linkProjectRepo(projectId, { installation_id: asId(choice.installation_id), repository_id: asId(choice.repository_id) });
          toast.success(t("reposSaved"));
        } else {
          await integrationsApi.createProjectRepo(projectId, {
            installation_id: asId(choice.installation_id),
            name: choice.name,
            private: choice.private,
            description: choice.description.trim() === "" ? null : choice.description,
          });
          toast.success(t("reposCreated", { name: choice.name }));
        }
      } catch (error) {
        const reason = error instanceof Error && error.message.trim() !== "" ? error.message : t("reposSaveFailed");
        toast.error(t("reposWizardFailed", { reason }));
      }
      await markStale(queryClient, [projectKeys.all, integrationKeys.all]);
    },
    [queryClient, t],
  );
}
