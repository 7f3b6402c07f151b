/// <reference lib="dom" />
/// <reference types="vite/client" />
// The benchmark's page: the dashboard frame signed in against the service
// double as the check page mounts it, but with the application's own cache
// defaults (replies fresh for 300 s), so the figures are those of the
// program. Hands `signIn` to `window.__dashboardCheck`, as the check page does.
import "../../src/styles/index.css";
import "../../src/app/fonts";

import { QueryClientProvider } from "@tanstack/react-query";
import { createElement, Fragment } from "react";
import { createRoot } from "react-dom/client";

import { createQueryClient } from "../../src/api/query-client";
import { DashboardRouter } from "../../src/app/dashboard-frame/dashboard-routes";
import { DASHBOARD_PAGES } from "../../src/app/dashboard-pages";
import { translationsReady } from "../../src/i18n/i18n";
import { connectBridge } from "../../src/native/bridge";
import { exposeBridgeToBrowserCheck } from "../../src/native/browser-check-hook";
import { useAuthStore } from "../../src/stores/auth-store";
import { useThemeStore } from "../../src/stores/theme-store";
import { ToastView } from "../../src/ui/toast/toast-view";

connectBridge();
exposeBridgeToBrowserCheck();

Object.assign(window, {
  __dashboardCheck: {
    async signIn(email: string, password: string) {
      await translationsReady;
      await useAuthStore.getState().login(email, password);
      // The page is painted in the theme its root element names (dark, unless
      // a check chose another before signing in); the theme setting the
      // pages read says the same, as the window frame makes it in the
      // program, so what a page draws by the setting matches the paint.
      useThemeStore.setState({ theme: document.documentElement.classList.contains("dark") ? "dark" : "light" });
      createRoot(document.getElementById("root")!).render(
        createElement(
          QueryClientProvider,
          { client: createQueryClient() },
          createElement(Fragment, null, createElement(DashboardRouter, { pages: DASHBOARD_PAGES }), createElement(ToastView)),
        ),
      );
    },
  },
});
