// `GithubConnectionCard`: the GitHub accounts the company has connected, so
// projects can link their repositories; connecting a further account in the
// user's browser, and disconnecting one. Seeing the accounts takes the right
// to edit project details, connecting and disconnecting the right to edit
// the workspace's general settings.
import { useQueryClient } from "@tanstack/react-query";
import { GitBranch, Loader2 } from "lucide-react";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

import { serviceWords } from "../../../api/api-error";
import { useAiLevers } from "../../../api/resources/communication/approval-requests";
import {
  integrationKeys,
  useGithubConnectUrl,
  useGithubInstallations,
  useUnbindGithubInstallation,
  type GithubInstallation,
} from "../../../api/resources/integrations/github";
import { markStale } from "../../../api/resources/query-factories";
import { cn } from "../../../lib/cn";
import { usePageSearchParams } from "../../../lib/page-search-params";
import { openExternal } from "../../../native/open-external";
import { card, buttonPrimary } from "../../../ui/design/recipes";
import { ConfirmDialog } from "../../../ui/dialogs/confirm-dialog";
import { toast } from "../../../ui/toast/toast-store";
import { usePermissions } from "../../people/permissions/use-permissions";
import { aiLeverKey } from "../ai-lever-key";
import { safeConnectAddress } from "./connect-address";
import { InstallationRow } from "./installation-row";

export type GithubConnectionCardProps = { className?: string };

export function GithubConnectionCard({ className }: GithubConnectionCardProps) {
  const { t } = useTranslation(["department", "common"]);
  const permissions = usePermissions();
  const maySee = permissions.hasEditAny("projects.details");
  const mayConnect = permissions.hasEditAny("workspace_settings.general");
  const installations = useGithubInstallations(maySee);
  const connect = useGithubConnectUrl();
  const unbind = useUnbindGithubInstallation();
  const levers = useAiLevers();
  const queryClient = useQueryClient();
  const [params, setParams] = usePageSearchParams();
  const [leaving, setLeaving] = useState<GithubInstallation | null>(null);

  const returned = params.get("github") === "connected";
  useEffect(() => {
    if (!returned) return;
    toast.success(t("githubConnected"));
    void markStale(queryClient, [integrationKeys.all]);
    setParams(
      (current) => {
        const next = new URLSearchParams(current);
        next.delete("github");
        return next;
      },
      { replace: true },
    );
  }, [returned, queryClient, setParams, t]);

  const startConnect = async () => {
    try {
      const reply = await connect.mutateAsync();
      const address = safeConnectAddress(reply?.url);
      if (!address) {
        toast.error(t("githubConnectRefused"));
        return;
      }
      openExternal(address);
    } catch (error) {
      toast.error(serviceWords(error, t("githubActionFailed")));
    }
  };

  const disconnect = async (installation: GithubInstallation) => {
    try {
      await unbind.mutateAsync(installation.installation_id);
      toast.success(t("githubDisconnected"));
    } catch (error) {
      toast.error(serviceWords(error, t("githubActionFailed")));
    } finally {
      setLeaving(null);
    }
  };

  const list = installations.data ?? [];
  return (
    <section data-testid="github-connection" className={cn(card, "flex flex-col gap-3 p-4", className)}>
      <header className="flex items-center gap-2">
        <GitBranch aria-hidden="true" className="h-5 w-5 text-foreground" />
        <h3 className="flex-1 text-sm font-semibold text-foreground">{t("githubTitle")}</h3>
        {mayConnect ? (
          <button type="button" className={buttonPrimary} disabled={connect.isPending} onClick={() => void startConnect()}>
            {connect.isPending ? <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" /> : null}
            {t("githubConnect")}
          </button>
        ) : null}
      </header>
      <p className="text-sm text-muted-foreground">{t(aiLeverKey("githubHelp", levers))}</p>
      {!maySee ? (
        <p className="text-sm text-muted-foreground">{t("githubNoPermission")}</p>
      ) : installations.isLoading ? (
        <Loader2 role="status" aria-label={t("common:loading")} className="h-5 w-5 animate-spin text-muted-foreground" />
      ) : installations.isError ? (
        <p className="text-sm text-amber">{installations.error instanceof Error ? installations.error.message : t("githubActionFailed")}</p>
      ) : list.length === 0 ? (
        <p className="text-sm text-muted-foreground">{t("githubNone")}</p>
      ) : (
        <ul className="divide-y divide-border">
          {list.map((installation) => (
            <InstallationRow
              key={String(installation.installation_id)}
              installation={installation}
              mayDisconnect={mayConnect}
              disconnecting={unbind.isPending}
              onDisconnect={() => setLeaving(installation)}
            />
          ))}
        </ul>
      )}
      <ConfirmDialog
        open={leaving !== null}
        onClose={() => setLeaving(null)}
        onConfirm={() => (leaving ? disconnect(leaving) : undefined)}
        closeOnConfirm={false}
        disabled={unbind.isPending}
        variant="danger"
        title={t("githubDisconnectTitle", { login: leaving?.account_login ?? "" })}
        description={t("githubDisconnectDescription")}
        confirmLabel={t("githubDisconnect")}
      />
    </section>
  );
}
