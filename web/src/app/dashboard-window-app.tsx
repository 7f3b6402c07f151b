// `DashboardWindowApp`, the root of the dashboard window: the realtime
// listener, and its routed frame once it holds the session (the placeholder
// until the timer window hands it over), the goal celebrations, under the
// offline gate. The project detail dialog, wherever it opens, shows the
// projects area's tab views. The whole style sheet comes with this window's
// code: the first script carries only the timer window's rules.
import "../styles/index.css";

import { ProjectTabViewsContext } from "../domains/projects/detail/project-tab-views";
import { PROJECT_AREA_TAB_VIEWS } from "../features/projects/project-page/project-tab-views";
import { DashboardRouter } from "./dashboard-frame/dashboard-routes";
import { OfflineGate } from "../features/offline/offline-gate";
import { useRealtimeSync } from "../realtime/use-realtime-sync";
import { useAuthStore } from "../stores/auth-store";
import { DASHBOARD_PAGES } from "./dashboard-pages";
import { DashboardPlaceholder } from "./dashboard-placeholder";
import { GoalCelebrationHost } from "./goal-celebration-host";
import { WindowFrame } from "./window-frame";

function DashboardWindowContent() {
  const signedIn = useAuthStore((s) => s.isAuthenticated);
  return signedIn ? <DashboardRouter pages={DASHBOARD_PAGES} /> : <DashboardPlaceholder />;
}

export function DashboardWindowApp() {
  useRealtimeSync(true);
  return (
    <WindowFrame dashboard>
      <ProjectTabViewsContext.Provider value={PROJECT_AREA_TAB_VIEWS}>
        <DashboardWindowContent />
        <GoalCelebrationHost />
        <OfflineGate />
      </ProjectTabViewsContext.Provider>
    </WindowFrame>
  );
}
