// The dashboard window's routes, derived from the page table it is given:
// every row is a child of `DashboardLayout`, behind its guard, showing its
// chunk or, for a page not built yet, its pending frame. An unknown address
// goes back to the dashboard. The table also reaches the sidebar, through
// `usePageTable`, so that both read the same rows.
import { useState } from "react";
import { Navigate, unstable_HistoryRouter as HistoryRouter, useRoutes, type RouteObject } from "react-router";

import { historyKeepingParam } from "../../lib/kept-search-param";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { DASHBOARD_WINDOW, WINDOW_ROLE_PARAM } from "../../native/window-label";
import { DashboardLayout } from "./dashboard-layout";
import { PageChunk } from "./page-chunk";
import { pageAdmits, type PageRow, type PageTable } from "./page-table";
import { PageTableContext } from "./page-table-context";
import { PendingPage } from "./pending-page";
import { RouteGuard } from "./route-guard";

function RoutedPage({ row }: { row: PageRow }) {
  const permissions = usePermissions();
  const page = row.load ? <PageChunk load={row.load} namespaces={row.namespaces} /> : <PendingPage titleKey={row.titleKey} />;
  return <RouteGuard allowed={pageAdmits(row, permissions)} page={page} />;
}

export function dashboardRoutes(table: PageTable): RouteObject[] {
  const children: RouteObject[] = table.map((row) => {
    const element = <RoutedPage row={row} />;
    return row.path === null ? { index: true, element } : { path: row.path, element };
  });
  children.push({ path: "*", element: <Navigate to="/" replace /> });
  return [{ path: "/", element: <DashboardLayout />, children }];
}

export type DashboardRoutesProps = { pages: PageTable };

export function DashboardRoutes({ pages }: DashboardRoutesProps) {
  const routes = useRoutes(dashboardRoutes(pages));
  return <PageTableContext.Provider value={pages}>{routes}</PageTableContext.Provider>;
}

// The dashboard window's whole routed frame, for the application root. Every
// address it navigates to keeps the window's role, so that a reload or a
// crash recovery after any navigation opens the dashboard again.
export function DashboardRouter({ pages }: DashboardRoutesProps) {
  const [history] = useState(() => historyKeepingParam(WINDOW_ROLE_PARAM, DASHBOARD_WINDOW));
  return (
    <HistoryRouter history={history}>
      <DashboardRoutes pages={pages} />
    </HistoryRouter>
  );
}
