// Opens the dashboard window, or brings it forward when it is open already.
// The shell answers the creation at once and tells the outcome later by the
// window notifications "created" and "error"; once the window exists the bar
// is asserted on top again, so that the new window does not cover it. Single
// event loop.
import i18n from "i18next";

import { invoke, listen } from "../native/bridge";
import { currentGuardGeneration, reassertTopmost } from "./topmost-guard";
import { windowCalls } from "./window-calls";
import { DASHBOARD_WINDOW } from "../native/window-label";

export const DASHBOARD_SPEC = {
  label: DASHBOARD_WINDOW,
  url: "/?window=dashboard",
  width: 1280,
  height: 800,
  minWidth: 1100,
  minHeight: 680,
  center: true,
  backgroundColor: "#F1EEE5",
  decorations: false,
  resizable: true,
} as const;

export const REASSERT_AFTER_CREATED_MS = 200;

function concerns(payload: unknown): boolean {
  return typeof payload === "object" && payload !== null && (payload as { label?: unknown }).label === DASHBOARD_WINDOW;
}

export async function openDashboardWindow(): Promise<void> {
  const open = await windowCalls.openLabels();
  if (open.includes(DASHBOARD_WINDOW)) {
    await windowCalls.setFocus({ label: DASHBOARD_WINDOW }).catch(() => undefined);
    return;
  }

  const generation = currentGuardGeneration();
  const stops: Array<() => void> = [];
  const stopListening = () => {
    for (const stop of stops.splice(0)) stop();
  };
  // Listening starts before the request, so neither outcome can be missed.
  stops.push(
    await listen<unknown>("created", (e) => {
      if (!concerns(e.payload)) return;
      stopListening();
      setTimeout(() => {
        if (currentGuardGeneration() === generation) reassertTopmost();
      }, REASSERT_AFTER_CREATED_MS);
    }),
    await listen<unknown>("error", (e) => {
      if (!concerns(e.payload)) return;
      stopListening();
      console.error("Dashboard window creation failed:", (e.payload as { error?: unknown }).error);
    }),
  );
  try {
    await invoke("plugin:webview|create_webview_window", {
      ...DASHBOARD_SPEC,
      title: i18n.t("common:corvaneDashboard"),
    });
  } catch (error) {
    stopListening();
    console.error("Dashboard window creation failed:", error);
  }
}
