// `App`, the root of both windows. It wires the frame together, in this
// order: the realtime listener (dashboard window), the connectivity probe
// (timer window) and the connectivity listener (both), the theme class on the document root, the end of the splash, the
// web view's crash recovery and credential autofill, the timer window's shape
// and its tracking as the session comes and goes, and the window-event listeners. Then it
// chooses what the window draws: the timer window shows the login page until
// a session exists (and, after a forced two-factor enrolment, until the
// backup codes are confirmed), then the bar; the dashboard window shows its
// routed frame once it holds the session, under the offline gate. Every subscription ends with the page.
import { Suspense, useEffect } from "react";

import { ToastView } from "../components/frame/toast-view";
import { LoginPage } from "../features/auth/login-page";
import { TimerBar } from "../features/timer-bar/timer-bar";
import { DashboardRouter } from "../features/dashboard-frame/dashboard-routes";
import { useLoginFlow } from "../features/auth/login-flow";
import { OfflineGate } from "../features/offline/offline-gate";
import { useConnectivityProbe } from "../features/offline/use-connectivity-probe";
import { startTimerEngine, stopTimerEngine } from "../work-context/start-tracking";
import { transformToLogin, transformToTimerBar } from "../features/windows/timer-window";
import { installWindowEventListeners } from "../features/windows/window-event-listeners";
import { isDashboardWindow, ownWindowLabel } from "../features/windows/window-label";
import { invoke } from "../native/bridge";
import { useRealtimeSync } from "../realtime/use-realtime-sync";
import { useAuthStore } from "../stores/auth-store";
import { listenConnectivity } from "../stores/connectivity-store";
import { themeClass, useThemeStore } from "../stores/theme-store";
import { DASHBOARD_PAGES } from "./dashboard-pages";
import { DashboardPlaceholder } from "./dashboard-placeholder";
import { dismissSplash } from "./splash";

function useThemeClass(): void {
  const theme = useThemeStore((s) => s.theme);
  useEffect(() => {
    const wanted = themeClass(theme);
    const root = document.documentElement;
    root.classList.remove(wanted === "dark" ? "light" : "dark");
    root.classList.add(wanted);
  }, [theme]);
}

function useWebViewServices(): void {
  useEffect(() => {
    const label = ownWindowLabel();
    (async () => {
      await invoke("arm_webview_crash_recovery", { label }).catch(() => undefined);
      await invoke("enable_webview_credential_autofill", { label }).catch(() => undefined);
    })();
  }, []);
}

const logBarFailure = (prefix: string) => (error: unknown) => console.error(`${prefix} transformToTimerBar failed:`, error);

// Timer window: the bar shape for a session restored at start, the login
// shape whenever a session ends, however it ends.
function useTimerWindowShape(enabled: boolean): void {
  useEffect(() => {
    if (!enabled || !useAuthStore.getState().isAuthenticated) return;
    transformToTimerBar().catch(logBarFailure("[boot]"));
  }, [enabled]);

  useEffect(() => {
    if (!enabled) return;
    return useAuthStore.subscribe((state, previous) => {
      if (!previous.isAuthenticated || state.isAuthenticated) return;
      transformToLogin().catch((error: unknown) => console.error("[auth-clear] transformToLogin failed:", error));
    });
  }, [enabled]);
}

// Timer window: tracking starts once the bar is shown to an employee whose
// onboarding is complete, and stops, with the engine's final flush, whenever
// the session ends, however it ends.
function useTracking(enabled: boolean): void {
  const ready = useAuthStore((s) => enabled && s.isAuthenticated && s.employee?.onboarding_completed === true);
  const holdsLoginPage = useLoginFlow((s) => s.holdsLoginPage);
  useEffect(() => {
    if (ready && !holdsLoginPage) startTimerEngine();
  }, [ready, holdsLoginPage]);

  useEffect(() => {
    if (!enabled) return;
    return useAuthStore.subscribe((state, previous) => {
      if (previous.isAuthenticated && !state.isAuthenticated) void stopTimerEngine();
    });
  }, [enabled]);
}

function DashboardWindowContent() {
  const signedIn = useAuthStore((s) => s.isAuthenticated);
  return signedIn ? <DashboardRouter pages={DASHBOARD_PAGES} /> : <DashboardPlaceholder />;
}

function TimerWindowContent() {
  const signedIn = useAuthStore((s) => s.isAuthenticated);
  const holdsLoginPage = useLoginFlow((s) => s.holdsLoginPage);
  if (signedIn && !holdsLoginPage) return <TimerBar />;
  return <LoginPage onSignedIn={() => void transformToTimerBar().catch(logBarFailure("[auth]"))} />;
}

export function App() {
  const dashboard = isDashboardWindow();

  useRealtimeSync(dashboard);
  useConnectivityProbe(!dashboard);
  useEffect(() => listenConnectivity(), []);
  useThemeClass();
  useEffect(() => dismissSplash(), []);
  useWebViewServices();
  useTimerWindowShape(!dashboard);
  useTracking(!dashboard);
  useEffect(() => installWindowEventListeners(dashboard), [dashboard]);

  return (
    <>
      <Suspense fallback={null}>
        {dashboard ? (
          <>
            <DashboardWindowContent />
            <OfflineGate />
          </>
        ) : (
          <TimerWindowContent />
        )}
      </Suspense>
      <ToastView />
    </>
  );
}
