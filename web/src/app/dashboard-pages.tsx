// The built pages of the dashboard window, keyed by their route's title key;
// every other route shows its pending frame until its page is added here.
import { DashboardPage } from "../features/dashboard/dashboard-page";
import type { DashboardPages } from "../features/dashboard-frame/dashboard-routes";

export const DASHBOARD_PAGES: DashboardPages = {
  dashboard: <DashboardPage />,
};
