// `OfflineGate`: covers the dashboard's pages, their dialogs included, while
// the service cannot be reached, leaving the title bar (its top 41 px) free so
// the window can still be moved and closed; toasts stay above it. "Try again" probes at once; a second press while a
// probe runs does nothing. The gate leaves as soon as any request reaches the
// service, and the other window follows through `connectivity-changed`.
import { formatDistanceToNowStrict } from "date-fns";
import { RefreshCw, WifiOff } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, layer } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { dateLocale } from "../../lib/date-locale";
import { useConnectivityStore } from "../../api/connectivity-store";
import { probeApi } from "./probe";

export const TITLE_BAR_HEIGHT_PX = 41;
const CLOCK_TICK_MS = 30_000;

// Redraws now and then so "Offline for" keeps counting.
function useNow(active: boolean): number {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    if (!active) return;
    setNow(Date.now());
    const interval = setInterval(() => setNow(Date.now()), CLOCK_TICK_MS);
    return () => clearInterval(interval);
  }, [active]);
  return now;
}

export type OfflineGateProps = { className?: string };

export function OfflineGate({ className }: OfflineGateProps) {
  const { t } = useTranslation("common");
  const apiReachable = useConnectivityStore((s) => s.apiReachable);
  const offlineSince = useConnectivityStore((s) => s.offlineSince);
  const [checking, setChecking] = useState(false);
  const inFlight = useRef(false);
  const now = useNow(!apiReachable);

  if (apiReachable) return null;

  const retry = async () => {
    if (inFlight.current) return;
    inFlight.current = true;
    setChecking(true);
    try {
      await probeApi();
    } finally {
      inFlight.current = false;
      setChecking(false);
    }
  };

  const duration =
    offlineSince === null
      ? null
      : formatDistanceToNowStrict(Math.min(offlineSince, now), { locale: dateLocale() });

  return (
    <div
      role="alertdialog"
      aria-modal="true"
      aria-labelledby="offline-gate-title"
      className={cn("fixed inset-x-0 bottom-0 flex items-center justify-center bg-background/95 p-6", className)}
      style={{ top: TITLE_BAR_HEIGHT_PX, zIndex: layer.floating }}
    >
      <div className="flex max-w-md flex-col items-center gap-4 text-center">
        <span className="flex h-12 w-12 items-center justify-center rounded-full bg-muted text-muted-foreground">
          <WifiOff aria-hidden="true" className="h-6 w-6" />
        </span>
        <h2 id="offline-gate-title" className="text-xl font-semibold text-foreground">
          {t("offlineGate.title")}
        </h2>
        <p className="text-sm text-muted-foreground">{t("offlineGate.message")}</p>
        {duration ? <p className="text-xs text-muted-foreground">{t("offlineGate.offlineFor", { duration })}</p> : null}
        <button type="button" className={buttonPrimary} disabled={checking} onClick={() => void retry()}>
          <RefreshCw aria-hidden="true" className={cn("h-4 w-4", checking && "animate-spin")} />
          {checking ? t("offlineGate.checking") : t("offlineGate.retry")}
        </button>
      </div>
    </div>
  );
}
