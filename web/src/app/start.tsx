// The start of the application script, the same in both windows: the
// translations first (the timer window's own strings built in), then the bridge, the guard against the platform's
// context menu and the one server-state cache. The timer window's root is
// part of this script, since its login form is the program's first screen;
// the dashboard window's root is a chunk of its own, so the timer window
// never carries the dashboard's pages. The root is mounted in `#root` once
// the timer window has looked at the kept session, so that it opens straight
// into the login form or the bar and never shows one on the way to the other,
// and once the login form's font faces are there (fonts.ts).
import "../i18n/i18n";

import { QueryClientProvider } from "@tanstack/react-query";
import { StrictMode, type ComponentType } from "react";
import { createRoot } from "react-dom/client";

import { createQueryClient } from "../api/query-client";
import { prepareClassMerge } from "../lib/cn";
import { installBrowserWindows } from "../windows/browser-windows";
import { isDashboardWindow } from "../native/window-label";
import { i18n, translationsReady } from "../i18n/i18n";
import { DASHBOARD_FRAME_NAMESPACES, storedLanguage } from "../i18n/namespaces";
import { connectBridge } from "../native/bridge";
import { exposeBridgeToBrowserCheck } from "../native/browser-check-hook";
import { sessionRestored } from "../stores/auth-store";
import { installContextMenuGuard } from "./context-menu";
import { firstScreenFontsLoaded, linkFontStylesheet } from "./fonts";
import { loadTimerBar } from "./timer-bar-chunk";
import { TimerWindowApp } from "./timer-window-app";

// The timer window's strings are in the script already, and its bar's code
// is fetched before the first render when the kept session was restored; the
// dashboard's frame fetches its own strings beside its code.
async function windowRoot(): Promise<ComponentType> {
  if (!isDashboardWindow()) {
    if (await sessionRestored) await loadTimerBar().catch(() => undefined);
    return TimerWindowApp;
  }
  const [root] = await Promise.all([
    import("./dashboard-window-app"),
    translationsReady.then(() => i18n.loadNamespaces([...DASHBOARD_FRAME_NAMESPACES])).catch(() => undefined),
  ]);
  return root.DashboardWindowApp;
}

export async function startApplication(): Promise<void> {
  connectBridge();
  exposeBridgeToBrowserCheck();
  installBrowserWindows();
  linkFontStylesheet();
  installContextMenuGuard();
  const queryClient = createQueryClient();

  const ready = Promise.all([windowRoot(), sessionRestored, translationsReady, firstScreenFontsLoaded(storedLanguage())]);
  // What the first render would do itself, done while that is on its way.
  prepareClassMerge();
  const [WindowRoot] = await ready;

  const root = document.getElementById("root");
  if (!root) throw new Error("the page has no #root element");
  createRoot(root).render(
    <StrictMode>
      <QueryClientProvider client={queryClient}>
        <WindowRoot />
      </QueryClientProvider>
    </StrictMode>,
  );
}
