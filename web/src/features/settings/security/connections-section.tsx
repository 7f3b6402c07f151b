// `ConnectionsSection`: the AI assistants connected to the user's account.
// Administrators switch them on or off for the whole workspace; while they
// are allowed, the user is shown the address an assistant connects to.
import { Check, Copy, Loader2 } from "lucide-react";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

import { buttonSecondary, card } from "../../../ui/design/recipes";
import { ToggleSwitch } from "../../../ui/widgets/toggle-switch";
import { cn } from "../../../lib/cn";
import { confirmOnPlatform } from "../../../native/platform-confirm";
import { toast } from "../../../ui/toast/toast-store";
import { useConnections, useConnectionsPolicy, useSetConnectionsPolicy } from "./api/connections";
import { ConnectionItem } from "./connection-item";
import { connectorAddress, failureText } from "./security-rules";

const COPIED_TICK_MS = 2000;

function ConnectBox() {
  const { t } = useTranslation("security");
  const [copied, setCopied] = useState(false);
  const address = connectorAddress();
  useEffect(() => {
    if (!copied) return;
    const timer = setTimeout(() => setCopied(false), COPIED_TICK_MS);
    return () => clearTimeout(timer);
  }, [copied]);

  const copy = async () => {
    try {
      await navigator.clipboard.writeText(address);
      toast.success(t("connections.copied"));
      setCopied(true);
    } catch {
      // Without a clipboard the address can still be selected by hand.
    }
  };

  return (
    <div className="flex flex-col gap-2">
      <h4 className="text-sm font-semibold text-foreground">{t("connections.connectTitle")}</h4>
      <p className="text-sm text-muted-foreground">{t("connections.connectHelp")}</p>
      <div className="flex items-center gap-2">
        <code className="selectable min-w-0 flex-1 truncate rounded-md border border-border bg-muted px-3 py-2 font-mono text-xs text-foreground">
          {address}
        </code>
        <button type="button" className={buttonSecondary} onClick={() => void copy()}>
          {copied ? <Check aria-hidden="true" className="h-4 w-4 text-primary" /> : <Copy aria-hidden="true" className="h-4 w-4" />}
          {t("connections.copy")}
        </button>
      </div>
      <p className="text-xs text-muted-foreground">{t("connections.never")}</p>
      <p className="text-xs text-muted-foreground">{t("connections.supportHint")}</p>
    </div>
  );
}

function ConnectionList() {
  const { t } = useTranslation("security");
  const list = useConnections();
  if (list.isPending) return <Loader2 role="status" aria-label={t("connections.loading")} className="h-5 w-5 animate-spin text-muted-foreground" />;
  if (list.isError) return <p className="text-sm text-destructive">{t("connections.loadFailed")}</p>;
  if (list.data.length === 0) return <p className="text-sm text-muted-foreground">{t("connections.empty")}</p>;
  return (
    <ul className="rounded-md border border-border">
      {list.data.map((c) => (
        <ConnectionItem key={c.id} c={c} />
      ))}
    </ul>
  );
}

export function ConnectionsSection() {
  const { t } = useTranslation("security");
  const policy = useConnectionsPolicy();
  const setPolicy = useSetConnectionsPolicy();
  const allowed = policy.data?.assistant_connections_enabled ?? true;
  const canManage = policy.data?.can_manage ?? false;

  const toggle = async () => {
    const next = !allowed;
    if (!next && !(await confirmOnPlatform(t("connections.policyOffConfirm")))) return;
    setPolicy.mutate(next, {
      onSuccess: () => toast.success(next ? t("connections.policyOn") : t("connections.policyOff")),
      onError: (error) => toast.error(failureText(error, t("connections.policyFailed"))),
    });
  };

  return (
    <section aria-labelledby="connections-title" className={cn(card, "flex flex-col gap-4 p-5")}>
      <h3 id="connections-title" className="text-base font-semibold text-foreground">
        {t("connections.title")}
      </h3>
      {canManage ? (
        <div className="flex items-start justify-between gap-4">
          <div>
            <p className="text-sm font-medium text-foreground">{t("connections.policyLabel")}</p>
            <p className="text-xs text-muted-foreground">{t("connections.policyHelp")}</p>
          </div>
          <ToggleSwitch checked={allowed} label={t("connections.policyLabel")} disabled={setPolicy.isPending} onToggle={() => void toggle()} />
        </div>
      ) : null}
      {allowed ? <ConnectBox /> : null}
      {!allowed && !canManage ? <p className="text-sm text-muted-foreground">{t("connections.policyOffNotice")}</p> : null}
      <div className="flex flex-col gap-2">
        <p className="text-sm text-muted-foreground">{t("connections.subtitle")}</p>
        <ConnectionList />
      </div>
    </section>
  );
}
