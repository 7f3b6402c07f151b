// `DashboardLayout`: the dashboard window's fixed frame while signed in: the
// title bar across the top and, under it, either the placement screen for a
// member not yet placed, the onboarding wizard while it is due, or the sidebar on the left with the header row above
// the routed page on the right. The page sits inside an error boundary so a
// failing page leaves the frame usable, and inside a suspense boundary so a
// page still loading shows the loading state there. The frame also runs the timer bar's
// auto-hide checks, adopts the company currency, mirrors the updater status
// and the monitor's results, and feeds the window title and app context.
// Render thread only.
import { Suspense, useEffect } from "react";
import { Outlet, useLocation } from "react-router";

import { LoadingState } from "../../ui/blocks/loading-state";
import { ErrorBoundary } from "../../ui/frame/error-boundary";
import { PageGuidanceProvider } from "../../guidance/page-guidance-provider";
import { TourHost } from "../../guidance/tour-host";
import { useSyncCompanyCurrency } from "../../domains/company/display-currency-hooks";
import { invoke } from "../../native/bridge";
import { useAuthStore } from "../../stores/auth-store";
import { installUpdaterMirror } from "../../stores/updater-store";
import { ConsentPrompts } from "../../features/consent/consent-prompts";
import { DashboardHeader } from "../dashboard-header/dashboard-header";
import { installDashboardTimerMirror } from "../../timer/listeners";
import { DashboardTitleBar } from "../title-bar/dashboard-title-bar";
import { useShouldShowWizard } from "../../guidance/use-onboarding";
import { useWindowTitleStore } from "../../stores/window-title/window-title-store";
import { useTimerAutoHide } from "../../windows/use-timer-auto-hide";
import { ScreenSettled } from "../screen-settled";
import { PageChunk } from "./page-chunk";
import { PlacementPendingScreen } from "./placement-pending-screen";
import { Sidebar } from "./sidebar";

// The page in front decides the window's title and the app context; leaving
// the frame (sign-out, closing) tells the native side that no page is shown.
function useWindowTitle(pathname: string): void {
  const windowTitle = useWindowTitleStore((s) => s.windowTitle);
  useEffect(() => () => useWindowTitleStore.getState().clear(), []);
  useEffect(() => useWindowTitleStore.getState().setRouteSurface(pathname), [pathname]);
  useEffect(() => {
    invoke("plugin:window|set_title", { value: windowTitle }).catch(() => undefined);
  }, [windowTitle]);
}

// The wizard is its own chunk: most sessions never show it.
const loadWizard = () => import("../../features/onboarding/onboarding-wizard").then((m) => m.OnboardingWizard);
const WIZARD_NAMESPACES = ["onboarding", "security", "roles"] as const;

function WizardFrame() {
  return (
    <Suspense fallback={<LoadingState className="flex-1" />}>
      <PageChunk load={loadWizard} namespaces={WIZARD_NAMESPACES} />
    </Suspense>
  );
}

function NormalFrame({ pathname }: { pathname: string }) {
  return (
    <PageGuidanceProvider>
      <Sidebar />
      <div className="flex min-w-0 flex-1 flex-col">
        <DashboardHeader />
        <main className="min-h-0 flex-1 overflow-y-auto">
          {/* A new address gets a fresh boundary, so leaving a failed page recovers. */}
          {/* A page still arriving (its chunk or its translations) shows the loading state here, inside the frame. */}
          <ErrorBoundary key={pathname}>
            <Suspense fallback={<LoadingState />}>
              <Outlet />
              <ScreenSettled once />
            </Suspense>
          </ErrorBoundary>
        </main>
      </div>
      <ConsentPrompts />
      <TourHost />
    </PageGuidanceProvider>
  );
}

export function DashboardLayout() {
  const { pathname } = useLocation();
  const placementPending = useAuthStore((s) => s.employee?.placement_pending === true);
  const wizardDue = useShouldShowWizard();
  useTimerAutoHide();
  useSyncCompanyCurrency();
  useEffect(() => installUpdaterMirror(), []);
  useWindowTitle(pathname);
  // The dashboard's own copy of the engine follows the monitor for display.
  useEffect(() => installDashboardTimerMirror(), []);

  return (
    <div className="flex h-full flex-col bg-background text-foreground">
      <DashboardTitleBar />
      <div className="flex min-h-0 flex-1 border-t border-border-strong">
        {placementPending ? <PlacementPendingScreen /> : wizardDue ? <WizardFrame /> : <NormalFrame pathname={pathname} />}
      </div>
    </div>
  );
}
