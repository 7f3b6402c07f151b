/// <reference lib="dom" />
/// <reference lib="dom.iterable" />
/// <reference types="vite/client" />
// A test page for the browser checks of the department dialogs: the real
// session store signs in against the service double, then a list of the
// company's departments stands where the organization page will (it is
// built elsewhere), each row opening the edit dialog and the department
// teams dialog, with a button opening the create dialog with every
// employee. Built only for the checks (never part of the program); it hands
// `signIn` to `window.__departmentsCheck`.
import "../../src/styles/index.css";
import "../../src/app/fonts";

import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { createElement, Fragment, useState } from "react";
import { createRoot } from "react-dom/client";

import { entityId } from "../../src/api/records/identity";
import type { Department } from "../../src/api/records/people";
import { useDepartments, useEmployees, useTeams } from "../../src/api/resources/people/organisation";
// The check scripts are type-checked without JSX; the modules' own types are
// checked with the application, so these imports are taken as they are.
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { CreateDepartmentDialog } from "../../src/domains/teams/department-dialog/create-department-dialog";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { EditDepartmentDialog } from "../../src/domains/teams/department-dialog/edit-department-dialog";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { DepartmentTeamsDialog } from "../../src/domains/teams/department-teams/department-teams-dialog";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { ToastView } from "../../src/ui/toast/toast-view";
import { translationsReady } from "../../src/i18n/i18n";
import { connectBridge, registerBrowserCommand } from "../../src/native/bridge";
import { useAuthStore } from "../../src/stores/auth-store";

connectBridge();
registerBrowserCommand("plugin:window|set_title", () => null);

type Open = { kind: "edit" | "teams"; department: Department } | null;

const button = "rounded-md border border-border px-3 py-1.5 text-sm";

function DepartmentList() {
  const departments = useDepartments();
  const employees = useEmployees();
  const teams = useTeams();
  const [open, setOpen] = useState<Open>(null);
  const [creating, setCreating] = useState(false);
  if (departments.isLoading || employees.isLoading || teams.isLoading) return createElement("p", { style: { padding: 24 } }, "Loading…");
  if (departments.isError || employees.isError || teams.isError) return createElement("p", { style: { padding: 24 }, role: "alert" }, "Could not load the company.");
  const listed = (departments.data ?? []).filter((d) => !d.system_type);
  const allEmployees = employees.data ?? [];
  const row = (d: Department) =>
    createElement(
      "li",
      { key: entityId(d), style: { display: "flex", gap: 8, alignItems: "center" } },
      createElement("span", { style: { flex: 1 } }, d.name ?? ""),
      createElement("button", { type: "button", className: button, onClick: () => setOpen({ kind: "edit", department: d }) }, `Edit ${d.name ?? ""}`),
      createElement("button", { type: "button", className: button, onClick: () => setOpen({ kind: "teams", department: d }) }, `Teams of ${d.name ?? ""}`),
    );
  return createElement(
    "div",
    { style: { padding: 24, display: "flex", flexDirection: "column", gap: 12, maxWidth: 560 } },
    createElement("button", { type: "button", className: button, onClick: () => setCreating(true) }, "New department"),
    createElement("ul", { style: { display: "flex", flexDirection: "column", gap: 8 } }, ...listed.map(row)),
    createElement(CreateDepartmentDialog, { open: creating, onClose: () => setCreating(false), employees: allEmployees }),
    createElement(EditDepartmentDialog, {
      open: open?.kind === "edit",
      onClose: () => setOpen(null),
      department: open?.kind === "edit" ? { id: entityId(open.department), name: open.department.name, description: open.department.description, color_code: open.department.color_code } : null,
    }),
    open?.kind === "teams"
      ? createElement(DepartmentTeamsDialog, {
          open: true,
          onClose: () => setOpen(null),
          department: { id: entityId(open.department), name: open.department.name },
          allTeams: teams.data ?? [],
          allEmployees,
        })
      : null,
  );
}

Object.assign(window, {
  __departmentsCheck: {
    async signIn(email: string, password: string) {
      await translationsReady;
      await useAuthStore.getState().login(email, password);
      const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
      createRoot(document.getElementById("root")!).render(
        createElement(QueryClientProvider, { client }, createElement(Fragment, null, createElement(DepartmentList), createElement(ToastView))),
      );
    },
  },
});
