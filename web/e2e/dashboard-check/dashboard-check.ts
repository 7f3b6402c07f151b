/// <reference lib="dom" />
/// <reference lib="dom.iterable" />
/// <reference types="vite/client" />
// A test page for the end-to-end checks of the dashboard frame: the real
// session store signs in against the service double, then the routed frame
// is mounted as the dashboard window mounts it. Built only for the checks
// (never part of the program); it hands `signIn` to `window.__dashboardCheck`.
import "../../src/styles/index.css";
import "../../src/app/fonts";

import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { createElement, Fragment } from "react";
import { createRoot } from "react-dom/client";

// The check scripts are type-checked without JSX; the frame's own types are
// checked with the application, so this one import is taken as it is.
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { DashboardRouter } from "../../src/app/dashboard-frame/dashboard-routes";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { DASHBOARD_PAGES } from "../../src/app/dashboard-pages";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { ToastView } from "../../src/ui/toast/toast-view";
import { translationsReady } from "../../src/i18n/i18n";
import { connectBridge } from "../../src/native/bridge";
import { exposeBridgeToBrowserCheck } from "../../src/native/browser-check-hook";
import { useRealtimeSync } from "../../src/realtime/use-realtime-sync";
import { useAuthStore } from "../../src/stores/auth-store";
import { useThemeStore } from "../../src/stores/theme-store";

connectBridge();
exposeBridgeToBrowserCheck();

// The realtime channel, for the checks that ask for it.
function Realtime() {
  useRealtimeSync(true);
  return null;
}

Object.assign(window, {
  __dashboardCheck: {
    async signIn(email: string, password: string, options: { realtime?: boolean } = {}) {
      await translationsReady;
      await useAuthStore.getState().login(email, password);
      // The page is painted in the theme its root element names (dark, unless
      // a check chose another before signing in); the theme setting the
      // pages read says the same, as the window frame makes it in the
      // program, so what a page draws by the setting matches the paint.
      useThemeStore.setState({ theme: document.documentElement.classList.contains("dark") ? "dark" : "light" });
      const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
      createRoot(document.getElementById("root")!).render(
        createElement(
          QueryClientProvider,
          { client },
          createElement(
            Fragment,
            null,
            options.realtime ? createElement(Realtime) : null,
            createElement(DashboardRouter, { pages: DASHBOARD_PAGES }),
            createElement(ToastView),
          ),
        ),
      );
      return useAuthStore.getState().employee?.access_level ?? null;
    },
  },
});
