/// <reference lib="dom" />
/// <reference lib="dom.iterable" />
/// <reference types="vite/client" />
// A test page for the browser checks of the task time panel: the real
// session store signs in against the service double, then the panel is
// mounted for an employee and a day or period, with the toasts beside it.
// Built only for the checks (never part of the program); it hands its
// helpers to `window.__taskTimeCheck`.
import "../../src/styles/index.css";
import "../../src/app/fonts";

import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { createElement, Suspense } from "react";
import { createRoot } from "react-dom/client";

import { employeesApi } from "../../src/api/resources/people/organisation";
import { timeEntriesApi } from "../../src/api/resources/time/time-entries";
// The check scripts are type-checked without JSX; the components' own types
// are checked with the application, so these imports are taken as they are.
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { ToastView } from "../../src/ui/toast/toast-view";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { TaskTimePanel } from "../../src/domains/time/performance/task-time/task-time-panel";
import { i18n, translationsReady } from "../../src/i18n/i18n";
import { connectBridge } from "../../src/native/bridge";
import { useAuthStore } from "../../src/stores/auth-store";
import { useToastStore } from "../../src/ui/toast/toast-store";

connectBridge();

Object.assign(window, {
  __taskTimeCheck: {
    async signIn(email: string, password: string) {
      await translationsReady;
      await i18n.loadNamespaces(["common", "performance"]);
      await useAuthStore.getState().login(email, password);
      return useAuthStore.getState().employee?.id ?? null;
    },
    seedDay(userId: string, date: string, hours: unknown) {
      return timeEntriesApi.create({ user_id: userId, date, hours });
    },
    setActivityStatus(employeeId: string, status: string) {
      return employeesApi.update(employeeId, { activity_status: status });
    },
    clearToasts() {
      useToastStore.setState({ toasts: [] });
    },
    mount(userId: string, date: string, period = "day") {
      const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
      createRoot(document.getElementById("root")!).render(
        createElement(
          QueryClientProvider,
          { client },
          createElement(Suspense, { fallback: null }, createElement(TaskTimePanel, { userId, date, period }), createElement(ToastView)),
        ),
      );
    },
  },
});
