// The listeners through which the two windows keep each other informed, and
// the hand-over of the session from the timer window, which owns it, to the
// dashboard window, which only holds a copy. Listeners that mirror a value
// ignore an event equal to what they hold, because an event sent to all
// windows also reaches its sender: that is what keeps the windows from
// bouncing an event between them. The dashboard never signs out by itself:
// the timer window runs every sign-out. Single event loop per window.
import { setDisplayCurrency } from "../lib/money-currency";
import { useAuthStore, type EmployeeCopy } from "../stores/auth-store";
import { useLanguageStore } from "../stores/language-store";
import { isTheme, useThemeStore } from "../stores/theme-store";
import { isLanguage } from "../i18n/namespaces";
import { signOutFromTimerWindow } from "./sign-out";
import { windowCalls } from "./window-calls";
import { field, sendWindowEvent, subscribe, subscribed } from "./window-events";

function text(value: unknown): string | null {
  return typeof value === "string" && value !== "" ? value : null;
}

function employeeOf(value: unknown): EmployeeCopy | null {
  return typeof value === "object" && value !== null && typeof (value as { id?: unknown }).id === "string"
    ? (value as EmployeeCopy)
    : null;
}

// Mirrors of values both windows hold.
export function mirrorTheme(payload: unknown): void {
  const theme = field(payload, "theme");
  if (!isTheme(theme) || theme === useThemeStore.getState().theme) return;
  useThemeStore.getState().applyTheme(theme);
}

export function mirrorLanguage(payload: unknown): void {
  const language = field(payload, "language");
  if (!isLanguage(language) || language === useLanguageStore.getState().language) return;
  useLanguageStore.getState().applyLanguage(language);
}

export function adoptTokens(payload: unknown): void {
  const accessToken = text(field(payload, "accessToken"));
  const refreshToken = text(field(payload, "refreshToken"));
  const state = useAuthStore.getState();
  if (!accessToken || !refreshToken || !state.isAuthenticated) return;
  if (accessToken === state.accessToken && refreshToken === state.refreshToken) return;
  state.setTokens(accessToken, refreshToken);
}

// Timer window: the session as it is now, null values when signed out.
export function answerSessionRequest(): void {
  const { accessToken, refreshToken, tenantId, employee, isAuthenticated } = useAuthStore.getState();
  sendWindowEvent(
    "auth-sync",
    isAuthenticated
      ? { accessToken, refreshToken, tenantId, employee }
      : { accessToken: null, refreshToken: null, tenantId: null, employee: null },
  );
}

// Dashboard window: takes the session only when it comes with a token and
// an employee; the same session handed over twice is taken once.
export function adoptHandOver(payload: unknown): void {
  const accessToken = text(field(payload, "accessToken"));
  const employee = employeeOf(field(payload, "employee"));
  if (!accessToken || !employee) return;
  const state = useAuthStore.getState();
  if (state.isAuthenticated && state.accessToken === accessToken) return;
  state.hydrateAuth({
    accessToken,
    refreshToken: text(field(payload, "refreshToken")) ?? "",
    tenantId: text(field(payload, "tenantId")) ?? "",
    employee,
  });
}

export function closeDashboardOnLogout(): void {
  if (useAuthStore.getState().isAuthenticated) useAuthStore.getState().clearAuth();
  windowCalls.close().catch(() => undefined);
}

// Dashboard window: listens for the answer first, then asks for it.
export async function requestSessionFromTimer(): Promise<() => void> {
  const stop = await subscribed("auth-sync", adoptHandOver);
  sendWindowEvent("auth-request", {});
  return stop;
}

// The dashboard's way to end the session: the timer window signs out.
export function askTimerWindowToSignOut(): void {
  sendWindowEvent("logout-request", null);
}

export function installWindowEventListeners(inDashboard: boolean): () => void {
  const stops = [
    subscribe("theme-changed", mirrorTheme),
    subscribe("language-changed", mirrorLanguage),
    subscribe("currency-changed", (payload) => {
      if (typeof payload === "string") setDisplayCurrency(payload);
    }),
    subscribe("auth-tokens-updated", adoptTokens),
  ];
  if (inDashboard) {
    stops.push(subscribe("auth-logout", closeDashboardOnLogout));
    let ended = false;
    requestSessionFromTimer()
      .then((stop) => (ended ? stop() : stops.push(stop)))
      .catch(() => undefined);
    stops.push(() => {
      ended = true;
    });
  } else {
    // A dashboard whose page started before this one listened (both load
    // again after their shared web process ended, in either order) asked
    // into the void and waits: the session is also handed over unasked,
    // as soon as this window holds it.
    if (useAuthStore.getState().isAuthenticated) answerSessionRequest();
    stops.push(
      useAuthStore.subscribe((state, previous) => {
        if (state.isAuthenticated && !previous.isAuthenticated) answerSessionRequest();
      }),
      subscribe("auth-request", answerSessionRequest),
      subscribe("logout-request", () => {
        if (useAuthStore.getState().isAuthenticated) void signOutFromTimerWindow();
      }),
      subscribe("onboarding-completed", () => useAuthStore.getState().setEmployee({ onboarding_completed: true })),
    );
  }
  return () => {
    for (const stop of stops.splice(0)) stop();
  };
}
