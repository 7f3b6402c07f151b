/// <reference lib="dom" />
/// <reference lib="dom.iterable" />
/// <reference types="vite/client" />
// A test page for the end-to-end checks of the performance page: the real
// session store signs in against the service double, then the routed
// dashboard frame is mounted as the dashboard window mounts it. The save
// dialog answers a path under /saved/ and written files are kept in
// `window.__savedFiles`. `openMember` shows the member performance dialog
// over the frame, as the pages about team members open it. Built only for
// the checks (never part of the program); it hands `signIn` and `openMember`
// to `window.__performanceCheck`.
import "../../src/styles/index.css";
import "../../src/app/fonts";

import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { createElement, useState } from "react";
import { createRoot } from "react-dom/client";

// The check scripts are type-checked without JSX; the frame's own types are
// checked with the application, so this one import is taken as it is.
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { DashboardRouter } from "../../src/app/dashboard-frame/dashboard-routes";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { DASHBOARD_PAGES } from "../../src/app/dashboard-pages";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { MemberPerformanceDialog } from "../../src/domains/time/performance/member-performance-dialog";
import { translationsReady } from "../../src/i18n/i18n";
import { connectBridge, registerBrowserCommand } from "../../src/native/bridge";
import { useAuthStore } from "../../src/stores/auth-store";

connectBridge();

const savedFiles: { path: string; data: number[] }[] = [];
registerBrowserCommand("plugin:dialog|save", (args) => `/saved/${String(args.defaultPath)}`);
registerBrowserCommand("plugin:fs|write_file", (args) => {
  savedFiles.push({ path: String(args.path), data: args.data as number[] });
  return null;
});

const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });

Object.assign(window, {
  __savedFiles: savedFiles,
  __performanceCheck: {
    async signIn(email: string, password: string) {
      await translationsReady;
      await useAuthStore.getState().login(email, password);
      createRoot(document.getElementById("root")!).render(
        createElement(QueryClientProvider, { client }, createElement(DashboardRouter, { pages: DASHBOARD_PAGES })),
      );
    },
    openMember(id: string, name: string) {
      const host = document.body.appendChild(document.createElement("div"));
      const Dialog = () => {
        const [open, setOpen] = useState(true);
        return createElement(MemberPerformanceDialog, { open, onClose: () => setOpen(false), member: { id, name } });
      };
      createRoot(host).render(createElement(QueryClientProvider, { client }, createElement(Dialog)));
    },
  },
});
