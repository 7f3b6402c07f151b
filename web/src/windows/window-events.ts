// The events the two windows send each other, with their payloads and where
// each one goes: to all windows (the sender's own listeners included), or to
// the one window that answers it. Sending never fails its caller: a lost event
// is ignored, as the receiving window copes without it. `subscribe` returns a
// stop function that works at once, even before the shell confirmed the
// subscription. Single event loop per window.
import type { EmployeeCopy } from "../stores/auth-store";
import { emit, emitTo, listen } from "../native/bridge";
import { listenUntilStopped } from "../native/listen-until-stopped";
import { DASHBOARD_WINDOW, TIMER_WINDOW } from "../native/window-label";

type Empty = Record<string, never>;

export type WindowEventPayloads = {
  "auth-request": Empty;
  "auth-sync": {
    accessToken: string | null;
    refreshToken: string | null;
    tenantId: string | null;
    employee: EmployeeCopy | null;
  };
  "auth-tokens-updated": { accessToken: string; refreshToken: string };
  "auth-logout": Empty;
  "logout-request": null;
  "theme-changed": { theme: string };
  "language-changed": { language: string };
  "tracking-mode-changed": { mode: "auto" | "rules" | "manual" };
  "attribution-enabled-changed": { enabled: boolean };
  "currency-changed": string;
  "timezone-changed": null;
  "time-entry-edited": { date: string; hours: unknown; userId: string; entryId?: string };
  "shifts-changed": null;
  "goal-completed": { title: string; rewardPoints: number; difficulty?: string; trackingType: string };
  "onboarding-completed": Empty;
  "timer-update": { activityState: string; elapsedSeconds: number; isRunning: boolean; countOrigin?: number };
  "timer-collapsed": { collapsed: boolean };
  "timer-position-changed": Empty;
  "timer-auto-hide": { hide: boolean };
  "timer-flushed": Empty;
  "connectivity-changed": { apiReachable: boolean };
  "update-status": { status: string; version?: string | null; notes?: string | null; progress?: number | null };
  "update-status-request": Empty;
  "update-check-request": Empty;
  "update-install-request": Empty;
};

export type WindowEventName = keyof WindowEventPayloads;

// Where each event goes; `auth-logout` goes to all from `clearAuth` and to the
// dashboard alone from the bar's sign-out, so it is sent by target explicitly.
export const WINDOW_EVENT_ROUTES: Record<WindowEventName, "all" | typeof TIMER_WINDOW | typeof DASHBOARD_WINDOW> = {
  "auth-request": TIMER_WINDOW,
  "auth-sync": DASHBOARD_WINDOW,
  "auth-tokens-updated": "all",
  "auth-logout": "all",
  "logout-request": "all",
  "theme-changed": "all",
  "language-changed": "all",
  "tracking-mode-changed": "all",
  "attribution-enabled-changed": "all",
  "currency-changed": "all",
  "timezone-changed": "all",
  "time-entry-edited": "all",
  "shifts-changed": "all",
  "goal-completed": "all",
  "onboarding-completed": TIMER_WINDOW,
  "timer-update": "all",
  "timer-collapsed": "all",
  "timer-position-changed": "all",
  "timer-auto-hide": "all",
  "timer-flushed": "all",
  "connectivity-changed": "all",
  "update-status": "all",
  "update-status-request": TIMER_WINDOW,
  "update-check-request": TIMER_WINDOW,
  "update-install-request": TIMER_WINDOW,
};

export function sendWindowEvent<K extends WindowEventName>(
  name: K,
  payload: WindowEventPayloads[K],
  to: "all" | typeof TIMER_WINDOW | typeof DASHBOARD_WINDOW = WINDOW_EVENT_ROUTES[name],
): void {
  const sent = to === "all" ? emit(name, payload) : emitTo(to, name, payload);
  sent.catch(() => undefined);
}

// The handler gets the payload as it came: listeners narrow what they use.
export function subscribe(name: WindowEventName, handler: (payload: unknown) => void): () => void {
  return listenUntilStopped<unknown>(name, (e) => handler(e.payload));
}

// Waits until the subscription is in place, for the cases where an answer
// must not be missed (listen first, then ask).
export async function subscribed(name: WindowEventName, handler: (payload: unknown) => void): Promise<() => void> {
  try {
    return await listen<unknown>(name, (e) => handler(e.payload));
  } catch {
    return () => undefined;
  }
}

export function field(payload: unknown, key: string): unknown {
  return typeof payload === "object" && payload !== null ? (payload as Record<string, unknown>)[key] : undefined;
}
