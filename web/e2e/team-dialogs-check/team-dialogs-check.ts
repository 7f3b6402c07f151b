/// <reference lib="dom" />
/// <reference lib="dom.iterable" />
/// <reference types="vite/client" />
// A test page for the browser checks of the team dialogs: the real session
// store signs in against the service double, then a list of the company's
// teams is mounted, each with buttons that open the create, edit, manager
// and delete dialogs as the department and organisation pages will (those
// pages are built elsewhere). Built only for the checks (never part of the
// program); it hands `signIn` to `window.__teamDialogsCheck`.
import "../../src/styles/index.css";
import "../../src/app/fonts";

import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { createElement, Fragment, useState } from "react";
import { createRoot } from "react-dom/client";

import { entityId } from "../../src/api/records/identity";
import type { Employee, Team } from "../../src/api/records/people";
import { useEmployees, useTeams } from "../../src/api/resources/people/organisation";
import { listOf } from "../../src/api/resources/rest-resource";
// The check scripts are type-checked without JSX; the modules' own types are
// checked with the application, so these imports are taken as they are.
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { ToastView } from "../../src/ui/toast/toast-view";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { CreateTeamDialog } from "../../src/domains/teams/team-dialog/create-team-dialog";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { EditTeamDialog } from "../../src/domains/teams/team-dialog/edit-team-dialog";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { TeamManagerDialog } from "../../src/domains/teams/team-manager/team-manager-dialog";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { DeleteTeamDialog } from "../../src/domains/teams/delete-team/delete-team-dialog";
import { translationsReady } from "../../src/i18n/i18n";
import { connectBridge, registerBrowserCommand } from "../../src/native/bridge";
import { useAuthStore } from "../../src/stores/auth-store";

connectBridge();
registerBrowserCommand("plugin:window|set_title", () => null);
registerBrowserCommand("plugin:opener|open_url", () => null);

type Open = { kind: "create"; departmentId: string } | { kind: "edit" | "manager" | "delete"; team: Team & { id: string } } | null;

const withIds = <T extends { id?: unknown; _id?: unknown }>(reply: unknown): (T & { id: string })[] => listOf<T>(reply).map((r) => ({ ...r, id: entityId(r) }));

function TeamList() {
  const teams = withIds<Team>(useTeams().data);
  const employees = withIds<Employee>(useEmployees().data);
  const [open, setOpen] = useState<Open>(null);
  const close = () => setOpen(null);
  const button = (label: string, onClick: () => void) =>
    createElement("button", { key: label, type: "button", className: "rounded-md border border-border px-3 py-1.5 text-left text-sm", onClick }, label);
  const ofDepartment = (departmentId: string | null | undefined) => ({
    departmentMembers: employees.filter((e) => e.department_id === departmentId),
    existingTeams: teams.filter((t) => t.department_id === departmentId),
  });
  const departmentIds = [...new Set(teams.map((t) => t.department_id ?? "").filter(Boolean))];
  return createElement(
    "div",
    { style: { padding: 24, display: "flex", flexDirection: "column", gap: 8, maxWidth: 520 } },
    // The lists in a keyed box of their own, so a list that grows never moves the open dialog.
    createElement(
      "div",
      { key: "lists", style: { display: "flex", flexDirection: "column", gap: 8 } },
      ...departmentIds.map((id) => button(`Create team in ${id}`, () => setOpen({ kind: "create", departmentId: id }))),
      ...teams.map((team) =>
      createElement(
        "div",
        { key: team.id, style: { display: "flex", gap: 8 } },
        button(`Edit ${team.name ?? ""}`, () => setOpen({ kind: "edit", team })),
        button(`Manager of ${team.name ?? ""}`, () => setOpen({ kind: "manager", team })),
          button(`Delete ${team.name ?? ""}`, () => setOpen({ kind: "delete", team })),
        ),
      ),
    ),
    open?.kind === "create" ? createElement(CreateTeamDialog, { open: true, onClose: close, departmentId: open.departmentId, ...ofDepartment(open.departmentId) }) : null,
    open?.kind === "edit" ? createElement(EditTeamDialog, { open: true, onClose: close, team: open.team }) : null,
    open?.kind === "manager" ? createElement(TeamManagerDialog, { open: true, onClose: close, team: open.team, ...ofDepartment(open.team.department_id) }) : null,
    open?.kind === "delete" ? createElement(DeleteTeamDialog, { open: true, onClose: close, team: open.team, employees }) : null,
  );
}

function mount() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  createRoot(document.getElementById("root")!).render(createElement(QueryClientProvider, { client }, createElement(Fragment, null, createElement(TeamList), createElement(ToastView))));
}

Object.assign(window, {
  __teamDialogsCheck: {
    async signIn(email: string, password: string) {
      await translationsReady;
      await useAuthStore.getState().login(email, password);
      mount();
    },
  },
});
