// `TimerWindowApp`, the root of the timer window: the connectivity probe, the
// updater loop, the window's shape and its tracking as the session comes and
// goes, and what it draws: the login page until a session exists (and, after
// a forced two-factor enrolment, until the backup codes are confirmed), then
// the bar.
// This window's entry never reaches the dashboard's pages; the bar and the
// tracking engine are chunks of their own, fetched once a session exists.
import { useEffect, useState } from "react";

import { LoginPage } from "../features/auth/login-page";
import { useLoginFlow } from "../features/auth/login-flow";
import { useConnectivityProbe } from "../features/offline/use-connectivity-probe";
import { installFinalFlushAnswer, startTracking, stopTracking } from "../work-context/tracking";
import { transformToLogin, transformToTimerBar } from "../windows/timer-window";
import { useAuthStore } from "../stores/auth-store";
import { ScreenSettled } from "./screen-settled";
import { loadedTimerBar, loadTimerBar, TimerBarChunk } from "./timer-bar-chunk";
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
    if (ready && !holdsLoginPage) startTracking();
  }, [ready, holdsLoginPage]);

  useEffect(
    () =>
      useAuthStore.subscribe((state, previous) => {
        if (previous.isAuthenticated && !state.isAuthenticated) void stopTracking();
      }),
    [],
  );
}

// The bar's code is asked for as soon as the service has accepted the
// credentials, so that it is there by the time the employee's record is.
function usePrefetchedBar(): void {
  useEffect(
    () =>
      useAuthStore.subscribe((state, previous) => {
        if (state.accessToken && !previous.accessToken) loadTimerBar().catch(() => undefined);
      }),
    [],
  );
}

// The bar as it was when it mounted: drawn at once when its code is there
// already (a session restored at start), else once it has arrived.
function BarSlot() {
  const [Bar] = useState(() => loadedTimerBar() ?? TimerBarChunk);
  return <Bar />;
}

function TimerWindowContent() {
  const signedIn = useAuthStore((s) => s.isAuthenticated);
  const holdsLoginPage = useLoginFlow((s) => s.holdsLoginPage);
  usePrefetchedBar();
  if (signedIn && !holdsLoginPage) {
    return (
      <>
        <BarSlot />
        <ScreenSettled key="bar" />
      </>
    );
  }
  return (
    <>
      <LoginPage onSignedIn={() => void transformToTimerBar().catch(logBarFailure("[auth]"))} />
      <ScreenSettled key="login" />
    </>
  );
}

// The updater's first check is 15 s away, so its code (and the parsing of
// the shell's answers) is fetched once the window has drawn, not before.
function useUpdaterLoop(): void {
  useEffect(() => {
    let stop: (() => void) | null = null;
    let gone = false;
    import("../updater/updater-loop")
      .then(({ beginUpdaterLoop }) => {
        if (!gone) stop = beginUpdaterLoop();
      })
      .catch((error: unknown) => console.error("[updater] the updater did not load:", error));
    return () => {
      gone = true;
      stop?.();
    };
  }, []);
}

export function TimerWindowApp() {
  useConnectivityProbe(true);
  useUpdaterLoop();
  useEffect(() => installFinalFlushAnswer(), []);
  useTimerWindowShape();
  useTracking();
  return (
    <WindowFrame dashboard={false}>
      <TimerWindowContent />
    </WindowFrame>
  );
}
