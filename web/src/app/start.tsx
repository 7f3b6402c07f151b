// The start of the application script, the same in both windows: the
// translations first, then the bridge, the guard against the platform's
// context menu and the one server-state cache. Each window's own root is a
// chunk of its own, asked for at once: the timer window's never carries the
// dashboard's pages. It is mounted in `#root` once the timer window has looked
// at the kept session, so that it opens straight into the login form or the
// bar and never shows one on the way to the other.
import "../i18n/i18n";

import { QueryClientProvider } from "@tanstack/react-query";
import { StrictMode, type ComponentType } from "react";
import { createRoot } from "react-dom/client";

import { createQueryClient } from "../api/query-client";
import { installBrowserWindows } from "../features/windows/browser-windows";
import { isDashboardWindow } from "../features/windows/window-label";
import { i18n, translationsReady } from "../i18n/i18n";
import { connectBridge } from "../native/bridge";
import { exposeBridgeToBrowserCheck } from "../native/browser-check-hook";
import { sessionRestored } from "../stores/auth-store";
import { installContextMenuGuard } from "./context-menu";
import { linkFontStylesheet } from "./fonts";

function windowRoot(): Promise<ComponentType> {
  if (isDashboardWindow()) return import("./dashboard-window-app").then((m) => m.DashboardWindowApp);
  return import("./timer-window-app").then((m) => m.TimerWindowApp);
}

export async function startApplication(): Promise<void> {
  connectBridge();
  exposeBridgeToBrowserCheck();
  installBrowserWindows();
  linkFontStylesheet();
  installContextMenuGuard();
  const queryClient = createQueryClient();

  const [WindowRoot] = await Promise.all([
    windowRoot(),
    sessionRestored,
    translationsReady.then(() => (isDashboardWindow() ? undefined : i18n.loadNamespaces("auth"))).catch(() => undefined),
  ]);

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
