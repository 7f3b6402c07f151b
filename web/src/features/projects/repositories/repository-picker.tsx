// Chooses a GitHub repository the workspace's App can see, or names a new
// one to create, for a project. It only reports the choice; the caller
// links or creates. Connecting GitHub starts here for those who may.
import { Loader2, Search } from "lucide-react";
import { useEffect, useId, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../../api/api-error";
import { useGithubConnectUrl, useGithubInstallations, useGithubRepos } from "../../../api/resources/integrations/github";
import { cn } from "../../../lib/cn";
import { safeConnectAddress } from "../../../domains/projects/github/connect-address";
import { openExternal } from "../../../native/open-external";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { toast } from "../../../ui/toast/toast-store";
import { buttonPrimary, buttonSecondary, field } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { Select } from "../../../ui/selects/select";
import { isRepositoryName, matchingRepositories, MAX_REPOSITORY_DESCRIPTION } from "./repository-rules";

export type RepositoryPickerProps = {
  linked: readonly { repository_id?: unknown }[];
  onLink: (installationId: string, repositoryId: string, fullName: string) => void;
  onCreate: (installationId: string, name: string, isPrivate: boolean, description: string | null) => void;
  busy: boolean;
};

function ConnectGithub() {
  const { t } = useTranslation(["team", "department"]);
  const mayConnect = usePermissions().hasEditAny("workspace_settings.general");
  const connect = useGithubConnectUrl();
  if (!mayConnect) return <p className="text-sm text-muted-foreground">{t("reposAskOwner")}</p>;
  const run = async () => {
    try {
      const reply = await connect.mutateAsync();
      if (reply?.url == null) return;
      // The address comes from the service; only the code host's own page is opened.
      const address = safeConnectAddress(reply.url);
      if (!address) {
        toast.error(t("department:githubConnectRefused"));
        return;
      }
      openExternal(address);
    } catch (error) {
      toast.error(errorMessage(error, t("reposSaveFailed")));
    }
  };
  return (
    <button type="button" className={buttonPrimary} onClick={() => void run()} disabled={connect.isPending}>
      {connect.isPending ? <Loader2 className="h-4 w-4 animate-spin" aria-hidden /> : null}
      {t("reposConnectGithub")}
    </button>
  );
}

export function RepositoryPicker({ linked, onLink, onCreate, busy }: RepositoryPickerProps) {
  const { t } = useTranslation("team");
  const installationsQuery = useGithubInstallations();
  const installations = (installationsQuery.data ?? []).filter((i) => !i.uninstalled);
  const [chosen, setChosen] = useState("");
  const [search, setSearch] = useState("");
  const [name, setName] = useState("");
  const [isPrivate, setPrivate] = useState(true);
  const [description, setDescription] = useState("");
  const searchRef = useRef<HTMLInputElement | null>(null);
  const privateId = useId();
  const firstId = installations[0] ? String(installations[0].installation_id) : "";
  const installationId = installations.some((i) => String(i.installation_id) === chosen) ? chosen : firstId;
  const reposQuery = useGithubRepos(installationId || null);
  useEffect(() => {
    searchRef.current?.focus();
  }, [installationId]);

  if (installationsQuery.isLoading) return <Loader2 className="mx-auto h-5 w-5 animate-spin text-muted-foreground" aria-label={t("common:loading")} />;
  if (installationsQuery.isError) return <p className="text-sm text-amber">{errorMessage(installationsQuery.error, t("reposSaveFailed"))}</p>;
  if (installations.length === 0) {
    return (
      <div className="flex flex-col items-start gap-3">
        <p className="text-sm text-muted-foreground">{t("reposNoInstallation")}</p>
        <ConnectGithub />
      </div>
    );
  }

  const linkedIds = new Set(linked.map((r) => String(r.repository_id)));
  const repos = matchingRepositories(reposQuery.data ?? [], search);
  const canCreate = !busy && installationId !== "" && isRepositoryName(name);
  return (
    <div className="flex flex-col gap-3">
      {installations.length > 1 ? (
        <Select
          id="repo-installation"
          value={installationId}
          onChange={setChosen}
          placeholder={t("reposDialogAccount")}
          aria-label={t("reposDialogAccount")}
          options={installations.map((i) => ({ value: String(i.installation_id), label: i.account_login ?? String(i.installation_id) }))}
        />
      ) : null}
      <div className="relative">
        <Search className="pointer-events-none absolute top-1/2 left-2.5 h-4 w-4 -translate-y-1/2 text-muted-foreground" aria-hidden />
        <input
          ref={searchRef}
          className={cn(field, "pl-8")}
          value={search}
          onChange={(e) => setSearch(e.target.value)}
          placeholder={t("reposSearchPlaceholder")}
          aria-label={t("reposSearchPlaceholder")}
        />
      </div>
      <div className="max-h-80 overflow-y-auto rounded-md border border-border">
        {reposQuery.isLoading ? (
          <Loader2 className="mx-auto my-4 h-5 w-5 animate-spin text-muted-foreground" aria-label={t("common:loading")} />
        ) : reposQuery.isError ? (
          <p className="px-3 py-3 text-sm text-amber">{errorMessage(reposQuery.error, t("reposSaveFailed"))}</p>
        ) : repos.length === 0 ? (
          <p className="px-3 py-3 text-sm text-muted-foreground">{search.trim() ? t("reposNoMatch") : t("reposNoRepos")}</p>
        ) : (
          <ul className="divide-y divide-border">
            {repos.map((r) => {
              const isLinked = linkedIds.has(String(r.repository_id));
              return (
                <li key={String(r.repository_id)} className={cn("flex items-center gap-3 px-3 py-2", isLinked && "opacity-60")}>
                  <div className="min-w-0 flex-1">
                    <div className="truncate text-sm font-medium text-foreground">{r.full_name}</div>
                    <div className="text-xs text-muted-foreground">{t("reposDefaultBranch", { branch: r.default_branch ?? "" })}</div>
                  </div>
                  <button
                    type="button"
                    className={cn(buttonSecondary, "h-8 px-3 text-xs")}
                    disabled={isLinked || busy || installationId === ""}
                    onClick={() => onLink(installationId, String(r.repository_id), r.full_name ?? "")}
                  >
                    {isLinked ? t("reposLinked") : t("reposLink")}
                  </button>
                </li>
              );
            })}
          </ul>
        )}
      </div>
      <div className="flex flex-col gap-2 rounded-md border border-border p-3">
        <p className="text-sm font-medium text-foreground">{t("reposCreateTitle")}</p>
        <div className="flex flex-wrap items-center gap-2">
          <input className={cn(field, "min-w-0 flex-1")} value={name} onChange={(e) => setName(e.target.value)} placeholder={t("reposCreatePlaceholder")} aria-label={t("reposCreatePlaceholder")} />
          <label htmlFor={privateId} className="flex items-center gap-1.5 text-sm text-foreground">
            <input id={privateId} type="checkbox" className="h-4 w-4 accent-primary" checked={isPrivate} onChange={(e) => setPrivate(e.target.checked)} />
            {t("reposCreatePrivate")}
          </label>
          <button
            type="button"
            className={buttonPrimary}
            disabled={!canCreate}
            onClick={() => onCreate(installationId, name.trim(), isPrivate, description.trim() === "" ? null : description.trim())}
          >
            {busy ? <Loader2 className="h-4 w-4 animate-spin" aria-hidden /> : null}
            {t("reposCreate")}
          </button>
        </div>
        <input
          className={field}
          value={description}
          maxLength={MAX_REPOSITORY_DESCRIPTION}
          onChange={(e) => setDescription(e.target.value)}
          placeholder={t("reposCreateDescription")}
          aria-label={t("reposCreateDescription")}
        />
        <p className="text-xs text-muted-foreground">{t("reposCreateHelp")}</p>
      </div>
    </div>
  );
}

export type LinkRepositoryDialogProps = RepositoryPickerProps & { onClose: () => void };

export function LinkRepositoryDialog({ onClose, ...picker }: LinkRepositoryDialogProps) {
  const { t } = useTranslation("team");
  return (
    <Modal open onClose={onClose} size="md" title={t("reposDialogTitle")}>
      <RepositoryPicker {...picker} />
    </Modal>
  );
}
