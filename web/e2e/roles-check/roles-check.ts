/// <reference lib="dom" />
/// <reference lib="dom.iterable" />
/// <reference types="vite/client" />
// A test page for the browser checks of the role dialog, the client detail
// dialog and the portal domains: the real session store signs in against the
// service double, then either the routed dashboard frame (whose header's
// search opens a client), a list of the company's roles each opening the role
// dialog (the roles page that will hold them is built elsewhere), a client's
// dialog (which reads its tier from the service), or the
// portal-domain panel alone is mounted. Built only for the checks (never part
// of the program); it hands `signIn` to `window.__rolesCheck`.
import "../../src/styles/index.css";
import "../../src/app/fonts";

import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { createElement, Fragment, useState } from "react";
import { createRoot } from "react-dom/client";

import { entityId } from "../../src/api/records/identity";
import type { Role } from "../../src/api/records/people";
import { useRoles } from "../../src/api/resources/people/roles";
import { listOf } from "../../src/api/resources/rest-resource";
import { MemoryRouter } from "react-router";
// The check scripts are type-checked without JSX; the modules' own types are
// checked with the application, so these imports are taken as they are.
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { DashboardRouter } from "../../src/app/dashboard-frame/dashboard-routes";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { DASHBOARD_PAGES } from "../../src/app/dashboard-pages";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { ToastView } from "../../src/ui/toast/toast-view";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { ClientDetailModal } from "../../src/domains/clients/detail/client-detail-modal";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { PortalDomainSettings } from "../../src/domains/clients/portal-domains/portal-domain-settings";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { RoleDialog } from "../../src/domains/people/role-dialog/role-dialog";
import { translationsReady } from "../../src/i18n/i18n";
import { connectBridge, registerBrowserCommand } from "../../src/native/bridge";
import { useAuthStore } from "../../src/stores/auth-store";

connectBridge();
registerBrowserCommand("plugin:window|set_title", () => null);
registerBrowserCommand("plugin:opener|open_url", () => null);

type View = "frame" | "roles" | "client" | "domains";

function RoleList() {
  const roles = listOf<Role>(useRoles().data);
  const [open, setOpen] = useState<Role | null>(null);
  return createElement(
    "div",
    { style: { padding: 24, display: "flex", flexDirection: "column", gap: 8, maxWidth: 360 } },
    ...roles.map((role) =>
      createElement(
        "button",
        { key: entityId(role), type: "button", className: "rounded-md border border-border px-3 py-2 text-left text-sm", onClick: () => setOpen(role) },
        `Edit ${role.name ?? ""}`,
      ),
    ),
    open ? createElement(RoleDialog, { open: true, role: open, onClose: () => setOpen(null) }) : null,
  );
}

function mount(view: View) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const content =
    view === "frame"
      ? createElement(DashboardRouter, { pages: DASHBOARD_PAGES })
      : view === "roles"
        ? createElement(RoleList)
        : view === "client"
          ? // The detail's support tab links to the support page, as it does inside the dashboard's router.
            createElement(MemoryRouter, null, createElement(ClientDetailModal, { client: { _id: "client-harbor", name: "Harbor Foods" }, onClose: () => undefined }))
          : createElement("div", { style: { padding: 24, maxWidth: 760 } }, createElement(PortalDomainSettings));
  createRoot(document.getElementById("root")!).render(
    createElement(QueryClientProvider, { client }, createElement(Fragment, null, content, createElement(ToastView))),
  );
}

Object.assign(window, {
  __rolesCheck: {
    async signIn(email: string, password: string, view: View) {
      await translationsReady;
      await useAuthStore.getState().login(email, password);
      mount(view);
    },
  },
});
