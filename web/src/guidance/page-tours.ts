// The guided tours of the dashboard's main pages: for each route, the page's
// explainable elements in the order the tour visits them, each named by its
// `data-tour` anchor, with the side its card prefers. Texts are keys of the
// `onboarding` namespace, `tour.<page>.<element>.title` and `.description`.
// Pure data.

export type TourPosition = "bottom" | "top" | "left" | "right";

export type TourStep = {
  targetSelector: string;
  // Inline texts, for a step without translation keys.
  title?: string;
  description?: string;
  titleKey?: string;
  descriptionKey?: string;
  position: TourPosition;
};

export type PageTour = { route: string; steps: TourStep[] };

type Row = [route: string, page: string, prefix: string, anchors: string];

// Anchors separated by spaces; a position other than `bottom` follows its
// anchor after a colon.
const ROWS: readonly Row[] = [
  ["/", "dashboard", "", "stat-cards charts-section project-overview:top"],
  ["/performance", "performance", "performance-", "performance-date-nav performance-period performance-summary performance-charts performance-breakdown:top"],
  ["/team", "team", "team-", "team-date-nav team-period team-tabs team-stats team-charts team-categories:top team-add-member team-table:top team-project-list:top"],
  ["/department", "department", "dept-", "dept-date-nav dept-period dept-tabs dept-stats dept-charts dept-categories dept-team-perf:top dept-create dept-table:top dept-project-list:top"],
  [
    "/organization",
    "organization",
    "org-",
    "org-stats org-tabs org-chart:top org-departments-list:top org-settings-tabs org-company-info org-currency org-working-hours org-leave-types org-leave-create org-holidays org-holiday-create org-labor-law org-labor-law-create org-termination:top org-payroll-settings org-payroll-components org-payroll-create",
  ],
  ["/approvals", "approvals", "approvals-", "approvals-help approvals-tabs approvals-table:top"],
  ["/roles", "roles", "roles-", "roles-create roles-stats roles-filters roles-table:top"],
  ["/projects", "projects", "project-", "project-view-toggle project-create project-stats project-filters project-list:top"],
  ["/tasks", "tasks", "tasks-", "tasks-view-toggle tasks-stats tasks-filters tasks-content:top"],
  [
    "/shifts",
    "shifts",
    "shifts-",
    "shifts-statistics shifts-leave-balances shifts-time-off shifts-create shifts-tabs shifts-stats shifts-date-nav shifts-view-toggle shifts-calendar:top shifts-team-date-nav shifts-team-filter-select shifts-team-zoom-toggle shifts-team-table:top shifts-all-table:top shifts-template-create shifts-template-list:top",
  ],
  ["/schedule", "schedule", "schedule-", "schedule-assign schedule-tabs schedule-date-nav schedule-team-filter schedule-view-toggle schedule-calendar:top"],
  ["/goals", "goals", "goals-", "goals-create goals-tabs goals-stats goals-search goals-filter-status goals-filter-type goals-section-active:top goals-my-list:top goals-org-list:top"],
  ["/awards", "awards", "awards-", "awards-tabs awards-stats awards-filters awards-my-list awards-dept-list awards-leaderboard:left"],
  ["/clients", "clients", "clients-", "clients-view-toggle clients-create clients-stats clients-filters clients-table:top"],
  [
    "/support",
    "support",
    "support-",
    "support-create support-tabs support-incident-stats support-incident-filters support-incident-table:top support-change-stats support-change-filters support-change-table:top",
  ],
  [
    "/billing",
    "billing",
    "billing-",
    "billing-period billing-tabs billing-summary billing-overview-chart billing-invoice-status billing-revenue-client billing-month-summary:top billing-invoice-create billing-invoice-filters billing-invoices:top billing-transaction-create billing-transaction-chart billing-transaction-filters billing-transactions:top",
  ],
  [
    "/payroll",
    "payroll",
    "payroll-",
    "payroll-tabs payroll-company-actions payroll-company-stats payroll-company-table:top payroll-dept-stats payroll-dept-table:top payroll-team-stats payroll-team-table:top payroll-my-stats payroll-my-history:top payroll-new-run payroll-runs-list payroll-payslips-list:top",
  ],
  [
    "/expenses",
    "expenses",
    "expense-",
    "expense-period expense-tabs expense-summary expense-overview-charts expense-overview-recent:top expense-vendor-filters expense-vendor-table:top expense-operating-filters expense-operating-table:top expense-assets-filters expense-assets-table:top",
  ],
  ["/profit", "profit", "profit-", "profit-period profit-tabs profit-stats profit-charts profit-breakdown:top profit-revenue-chart:top profit-costs-chart:top profit-trends-chart:top"],
  ["/settings", "settings", "settings-", "settings-theme settings-notifications settings-activity settings-about:top"],
];

// "team-add-member" on the team page is the element "addMember".
export function tourElementKey(anchor: string, prefix: string): string {
  const bare = prefix && anchor.startsWith(prefix) ? anchor.slice(prefix.length) : anchor;
  return bare.replace(/-([a-z])/g, (_, c: string) => c.toUpperCase());
}

export function tourSelector(anchor: string): string {
  return `[data-tour="${anchor}"]`;
}

function tourOf([route, page, prefix, anchors]: Row): PageTour {
  return {
    route,
    steps: anchors.split(" ").map((entry) => {
      const [anchor, position = "bottom"] = entry.split(":") as [string, TourPosition?];
      const element = tourElementKey(anchor, prefix);
      return {
        targetSelector: tourSelector(anchor),
        titleKey: `tour.${page}.${element}.title`,
        descriptionKey: `tour.${page}.${element}.description`,
        position,
      };
    }),
  };
}

export const PAGE_TOURS: readonly PageTour[] = ROWS.map(tourOf);

const BY_ROUTE = new Map(PAGE_TOURS.map((tour) => [tour.route, tour]));

export function getPageTour(route: string): PageTour | undefined {
  return BY_ROUTE.get(route);
}

// Offered by itself once this computer has been through the wizard, until
// the route's tour was finished or skipped here.
export function shouldShowTour(route: string, wizardCompleted: boolean, toursCompleted: Readonly<Record<string, boolean>>): boolean {
  return wizardCompleted && BY_ROUTE.has(route) && toursCompleted[route] !== true;
}
