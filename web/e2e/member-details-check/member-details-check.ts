/// <reference lib="dom" />
/// <reference lib="dom.iterable" />
/// <reference types="vite/client" />
// A test page for the end-to-end checks of a member's details, permissions
// and performance: the real session store signs in against the service
// double and the routed dashboard frame is mounted as the dashboard window
// mounts it (`window.__dashboardCheck.signIn`, as on the dashboard check
// page). No page of the program opens the team members dialog yet, so
// `openTeamMembers` shows it over the frame, and `openOverrides` shows the
// permission overrides dialog as an opener that misjudges the viewer's
// rights would. Built only for the checks (never part of the program).
import "../../src/styles/index.css";
import "../../src/app/fonts";

import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { createElement, Fragment, useState } from "react";
import { createRoot } from "react-dom/client";
import { MemoryRouter } from "react-router";

// The check scripts are type-checked without JSX; the application's own
// types are checked with it, so these imports are taken as they are.
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { DashboardRouter } from "../../src/app/dashboard-frame/dashboard-routes";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { DASHBOARD_PAGES } from "../../src/app/dashboard-pages";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { PermissionOverridesDialog } from "../../src/domains/people/permission-overrides/permission-overrides-dialog";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { TeamMembersDialog } from "../../src/domains/teams/team-members-dialog/team-members-dialog";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { ToastView } from "../../src/ui/toast/toast-view";
import { translationsReady } from "../../src/i18n/i18n";
import { connectBridge } from "../../src/native/bridge";
import { exposeBridgeToBrowserCheck } from "../../src/native/browser-check-hook";
import { useAuthStore } from "../../src/stores/auth-store";

connectBridge();
exposeBridgeToBrowserCheck();

const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });

// One dialog over the frame, in the frame's cache, closed by clearing it.
function mountOver(dialog: (onClose: () => void) => unknown) {
  const host = document.body.appendChild(document.createElement("div"));
  const Over = () => {
    const [open, setOpen] = useState(true);
    return open ? (dialog(() => setOpen(false)) as ReturnType<typeof createElement>) : null;
  };
  createRoot(host).render(createElement(QueryClientProvider, { client }, createElement(MemoryRouter, null, createElement(Over))));
}

Object.assign(window, {
  __dashboardCheck: {
    async signIn(email: string, password: string) {
      await translationsReady;
      await useAuthStore.getState().login(email, password);
      createRoot(document.getElementById("root")!).render(
        createElement(QueryClientProvider, { client }, createElement(Fragment, null, createElement(DashboardRouter, { pages: DASHBOARD_PAGES }), createElement(ToastView))),
      );
      return useAuthStore.getState().employee?.access_level ?? null;
    },
  },
  __memberDetailsCheck: {
    openTeamMembers(team: { id: string; name: string; department_id: string; manager_id: string }) {
      mountOver((onClose) => createElement(TeamMembersDialog, { open: true, onClose, team }));
    },
    openOverrides(member: { id: string; name: string; custom_permissions?: Record<string, string> }) {
      mountOver((onClose) => createElement(PermissionOverridesDialog, { open: true, onClose, member }));
    },
  },
});
