/// <reference lib="dom" />
/// <reference lib="dom.iterable" />
/// <reference types="vite/client" />
// A test page for the end-to-end checks of dashboard pages: the dashboard
// check page's signed-in frame with the toasts beside it, since the pages'
// answers to a save are toasts. Built only for the checks (never part of the
// program); it hands `signIn` to `window.__dashboardCheck`.
import "../../src/styles/index.css";
import "../../src/app/fonts";

import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { createElement, Fragment } from "react";
import { createRoot } from "react-dom/client";

// @ts-ignore TS6142: a JSX module, bundled by Vite
import { DashboardRouter } from "../../src/app/dashboard-frame/dashboard-routes";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { DASHBOARD_PAGES } from "../../src/app/dashboard-pages";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { ToastView } from "../../src/ui/toast/toast-view";
import { translationsReady } from "../../src/i18n/i18n";
import { connectBridge } from "../../src/native/bridge";
import { useRealtimeSync } from "../../src/realtime/use-realtime-sync";
import { useAuthStore } from "../../src/stores/auth-store";

connectBridge();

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
