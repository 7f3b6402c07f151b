// The proactive token refresh of the timer window: 720 s after sign-in (0.8 of
// a 15-minute token life), again after each success, 60 s after a refresh that
// could not reach the service; a refusal ends the session. In the dashboard
// window scheduling does nothing. It goes through the same single-flight
// refresh as the 401 road, so two refreshes never overlap.
import { inDashboardWindow } from "../native/window-role";
import { refreshOnce } from "./client";
import { session } from "./session-link";

export const DEFAULT_REFRESH_DELAY_MS = 720_000;
export const RETRY_REFRESH_DELAY_MS = 60_000;

let timer: ReturnType<typeof setTimeout> | null = null;

export function cancelTokenRefresh(): void {
  if (timer !== null) clearTimeout(timer);
  timer = null;
}

export function scheduleTokenRefresh(delayMs: number = DEFAULT_REFRESH_DELAY_MS): void {
  if (inDashboardWindow()) return;
  cancelTokenRefresh();
  timer = setTimeout(() => {
    timer = null;
    void refreshNow();
  }, delayMs);
}

async function refreshNow(): Promise<void> {
  const { isAuthenticated, refreshToken } = session().snapshot();
  if (!isAuthenticated || !refreshToken) return;
  const outcome = await refreshOnce();
  if (outcome === "ok") scheduleTokenRefresh(DEFAULT_REFRESH_DELAY_MS);
  else if (outcome === "unreachable") scheduleTokenRefresh(RETRY_REFRESH_DELAY_MS);
  else session().clearAuth();
}
