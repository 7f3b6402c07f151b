/// <reference lib="dom" />
/// <reference lib="dom.iterable" />
/// <reference types="vite/client" />
// A test page for the browser checks of the legal page, the consent prompts,
// the goal celebration and the security cards: the real session store signs
// in against the service double, then either the routed dashboard frame with
// the window's goal celebrations, or the two security cards alone (the
// settings page that will hold them is built elsewhere), are mounted. The
// platform's dialogs and file writes are answered here and recorded. Built
// only for the checks (never part of the program); it hands its controls to
// `window.__legalCheck`.
import "../../src/styles/index.css";
import "../../src/app/fonts";

import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { createElement, Fragment } from "react";
import { createRoot } from "react-dom/client";

// The check scripts are type-checked without JSX; the modules' own types are
// checked with the application, so these imports are taken as they are.
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { DashboardRouter } from "../../src/app/dashboard-frame/dashboard-routes";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { DASHBOARD_PAGES } from "../../src/app/dashboard-pages";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { GoalCelebrationHost } from "../../src/app/goal-celebration-host";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { ToastView } from "../../src/ui/toast/toast-view";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { ConnectionsSection } from "../../src/features/settings/security/connections-section";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { TwoFactorCard } from "../../src/features/settings/security/two-factor-card";
import { translationsReady } from "../../src/i18n/i18n";
import { connectBridge, emit, registerBrowserCommand } from "../../src/native/bridge";
import { useAuthStore } from "../../src/stores/auth-store";

connectBridge();

const platform: { questions: unknown[]; saved: unknown[]; opened: unknown[] } = { questions: [], saved: [], opened: [] };
registerBrowserCommand("plugin:dialog|confirm", (args) => {
  platform.questions.push(args.message);
  return true;
});
registerBrowserCommand("plugin:dialog|save", (args) => `/home/check/${String(args.defaultPath)}`);
registerBrowserCommand("plugin:fs|write_text_file", (args) => {
  platform.saved.push({ path: args.path, data: args.data });
  return null;
});
registerBrowserCommand("plugin:opener|open_url", (args) => {
  platform.opened.push(args.url);
  return null;
});
registerBrowserCommand("plugin:window|set_title", () => null);

function mount(content: unknown) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  createRoot(document.getElementById("root")!).render(
    createElement(QueryClientProvider, { client }, createElement(Fragment, null, content as never, createElement(ToastView))),
  );
}

Object.assign(window, {
  __legalCheck: {
    platform,
    emit,
    async signIn(email: string, password: string, view: "frame" | "security") {
      await translationsReady;
      await useAuthStore.getState().login(email, password);
      if (view === "frame") {
        mount(createElement(Fragment, null, createElement(DashboardRouter, { pages: DASHBOARD_PAGES }), createElement(GoalCelebrationHost)));
      } else {
        mount(
          createElement(
            "div",
            { style: { display: "flex", flexDirection: "column", gap: 16, padding: 24, maxWidth: 720, overflowY: "auto", height: "100%", boxSizing: "border-box" } },
            createElement(TwoFactorCard),
            createElement(ConnectionsSection),
          ),
        );
      }
    },
  },
});
