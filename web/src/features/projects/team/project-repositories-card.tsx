// The repositories and live addresses AI employees on this project may read
// and open, with their health, and, while AI employees may decide requests,
// the switches that keep those decisions with a person.
import { GitBranch, Plus, X } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useQueryClient } from "@tanstack/react-query";

import { errorMessage } from "../../../api/api-error";
import { entityId } from "../../../api/records/identity";
import type { Monitor } from "../../../api/records/clients";
import { useMonitors } from "../../../api/resources/clients/monitors";
import { useAiLevers, useSetProjectAlwaysAsk } from "../../../api/resources/communication/approval-requests";
import { integrationKeys, integrationsApi } from "../../../api/resources/integrations/github";
import { markStale } from "../../../api/resources/query-factories";
import { projectKeys, useUpdateProject } from "../../../api/resources/work/projects";
import { buttonPrimary, iconButton } from "../../../ui/design/recipes";
import { MonitorDot } from "../widgets/small-widgets";
import { LinkRepositoryDialog } from "../repositories/repository-picker";
import { SectionCard } from "../../../ui/sections/section-widgets";
import { ToggleSwitch } from "../../../ui/widgets/toggle-switch";
import { aiLeverKey } from "../../../domains/projects/ai-lever-key";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { formatDate } from "../../../domains/projects/formatters";
import { toast } from "../../../ui/toast/toast-store";
import { isPlainInternal, type TeamProject } from "./project-types";
import { LiveUrlsSection } from "./live-urls-section";
import { MAX_PROJECT_REPOSITORIES, repositoriesWith, repositoriesWithout, type ProjectRepository } from "./repositories-model";
import { StandingPermissionsList } from "./standing-permissions-list";

type ProjectMonitor = Monitor & { kind?: string; key?: string };

export type ProjectRepositoriesCardProps = { project: TeamProject; readOnly: boolean };

// Installation and repository ids are numbers on GitHub; the picker hands them over as texts.
const asId = (value: string): string | number => (/^\d+$/.test(value) ? Number(value) : value);

const isSet = (value: unknown) => value !== undefined && value !== null && value !== "";

export function ProjectRepositoriesCard({ project, readOnly }: ProjectRepositoriesCardProps) {
  const { t } = useTranslation("team");
  const projectId = entityId(project);
  const queryClient = useQueryClient();
  const levers = useAiLevers();
  const plain = isPlainInternal(project);
  const deciders = levers.deciders;
  const mayManageAi = usePermissions().hasEditAny("ai_employees.manage");
  const monitors = (useMonitors(projectId, plain).data ?? []) as ProjectMonitor[];
  const update = useUpdateProject();
  const alwaysAsk = useSetProjectAlwaysAsk();
  const [linking, setLinking] = useState(false);
  const [creating, setCreating] = useState(false);

  const repositories = project.repositories ?? [];
  const liveUrls = project.live_urls ?? [];
  const saving = update.isPending;

  const saveRepositories = async (list: ProjectRepository[], afterLink: boolean) => {
    try {
      await update.mutateAsync({ id: projectId, data: { repositories: list } });
      toast.success(t("reposSaved"));
      if (afterLink) setLinking(false);
    } catch (e) {
      toast.error(errorMessage(e, t("reposSaveFailed")));
    }
  };

  const create = async (installationId: string, name: string, isPrivate: boolean, description: string | null) => {
    setCreating(true);
    try {
      await integrationsApi.createProjectRepo(projectId, { installation_id: asId(installationId), name, private: isPrivate, description });
      await markStale(queryClient, [projectKeys.all, integrationKeys.all]);
      toast.success(t("reposCreated", { name }));
      setLinking(false);
    } catch (e) {
      toast.error(errorMessage(e, t("reposCreateFailed")));
    } finally {
      setCreating(false);
    }
  };

  const toggleAlwaysAsk = async (repositoryId: string | undefined, stored: boolean) => {
    try {
      await alwaysAsk.mutateAsync({ projectId, repository_id: repositoryId, on: !stored });
      toast.success(!stored ? t("aiAlwaysAskSavedOn") : t("aiAlwaysAskSavedOff"));
    } catch (e) {
      toast.error(errorMessage(e, t("aiAlwaysAskSaveFailed")));
    }
  };

  const projectAsk = isSet(project.ai_always_ask_by);
  const switchesUsable = !readOnly && mayManageAi && !alwaysAsk.isPending;
  const ciOf = (r: ProjectRepository) =>
    monitors.find((m) => m.kind === "ci" && (m.key === `ci:${projectId}:${String(r.repository_id)}` || (r.full_name !== undefined && m.target === r.full_name)));
  const httpOf = (url: string) => monitors.find((m) => m.kind === "http" && m.target === url);

  return (
    <SectionCard
      title={t("reposTitle")}
      icon={<GitBranch />}
      action={
        !readOnly ? (
          <button type="button" className={buttonPrimary} disabled={saving || repositories.length >= MAX_PROJECT_REPOSITORIES} onClick={() => setLinking(true)}>
            <Plus className="h-4 w-4" aria-hidden />
            {t("reposAdd")}
          </button>
        ) : null
      }
    >
      <div className="flex flex-col gap-3">
        <p className="text-xs text-muted-foreground">{t(aiLeverKey("reposHelp", { deciders: deciders && plain, merges: levers.merges }))}</p>
        {deciders ? (
          <div className="flex items-start gap-3 rounded-md border border-border p-2">
            <ToggleSwitch checked={projectAsk} disabled={!switchesUsable} onToggle={() => void toggleAlwaysAsk(undefined, projectAsk)} label={t("aiAlwaysAskProject")} />
            <div>
              <p className="text-sm font-medium text-foreground">{t("aiAlwaysAskProject")}</p>
              <p className="text-xs text-muted-foreground">{levers.merges ? t("aiAlwaysAskProjectHelp") : t("aiAlwaysAskProjectHelpNoMerge")}</p>
            </div>
          </div>
        ) : null}
        {repositories.length === 0 ? (
          <p className="text-sm text-muted-foreground">{t("reposNone")}</p>
        ) : (
          <ul className="flex flex-col divide-y divide-border">
            {repositories.map((r) => {
              const repoAsk = isSet(r.always_ask_by) || projectAsk;
              const name = r.full_name ?? String(r.repository_id);
              return (
                <li key={String(r.repository_id)} className="py-2">
                  <div className="flex items-center gap-2">
                    <MonitorDot check={ciOf(r)} />
                    <div className="min-w-0 flex-1">
                      <p className="truncate text-sm font-medium text-foreground">{name}</p>
                      <p className="text-xs text-muted-foreground">
                        {t("reposDefaultBranch", { branch: r.default_branch ?? "" })} · {t("reposLinkedAt", { date: formatDate(r.linked_at) })}
                      </p>
                    </div>
                    {!readOnly ? (
                      <button
                        type="button"
                        className={iconButton}
                        aria-label={t("reposUnlink", { name })}
                        disabled={saving}
                        onClick={() => void saveRepositories(repositoriesWithout(repositories, r.repository_id), false)}
                      >
                        <X className="h-4 w-4" aria-hidden />
                      </button>
                    ) : null}
                  </div>
                  {deciders ? (
                    <div className="mt-2 flex items-start gap-3 pl-4">
                      <ToggleSwitch
                        checked={repoAsk}
                        disabled={!switchesUsable || projectAsk}
                        onToggle={() => void toggleAlwaysAsk(String(r.repository_id), isSet(r.always_ask_by))}
                        label={`${t("aiAlwaysAsk")} — ${name}`}
                      />
                      <div>
                        <p className="text-sm text-foreground">{t("aiAlwaysAsk")}</p>
                        {repoAsk ? <p className="text-xs text-muted-foreground">{t("aiAlwaysAskHelp")}</p> : null}
                      </div>
                    </div>
                  ) : null}
                  {deciders && mayManageAi ? <StandingPermissionsList repositoryId={String(r.repository_id)} /> : null}
                </li>
              );
            })}
          </ul>
        )}
        <LiveUrlsSection projectId={projectId} liveUrls={liveUrls} update={update} readOnly={readOnly} monitorOf={httpOf} />
      </div>
      {linking ? (
        <LinkRepositoryDialog
          onClose={() => setLinking(false)}
          linked={repositories}
          busy={saving || creating}
          onLink={(installationId, repositoryId, fullName) =>
            void saveRepositories(repositoriesWith(repositories, { installation_id: asId(installationId), repository_id: asId(repositoryId), full_name: fullName }), true)
          }
          onCreate={(installationId, name, isPrivate, description) => void create(installationId, name, isPrivate, description)}
        />
      ) : null}
    </SectionCard>
  );
}
