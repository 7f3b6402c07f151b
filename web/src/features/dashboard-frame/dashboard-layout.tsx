// `DashboardLayout`: the dashboard window's fixed frame while signed in: a
// title strip across the top, the sidebar on the left and the routed page on
// the right, inside an error boundary so a failing page leaves the frame
// usable. It also runs the timer bar's auto-hide checks. Render thread only.
import { X } from "lucide-react";
import { useEffect } from "react";
import { useTranslation } from "react-i18next";
import { Outlet, useLocation } from "react-router";

import { ErrorBoundary } from "../../components/frame/error-boundary";
import { useSyncCompanyCurrency } from "../../lib/display-currency-hooks";
import { invoke } from "../../native/bridge";
import { installUpdaterMirror } from "../../stores/updater-store";
import { installDashboardTimerMirror } from "../timer/listeners";
import { useWindowTitleStore } from "../window-title/window-title-store";
import { useTimerAutoHide } from "../windows/use-timer-auto-hide";
import { Sidebar } from "./sidebar";

// The drag region and close button until the full title bar takes its place.
function FrameTitleStrip() {
  const { t } = useTranslation("common");
  return (
    <header
      className="flex h-[41px] shrink-0 items-center justify-between pl-4 text-sm font-semibold"
      onMouseDown={(e) => {
        if (e.button === 0 && e.target === e.currentTarget) invoke("plugin:window|start_dragging").catch(() => undefined);
      }}
    >
      {t("corvaneDashboard")}
      <button
        type="button"
        aria-label={t("close")}
        className="inline-flex h-[41px] w-[46px] items-center justify-center text-muted-foreground hover:bg-[#c42b1c] hover:text-white"
        onClick={() => void invoke("plugin:window|close").catch(() => undefined)}
      >
        <X aria-hidden="true" className="h-4 w-4" />
      </button>
    </header>
  );
}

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

export function DashboardLayout() {
  const { pathname } = useLocation();
  useTimerAutoHide();
  useSyncCompanyCurrency();
  useEffect(() => installUpdaterMirror(), []);
  useWindowTitle(pathname);
  // The dashboard's own copy of the engine follows the monitor for display.
  useEffect(() => installDashboardTimerMirror(), []);
  return (
    <div className="flex h-full flex-col bg-background text-foreground">
      <FrameTitleStrip />
      <div className="flex min-h-0 flex-1 border-t border-border-strong">
        <Sidebar />
        <main className="min-w-0 flex-1 overflow-y-auto">
          {/* A new address gets a fresh boundary, so leaving a failed page recovers. */}
          <ErrorBoundary key={pathname}>
            <Outlet />
          </ErrorBoundary>
        </main>
      </div>
    </div>
  );
}
