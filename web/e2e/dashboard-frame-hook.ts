/// <reference lib="dom" />
/// <reference lib="dom.iterable" />
/// <reference types="vite/client" />
// What the check pages of the dashboard frame share: the real session store
// signs in against the service double, then the routed frame is mounted as
// the dashboard window mounts it, with the toasts beside it (the pages'
// answers to a save are toasts). Built only for the checks (never part of
// the program); `exposeDashboardCheck` hands `signIn` to
// `window.__dashboardCheck`.
import "../src/styles/index.css";
import "../src/app/fonts";

import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { createElement, Fragment } from "react";
import { createRoot } from "react-dom/client";

// The check scripts are type-checked without JSX; the frame's own types are
// checked with the application, so this one import is taken as it is.
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { DashboardRouter } from "../src/app/dashboard-frame/dashboard-routes";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { DASHBOARD_PAGES } from "../src/app/dashboard-pages";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { ToastView } from "../src/ui/toast/toast-view";
import { translationsReady } from "../src/i18n/i18n";
import { useRealtimeSync } from "../src/realtime/use-realtime-sync";
import { useAuthStore } from "../src/stores/auth-store";

// The realtime channel, for the checks that ask for it.
function Realtime() {
  useRealtimeSync(true);
  return null;
}

// `afterSignIn` runs once the session is signed in, before the frame is
// mounted.
export function exposeDashboardCheck({ afterSignIn }: { afterSignIn?: () => void } = {}): void {
  Object.assign(window, {
    __dashboardCheck: {
      async signIn(email: string, password: string, options: { realtime?: boolean } = {}) {
        await translationsReady;
        await useAuthStore.getState().login(email, password);
        afterSignIn?.();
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
}
