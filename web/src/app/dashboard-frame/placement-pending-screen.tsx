// `PlacementPendingScreen`: what a new member sees in the dashboard window
// until the workspace owner has put them into a team and given them a role.
// It stands in for the whole frame under the title bar; the signed-in
// employee's copy moving on (the realtime listener refreshes it) brings the
// frame back. Render thread only.
import { Hourglass } from "lucide-react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../components/blocks/empty-state";
import { useAuthStore } from "../../stores/auth-store";

export function PlacementPendingScreen() {
  const { t } = useTranslation("common");
  const name = useAuthStore((s) => s.employee?.name?.trim().split(/\s+/)[0]);
  return (
    <main className="flex min-h-0 flex-1 items-center justify-center overflow-y-auto">
      <section aria-labelledby="placement-title" className="flex flex-col items-center">
        <h1 id="placement-title" className="text-xl font-semibold text-foreground">
          {t("placementGreeting", { name: name || t("placementGreetingFallback") })}
        </h1>
        <EmptyState icon={Hourglass} title={t("placementAwaiting")} description={t("placementDescription")} />
      </section>
    </main>
  );
}
