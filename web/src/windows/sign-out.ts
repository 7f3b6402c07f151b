// The timer window's sign-out as the user starts it (the bar's button, or the
// dashboard asking with `logout-request`): tracking stops with the engine's
// final flush while the session can still carry it, the activity monitor stops, the
// dashboard is told to close, and the window turns into the login form while
// hidden, so the user never sees the bar half-reshaped. The flag is set before
// the first await, so nothing that watches it (width fitting, re-showing,
// focus re-pinning) can bring the bar back meanwhile. Timer window only.
import { invoke } from "../native/bridge";
import { useAuthStore } from "../stores/auth-store";
import { stopTracking } from "../work-context/tracking";
import { transformToLogin } from "./timer-window";
import { windowCalls } from "./window-calls";
import { sendWindowEvent } from "./window-events";
import { DASHBOARD_WINDOW } from "../native/window-label";

let signingOut = false;

export function isSigningOut(): boolean {
  return signingOut;
}

export async function signOutFromTimerWindow(): Promise<void> {
  if (signingOut) return;
  signingOut = true;
  try {
    await stopTracking().catch((error: unknown) => console.error("[Timer] final flush failed:", error));
    invoke("stop_activity_monitor").catch(() => undefined);
    sendWindowEvent("auth-logout", {}, DASHBOARD_WINDOW);
    await windowCalls.hide().catch(() => undefined);
    await transformToLogin().catch((error: unknown) => console.error("[auth-clear] transformToLogin failed:", error));
    useAuthStore.getState().logout();
    await windowCalls.show().catch(() => undefined);
  } finally {
    signingOut = false;
  }
}
