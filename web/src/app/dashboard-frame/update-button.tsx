// The sidebar's update button: shown while the updater has a downloaded
// update ready. Either form asks for confirmation, then asks the timer
// window, which owns the updater, to install; the button stays busy until the
// send fails or the status moves on. Render thread only.
import { Download, Loader2 } from "lucide-react";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";

import { Tooltip } from "../../ui/blocks/tooltip";
import { buttonPrimary } from "../../ui/design/recipes";
import { ConfirmDialog } from "../../ui/dialogs/confirm-dialog";
import { cn } from "../../lib/cn";
import { emitTo } from "../../native/bridge";
import { useUpdaterStore } from "../../stores/updater-store";

export type UpdateButtonProps = { collapsed: boolean };

export function UpdateButton({ collapsed }: UpdateButtonProps) {
  const { t } = useTranslation("common");
  const status = useUpdaterStore((s) => s.status);
  const version = useUpdaterStore((s) => s.version) ?? "";
  const [confirming, setConfirming] = useState(false);
  const [restarting, setRestarting] = useState(false);

  useEffect(() => {
    if (status !== "ready") setRestarting(false);
  }, [status]);

  if (status !== "ready") return null;

  const install = () => {
    setRestarting(true);
    emitTo("main", "update-install-request", {}).catch(() => setRestarting(false));
  };
  const busyIcon = <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" />;
  const dialog = (
    <ConfirmDialog
      open={confirming}
      onClose={() => setConfirming(false)}
      onConfirm={install}
      title={t("updateBanner.confirmTitle")}
      description={t("updateBanner.confirmDescription", { version })}
      confirmLabel={t("updateBanner.restartNow")}
      variant="success"
    />
  );

  if (collapsed) {
    const tooltip = t("updateBanner.tooltip", { version });
    return (
      <div className="flex justify-center px-2 pb-2">
        <Tooltip content={tooltip}>
          <button
            type="button"
            aria-label={restarting ? t("updateBanner.restarting") : tooltip}
            disabled={restarting}
            onClick={() => setConfirming(true)}
            className="relative inline-flex h-9 w-9 items-center justify-center rounded-md text-primary hover:bg-muted disabled:opacity-60"
          >
            {restarting ? busyIcon : <Download aria-hidden="true" className="h-4 w-4" />}
            <span aria-hidden="true" className="absolute right-1.5 top-1.5 h-2 w-2 rounded-full bg-primary" />
          </button>
        </Tooltip>
        {dialog}
      </div>
    );
  }

  return (
    <div className="px-3 pb-3">
      <section aria-label={t("updateBanner.title")} className="rounded-md border border-primary/30 bg-primary/10 p-3">
        <h2 className="text-sm font-semibold text-foreground">{t("updateBanner.title")}</h2>
        <p className="mt-0.5 text-xs text-muted-foreground">{t("updateBanner.version", { version })}</p>
        <button
          type="button"
          disabled={restarting}
          onClick={() => setConfirming(true)}
          className={cn(buttonPrimary, "mt-2 h-8 w-full px-2 text-xs")}
        >
          {restarting ? busyIcon : null}
          {restarting ? t("updateBanner.restarting") : t("updateBanner.restartNow")}
        </button>
      </section>
      {dialog}
    </div>
  );
}
