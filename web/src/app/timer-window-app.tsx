// `TimerWindowApp`, the root of the timer window: the connectivity probe, the
// updater loop, the window's shape and its tracking as the session comes and
// goes, and what it draws: the login page until a session exists (and, after
// a forced two-factor enrolment, until the backup codes are confirmed), then
// the bar.
// This window's entry never reaches the dashboard's pages.
import { useEffect } from "react";

import { LoginPage } from "../features/auth/login-page";
import { useLoginFlow } from "../features/auth/login-flow";
import { useConnectivityProbe } from "../features/offline/use-connectivity-probe";
import { TimerBar } from "../features/timer-bar/timer-bar";
import { startTimerEngine, stopTimerEngine } from "../work-context/start-tracking";
import { transformToLogin, transformToTimerBar } from "../windows/timer-window";
import { useAuthStore } from "../stores/auth-store";
import { installFinalFlushAnswer } from "../timer/listeners";
import { beginUpdaterLoop } from "../updater/updater-loop";
import { WindowFrame } from "./window-frame";

const logBarFailure = (prefix: string) => (error: unknown) => console.error(`${prefix} transformToTimerBar failed:`, error);

// The bar shape for a session restored at start, the login shape whenever a
// session ends, however it ends.
function useTimerWindowShape(): void {
  useEffect(() => {
    if (!useAuthStore.getState().isAuthenticated) return;
    transformToTimerBar().catch(logBarFailure("[boot]"));
  }, []);

  useEffect(
    () =>
      useAuthStore.subscribe((state, previous) => {
        if (!previous.isAuthenticated || state.isAuthenticated) return;
        transformToLogin().catch((error: unknown) => console.error("[auth-clear] transformToLogin failed:", error));
      }),
    [],
  );
}

// Tracking starts once the bar is shown to an employee whose onboarding is
// complete, and stops, with the engine's final flush, whenever the session
// ends, however it ends.
function useTracking(): void {
  const ready = useAuthStore((s) => s.isAuthenticated && s.employee?.onboarding_completed === true);
  const holdsLoginPage = useLoginFlow((s) => s.holdsLoginPage);
  useEffect(() => {
    if (ready && !holdsLoginPage) startTimerEngine();
  }, [ready, holdsLoginPage]);

  useEffect(
    () =>
      useAuthStore.subscribe((state, previous) => {
        if (previous.isAuthenticated && !state.isAuthenticated) void stopTimerEngine();
      }),
    [],
  );
}

function TimerWindowContent() {
  const signedIn = useAuthStore((s) => s.isAuthenticated);
  const holdsLoginPage = useLoginFlow((s) => s.holdsLoginPage);
  if (signedIn && !holdsLoginPage) return <TimerBar />;
  return <LoginPage onSignedIn={() => void transformToTimerBar().catch(logBarFailure("[auth]"))} />;
}

export function TimerWindowApp() {
  useConnectivityProbe(true);
  useEffect(() => beginUpdaterLoop(), []);
  useEffect(() => installFinalFlushAnswer(), []);
  useTimerWindowShape();
  useTracking();
  return (
    <WindowFrame dashboard={false}>
      <TimerWindowContent />
    </WindowFrame>
  );
}
