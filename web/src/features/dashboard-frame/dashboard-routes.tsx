// The dashboard window's route table: every address the window knows, the
// page it shows and the permission that guards it. All routes are children of
// `DashboardLayout`; an unknown address goes back to the dashboard. Pages not
// built yet show their frame with a title and an empty state.
import type { ReactNode } from "react";
import { BrowserRouter, Navigate, useRoutes, type RouteObject } from "react-router";

import type { PermissionChecks } from "../../lib/permissions/permission-checks";
import { DashboardLayout } from "./dashboard-layout";
import { PendingPage } from "./pending-page";
import { GuardedPage } from "./route-guard";
import { atLeastTeamLeader } from "./sidebar-items";

type RouteRow = { path: string | null; titleKey: string; guard?: (p: PermissionChecks) => boolean };

export const DASHBOARD_ROUTE_ROWS: readonly RouteRow[] = [
  { path: null, titleKey: "dashboard" },
  { path: "performance", titleKey: "performance" },
  { path: "team", titleKey: "team" },
  { path: "team/ai/:employeeId", titleKey: "aiEmployee" },
  { path: "department", titleKey: "department" },
  { path: "organization", titleKey: "organization" },
  { path: "roles", titleKey: "roles", guard: atLeastTeamLeader },
  { path: "projects", titleKey: "projects" },
  { path: "projects/:projectId", titleKey: "project" },
  { path: "tasks", titleKey: "tasks" },
  { path: "notebook", titleKey: "notebook" },
  { path: "shifts", titleKey: "shifts" },
  { path: "schedule", titleKey: "schedule" },
  { path: "meetings", titleKey: "meetings" },
  { path: "meetings/:key", titleKey: "meeting" },
  { path: "goals", titleKey: "goals" },
  { path: "awards", titleKey: "awards" },
  { path: "clients", titleKey: "clients", guard: (p) => p.canViewClients() },
  { path: "clients/:clientId", titleKey: "client", guard: (p) => p.canViewClients() },
  { path: "support", titleKey: "support" },
  { path: "chat", titleKey: "chat" },
  { path: "billing", titleKey: "billing", guard: (p) => p.canViewBilling() },
  { path: "payroll", titleKey: "payroll", guard: (p) => p.canViewPayroll() },
  { path: "expenses", titleKey: "expenses", guard: (p) => p.canViewExpenses() },
  { path: "profit", titleKey: "profit", guard: (p) => p.canViewProfit() },
  { path: "settings", titleKey: "settings" },
  { path: "legal", titleKey: "legal" },
  { path: "approvals", titleKey: "approvals" },
  { path: "classification-rules", titleKey: "classificationRules", guard: (p) => p.canEditClassificationRules() },
];

// Built pages replace the pending frame here, keyed by the route's title key.
export type DashboardPages = Partial<Record<string, ReactNode>>;

export function dashboardRoutes(pages: DashboardPages = {}): RouteObject[] {
  const children: RouteObject[] = DASHBOARD_ROUTE_ROWS.map((row) => {
    const page = pages[row.titleKey] ?? <PendingPage titleKey={row.titleKey} />;
    const element = row.guard ? <GuardedPage check={row.guard} page={page} /> : page;
    return row.path === null ? { index: true, element } : { path: row.path, element };
  });
  children.push({ path: "*", element: <Navigate to="/" replace /> });
  return [{ path: "/", element: <DashboardLayout />, children }];
}

export type DashboardRoutesProps = { pages?: DashboardPages };

export function DashboardRoutes({ pages }: DashboardRoutesProps) {
  return useRoutes(dashboardRoutes(pages));
}

// The dashboard window's whole routed frame, for the application root.
export function DashboardRouter({ pages }: DashboardRoutesProps) {
  return (
    <BrowserRouter>
      <DashboardRoutes pages={pages} />
    </BrowserRouter>
  );
}
