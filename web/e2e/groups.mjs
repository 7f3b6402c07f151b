// The browser check groups by the names CORVANE_E2E_ONLY takes, each loaded
// only in the process that runs it (run-group.mjs). Every group starts its own
// service double and browser context and needs nothing from another group.

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {{
 *   browser: import("playwright-core").Browser;
 *   check: Check;
 *   expectEqual: ExpectEqual;
 *   webDir: string;
 *   freePort: () => Promise<number>;
 * }} GroupRun
 * @typedef {() => Promise<(run: GroupRun) => Promise<void>>} GroupLoader
 */

/** @type {Record<string, GroupLoader>} */
export const groups = {
  smoke: async () => (await import("./smoke-checks.mjs")).runSmokeChecks,
  session: async () => (await import("./session-checks.mjs")).runSessionChecks,
  timer: async () => (await import("./timer-checks.mjs")).runTimerChecks,
  app: async () => (await import("./app-checks.mjs")).runAppChecks,
  dashboard: async () => (await import("./dashboard-checks.mjs")).runDashboardChecks,
  gallery: async () => (await import("./gallery-checks.mjs")).runGalleryChecks,
  performance: async () => (await import("./performance-checks.mjs")).runPerformanceChecks,
  settings: async () => (await import("./settings-checks.mjs")).runSettingsChecks,
  tasktime: async () => (await import("./task-time-checks.mjs")).runTaskTimeChecks,
  tasks: async () => (await import("./tasks-checks.mjs")).runTasksChecks,
  notebook: async () => (await import("./notebook-checks.mjs")).runNotebookChecks,
  "project-whiteboard": async () => (await import("./project-whiteboard-checks.mjs")).runProjectWhiteboardChecks,
  projects: async () => (await import("./projects-checks.mjs")).runProjectsChecks,
  approvals: async () => (await import("./approvals-checks.mjs")).runApprovalsChecks,
  legal: async () => (await import("./legal-checks.mjs")).runLegalChecks,
  schedule: async () => (await import("./schedule-checks.mjs")).runScheduleChecks,
  wizard: async () => (await import("./wizard-checks.mjs")).runWizardChecks,
  people: async () => (await import("./people-checks.mjs")).runPeopleChecks,
  tours: async () => (await import("./tours-checks.mjs")).runToursChecks,
  onboarding: async () => (await import("./onboarding-checks.mjs")).runOnboardingChecks,
  statuses: async () => (await import("./statuses-checks.mjs")).runStatusesChecks,
  roles: async () => (await import("./roles-checks.mjs")).runRolesChecks,
  meetings: async () => (await import("./meetings-checks.mjs")).runMeetingsChecks,
  "project-page": async () => (await import("./project-page-checks.mjs")).runProjectPageChecks,
  "project-overview": async () => (await import("./project-overview-checks.mjs")).runProjectOverviewChecks,
  "project-team": async () => (await import("./project-team-checks.mjs")).runProjectTeamChecks,
  "work-view": async () => (await import("./work-view-checks.mjs")).runWorkViewChecks,
  "work-edits": async () => (await import("./work-edits-checks.mjs")).runWorkEditsChecks,
  "work-dialogs": async () => (await import("./work-dialogs-checks.mjs")).runWorkDialogsChecks,
  gantt: async () => (await import("./gantt-checks.mjs")).runGanttChecks,
  "project-files": async () => (await import("./project-files-checks.mjs")).runProjectFilesChecks,
  "project-budget": async () => (await import("./project-budget-checks.mjs")).runProjectBudgetChecks,
  "project-invoices": async () => (await import("./project-invoices-checks.mjs")).runProjectInvoicesChecks,
};

// Groups that load no check page, so a run of only these builds none.
export const groupsWithoutCheckPages = new Set(["smoke"]);
