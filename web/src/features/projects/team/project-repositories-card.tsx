// The repositories and live addresses AI employees on this project may read
// and open, with their health, and, while AI employees may decide requests,
// the switches that keep those decisions with a person.
import { ExternalLink, GitBranch, Plus, X } from "lucide-react";
import { useRef, useState, type KeyboardEvent } from "react";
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
import { buttonPrimary, field, iconButton } from "../../../ui/design/recipes";
import { MonitorDot } from "../widgets/small-widgets";
import { LinkRepositoryDialog } from "../repositories/repository-picker";
import { SectionCard } from "../../../ui/sections/section-widgets";
import { ToggleSwitch } from "../../../ui/widgets/toggle-switch";
import { aiLeverKey } from "./ai-lever-key";
import { cn } from "../../../lib/cn";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { openExternal } from "../../../native/open-external";
import { formatDate } from "../../../domains/projects/formatters";
import { toast } from "../../../ui/toast/toast-store";
import { isPlainInternal, type TeamProject } from "./project-types";
import {
  liveUrlsWith,
  MAX_LIVE_URL_LABEL,
  MAX_PROJECT_REPOSITORIES,
  repositoriesWith,
  repositoriesWithout,
  type LiveUrl,
  type ProjectRepository,
} from "./repositories-model";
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
  const [label, setLabel] = useState("");
  const [address, setAddress] = useState("");
  const [error, setError] = useState<string | null>(null);
  // Enter may come again before the update answers; only one add runs.
  const adding = useRef(false);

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

  const saveLiveUrls = async (list: LiveUrl[]) => {
    try {
      await update.mutateAsync({ id: projectId, data: { live_urls: list } });
      toast.success(t("liveUrlsSaved"));
      return true;
    } catch (e) {
      toast.error(errorMessage(e, t("liveUrlsSaveFailed")));
      return false;
    }
  };

  const addLiveUrl = async () => {
    if (adding.current || saving) return;
    const attempt = liveUrlsWith(liveUrls, label, address);
    if (!attempt.ok) {
      setError(attempt.error === "max" ? t("liveUrlsMax") : t("liveUrlInvalid"));
      return;
    }
    adding.current = true;
    try {
      if (await saveLiveUrls(attempt.list)) {
        setLabel("");
        setAddress("");
      }
    } finally {
      adding.current = false;
    }
  };

  const onAddressKey = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key !== "Enter") return;
    e.preventDefault();
    void addLiveUrl();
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
        <div className="flex flex-col gap-2 border-t border-border pt-3">
          <p className="text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">{t("liveUrlsTitle")}</p>
          {liveUrls.length === 0 ? (
            <p className="text-sm text-muted-foreground">{t("liveUrlsNone")}</p>
          ) : (
            <ul className="flex flex-col gap-1">
              {liveUrls.map((u, i) => (
                <li key={`${u.url}-${i}`} className="flex items-center gap-2 text-sm">
                  <MonitorDot check={httpOf(u.url)} />
                  <span className="font-medium text-foreground">{u.label}</span>
                  <a
                    href={u.url}
                    target="_blank"
                    rel="noopener noreferrer"
                    // The web view opens no windows of its own: the address goes to the system's browser.
                    onClick={(e) => {
                      e.preventDefault();
                      openExternal(u.url);
                    }}
                    className="inline-flex min-w-0 items-center gap-1 truncate text-primary hover:underline"
                  >
                    <span className="truncate">{u.url}</span>
                    <ExternalLink className="h-3 w-3 shrink-0" aria-hidden />
                  </a>
                  <span className="flex-1" />
                  {!readOnly ? (
                    <button
                      type="button"
                      className={iconButton}
                      aria-label={t("liveUrlRemove", { label: u.label })}
                      disabled={saving}
                      onClick={() => void saveLiveUrls(liveUrls.filter((_, j) => j !== i))}
                    >
                      <X className="h-4 w-4" aria-hidden />
                    </button>
                  ) : null}
                </li>
              ))}
            </ul>
          )}
          {!readOnly ? (
            <div className="flex flex-col gap-1">
              <div className="flex flex-wrap gap-2">
                <input
                  className={cn(field, "w-48")}
                  value={label}
                  maxLength={MAX_LIVE_URL_LABEL}
                  onChange={(e) => {
                    setLabel(e.target.value);
                    setError(null);
                  }}
                  placeholder={t("liveUrlLabelPlaceholder")}
                  aria-label={t("liveUrlLabelPlaceholder")}
                />
                <input
                  className={cn(field, "min-w-0 flex-1")}
                  value={address}
                  onChange={(e) => {
                    setAddress(e.target.value);
                    setError(null);
                  }}
                  onKeyDown={onAddressKey}
                  placeholder={t("liveUrlPlaceholder")}
                  aria-label={t("liveUrlPlaceholder")}
                />
                <button type="button" className={buttonPrimary} disabled={saving || label.trim() === "" || address.trim() === ""} onClick={() => void addLiveUrl()}>
                  {t("liveUrlAdd")}
                </button>
              </div>
              {error ? (
                <p role="alert" className="text-xs text-destructive">
                  {error}
                </p>
              ) : null}
            </div>
          ) : null}
        </div>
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
