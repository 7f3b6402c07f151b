// `PlacementPendingScreen`: what a new member sees in the dashboard window
// until the workspace owner has put them into a team and given them a role.
// It stands in for the whole frame under the title bar and reads the
// employee again every 30 s and on "Check now"; once the copy is no longer
// pending, every cached query is marked stale (what the member may see has
// changed) and the frame moves on. Render thread only.
import { useQueryClient, type QueryClient } from "@tanstack/react-query";
import { CheckCircle2, Hourglass } from "lucide-react";
import { useCallback, useEffect, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, card } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { useAuthStore } from "../../stores/auth-store";

export const PLACEMENT_POLL_MS = 30_000;

// One read of the employee; failures leave the copy as it was.
export async function checkPlacement(queryClient: QueryClient): Promise<void> {
  await useAuthStore.getState().refreshEmployee();
  if (useAuthStore.getState().employee?.placement_pending !== true) void queryClient.invalidateQueries();
}

export function usePlacementPoll(): () => void {
  const queryClient = useQueryClient();
  const check = useCallback(() => void checkPlacement(queryClient), [queryClient]);
  useEffect(() => {
    const timer = setInterval(check, PLACEMENT_POLL_MS);
    return () => clearInterval(timer);
  }, [check]);
  return check;
}

function Step({ done, title, hint, icon }: { done: boolean; title: string; hint: string; icon: ReactNode }) {
  return (
    <li className="flex items-start gap-3" data-done={done}>
      <span className={cn("mt-0.5", done ? "text-primary" : "text-amber-500")}>{icon}</span>
      <span>
        <span className="block text-sm font-medium text-foreground">{title}</span>
        <span className="block text-xs text-muted-foreground">{hint}</span>
      </span>
    </li>
  );
}

export function PlacementPendingScreen() {
  const { t } = useTranslation("common");
  const name = useAuthStore((s) => s.employee?.name?.trim().split(/\s+/)[0]);
  const email = useAuthStore((s) => s.employee?.email);
  const checkNow = usePlacementPoll();
  return (
    <main className="flex min-h-0 flex-1 items-center justify-center overflow-y-auto p-6">
      <section aria-labelledby="placement-title" className={cn(card, "flex w-full max-w-lg flex-col gap-4 p-6")}>
        <div>
          <h1 id="placement-title" className="text-xl font-semibold text-foreground">
            {t("placementGreeting", { name: name || t("placementGreetingFallback") })}
          </h1>
          <p className="mt-1 text-sm text-muted-foreground">{t("placementDescription")}</p>
        </div>
        <ul className="flex flex-col gap-3">
          <Step done title={t("placementAccountCreated")} hint={t("placementAccountCreatedHint")} icon={<CheckCircle2 aria-hidden="true" className="h-5 w-5" />} />
          <Step done={false} title={t("placementAwaiting")} hint={t("placementAwaitingHint")} icon={<Hourglass aria-hidden="true" className="h-5 w-5" />} />
        </ul>
        <p className="text-sm text-muted-foreground">{t("placementPolling")}</p>
        <div className="flex items-center justify-between gap-3 border-t border-border pt-4">
          <p className="text-xs text-muted-foreground">
            {t("placementOwnerEmail")} <span className="text-foreground">{email || "—"}</span>
          </p>
          <button type="button" className={buttonPrimary} onClick={checkNow}>
            {t("placementCheckNow")}
          </button>
        </div>
      </section>
    </main>
  );
}
