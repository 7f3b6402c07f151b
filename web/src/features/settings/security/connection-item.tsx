// `ConnectionItem`: one connected assistant: its name and granted scopes,
// when it connected and was last used, how many changes it made, its
// activity on request, and disconnecting it after the platform's question.
import { Loader2 } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { buttonDanger, buttonSecondary, chip } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";
import { confirmOnPlatform } from "../../../native/platform-confirm";
import { toast } from "../../../ui/toast/toast-store";
import { useConnectionActivity, useRevokeConnection, type Connection } from "./api/connections";
import { connectionName, failureText, localInstant, scopeTags } from "./security-rules";

function Spinner({ label }: { label: string }) {
  return <Loader2 role="status" aria-label={label} className="h-4 w-4 animate-spin text-muted-foreground" />;
}

function Activity({ id }: { id: string }) {
  const { t } = useTranslation("security");
  const activity = useConnectionActivity(id, true);
  if (activity.isPending) return <Spinner label={t("connections.loading")} />;
  const entries = activity.data ?? [];
  if (entries.length === 0) return <p className="text-xs text-muted-foreground">{t("connections.noActivity")}</p>;
  return (
    <ul className="flex flex-col gap-1 text-xs text-muted-foreground">
      {entries.map((e, n) => (
        <li key={n}>
          {[localInstant(e.at), e.tool ?? "", e.target ?? ""].join(" · ")}
          {e.inverse ? <span className="ml-2 text-foreground">↩ {e.inverse}</span> : null}
        </li>
      ))}
    </ul>
  );
}

export function ConnectionItem({ c }: { c: Connection }) {
  const { t } = useTranslation("security");
  const [showActivity, setShowActivity] = useState(false);
  const revoke = useRevokeConnection();
  const name = connectionName(c);
  const lastUsed = localInstant(c.last_used_at);

  const disconnect = async () => {
    if (!(await confirmOnPlatform(t("connections.revokeConfirm", { name })))) return;
    revoke.mutate(c.id, {
      onSuccess: () => toast.success(t("connections.revoked")),
      onError: (error) => toast.error(failureText(error, t("connections.revokeFailed"))),
    });
  };

  return (
    <li className="flex flex-col gap-2 border-b border-border px-4 py-3 last:border-b-0">
      <div className="flex flex-wrap items-center gap-2">
        <span className="text-sm font-medium text-foreground">{name}</span>
        {scopeTags(c.scope).map((tag) => (
          <span key={tag} className={cn(chip.sm, tag === "scopeWrite" && "border-amber-500/40 bg-amber-500/10")}>
            {t(`connections.${tag}`)}
          </span>
        ))}
      </div>
      <p className="text-xs text-muted-foreground">
        {t("connections.connectedAt", { date: localInstant(c.connected_at) })}
        {" · "}
        {lastUsed ? t("connections.lastUsed", { date: lastUsed }) : t("connections.neverUsed")}
        {" · "}
        {t("connections.writes", { count: c.writes ?? 0 })}
      </p>
      <div className="flex gap-2">
        <button type="button" className={cn(buttonSecondary, "px-3 py-1 text-xs")} onClick={() => setShowActivity((v) => !v)}>
          {showActivity ? t("connections.hideActivity") : t("connections.activity")}
        </button>
        <button type="button" className={cn(buttonDanger, "px-3 py-1 text-xs")} disabled={revoke.isPending} onClick={() => void disconnect()}>
          {revoke.isPending ? <Loader2 aria-hidden="true" className="h-3 w-3 animate-spin" /> : null}
          {t("connections.revoke")}
        </button>
      </div>
      {showActivity ? <Activity id={c.id} /> : null}
    </li>
  );
}
