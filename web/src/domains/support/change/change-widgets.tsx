// The change screens' own small widgets: the live implementation timer and
// the notice shown to staff who decide on a client's behalf.
import { AlertTriangle } from "lucide-react";
import { useTranslation } from "react-i18next";

import { parseSupportInstant } from "../list-format";
import { useTickingNow } from "../use-ticking-now";
import { formatImplementationElapsed } from "./change-format";

// The next tick lands just after the wall clock's next whole second.
export function nextTimerTick(now: number): number {
  return 1000 - (now % 1000) + 20;
}

const tickAfterNextSecond = () => nextTimerTick(Date.now());

export function ImplementationTimer({ startIso }: { startIso: string | null | undefined }) {
  const { t } = useTranslation("support");
  const start = parseSupportInstant(startIso)?.getTime() ?? null;
  const now = useTickingNow(start, tickAfterNextSecond);
  if (start === null) return null;
  return (
    <div className="flex items-center gap-2" data-implementation-timer="">
      <span aria-hidden="true" className="h-2 w-2 animate-pulse rounded-full bg-[#F97316]" />
      <div className="flex flex-col leading-tight">
        <span className="text-[11px] text-muted-foreground">{t("implementationElapsedLabel")}</span>
        <span className="text-sm font-semibold tabular-nums">{formatImplementationElapsed(now - start)}</span>
      </div>
    </div>
  );
}

export function OnBehalfOfClientWarning({ clientName }: { clientName: string | null | undefined }) {
  const { t } = useTranslation("support");
  if (!clientName) return null;
  return (
    <p role="note" className="flex items-start gap-2 rounded-md border border-amber-500/40 bg-amber-500/10 px-3 py-2 text-xs text-amber-700 dark:text-amber-300">
      <AlertTriangle aria-hidden="true" className="mt-0.5 h-3.5 w-3.5 shrink-0" />
      <span>{t("onBehalfOfClientWarning", { client: clientName })}</span>
    </p>
  );
}
