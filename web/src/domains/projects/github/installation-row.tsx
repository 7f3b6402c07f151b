// One connected GitHub account of the company: its login, kind, which
// repositories the App sees, since when, and the way to its settings on
// GitHub and, for those who may, to disconnecting it.
import { ExternalLink } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { GithubInstallation } from "../../../api/resources/integrations/github";
import { openExternal } from "../../../native/open-external";
import { chip, chipText } from "../../../ui/design/recipes";
import { formatDate, githubInstallationSettingsUrl } from "../formatters";

export type InstallationRowProps = {
  installation: GithubInstallation;
  mayDisconnect: boolean;
  disconnecting: boolean;
  onDisconnect: () => void;
};

export function InstallationRow({ installation, mayDisconnect, disconnecting, onDisconnect }: InstallationRowProps) {
  const { t } = useTranslation("department");
  const login = installation.account_login ?? "";
  const manage = githubInstallationSettingsUrl(installation);
  return (
    <li data-installation-id={String(installation.installation_id)} className="flex flex-wrap items-center gap-3 py-2.5">
      <div className="min-w-0 flex-1">
        <p className="flex flex-wrap items-center gap-2">
          <span className="font-mono text-sm text-foreground">{login}</span>
          <span className={chip.sm}>
            <span className={chipText}>{t(installation.account_type === "Organization" ? "githubAccountOrg" : "githubAccountUser")}</span>
          </span>
          {installation.uninstalled ? (
            <span className={`${chip.sm} border-amber/40 text-amber`}>
              <span className={chipText}>{t("githubUninstalled")}</span>
            </span>
          ) : null}
        </p>
        <p className="text-xs text-muted-foreground">
          {t(installation.repository_selection === "all" ? "githubReposAll" : "githubReposSelected")}
          {installation.created_at ? ` · ${t("githubConnectedAt", { date: formatDate(installation.created_at) })}` : ""}
        </p>
      </div>
      <a
        href={manage}
        target="_blank"
        rel="noopener noreferrer"
        className="inline-flex items-center gap-1 text-sm text-primary hover:underline"
        onClick={(event) => {
          event.preventDefault();
          openExternal(manage);
        }}
      >
        {t("githubManage")}
        <ExternalLink aria-hidden="true" className="h-3.5 w-3.5" />
      </a>
      {mayDisconnect && !installation.uninstalled ? (
        <button
          type="button"
          className="rounded-md px-2 py-1 text-sm font-medium text-destructive hover:bg-destructive/10 disabled:opacity-50"
          disabled={disconnecting}
          onClick={onDisconnect}
        >
          {t("githubDisconnect")}
        </button>
      ) : null}
    </li>
  );
}
