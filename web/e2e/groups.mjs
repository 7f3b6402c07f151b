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

// Listed slowest first (as measured side by side), so the long groups start
// first and the run ends on short ones; a new group goes where its time puts it.
/** @type {Record<string, GroupLoader>} */
export const groups = {
  dashboard: async () => (await import("./dashboard-checks.mjs")).runDashboardChecks,
  wizard: async () => (await import("./wizard-checks.mjs")).runWizardChecks,
  roles: async () => (await import("./roles-checks.mjs")).runRolesChecks,
  "project-page": async () => (await import("./project-page-checks.mjs")).runProjectPageChecks,
  legal: async () => (await import("./legal-checks.mjs")).runLegalChecks,
  projects: async () => (await import("./projects-checks.mjs")).runProjectsChecks,
  "work-dialogs": async () => (await import("./work-dialogs-checks.mjs")).runWorkDialogsChecks,
  schedule: async () => (await import("./schedule-checks.mjs")).runScheduleChecks,
  "project-whiteboard": async () => (await import("./project-whiteboard-checks.mjs")).runProjectWhiteboardChecks,
  approvals: async () => (await import("./approvals-checks.mjs")).runApprovalsChecks,
  billing: async () => (await import("./billing-checks.mjs")).runBillingChecks,
  "billing-ledger": async () => (await import("./billing-ledger-checks.mjs")).runBillingLedgerChecks,
  shifts: async () => (await import("./shifts-checks.mjs")).runShiftsChecks,
  "shift-templates": async () => (await import("./shift-templates-checks.mjs")).runShiftTemplatesChecks,
  "shift-detail": async () => (await import("./shift-detail-checks.mjs")).runShiftDetailChecks,
  "shift-assign": async () => (await import("./shift-assign-checks.mjs")).runShiftAssignChecks,
  "organization-chart": async () => (await import("./organization-chart-checks.mjs")).runOrganizationChartChecks,
  "organization-policies": async () => (await import("./organization-policies-checks.mjs")).runOrganizationPoliciesChecks,
  "organization-settings": async () => (await import("./organization-settings-checks.mjs")).runOrganizationSettingsChecks,
  "organization-departments": async () => (await import("./organization-departments-checks.mjs")).runOrganizationDepartmentsChecks,
  "ai-employee": async () => (await import("./ai-employee-checks.mjs")).runAiEmployeeChecks,
  "ai-docs": async () => (await import("./ai-docs-checks.mjs")).runAiDocsChecks,
  "ai-machine": async () => (await import("./ai-machine-checks.mjs")).runAiMachineChecks,
  "ai-access": async () => (await import("./ai-access-checks.mjs")).runAiAccessChecks,
  support: async () => (await import("./support-checks.mjs")).runSupportChecks,
  "support-war-room": async () => (await import("./support-war-room-checks.mjs")).runSupportWarRoomChecks,
  "support-incident": async () => (await import("./support-incident-checks.mjs")).runSupportIncidentChecks,
  "support-change": async () => (await import("./support-change-checks.mjs")).runSupportChangeChecks,
  "ai-hire": async () => (await import("./ai-hire-checks.mjs")).runAiHireChecks,
  profit: async () => (await import("./profit-checks.mjs")).runProfitChecks,
  payroll: async () => (await import("./payroll-checks.mjs")).runPayrollChecks,
  expenses: async () => (await import("./expenses-checks.mjs")).runExpensesChecks,
  meetings: async () => (await import("./meetings-checks.mjs")).runMeetingsChecks,
  chat: async () => (await import("./chat-checks.mjs")).runChatChecks,
  people: async () => (await import("./people-checks.mjs")).runPeopleChecks,
  offboarding: async () => (await import("./offboarding-checks.mjs")).runOffboardingChecks,
  team: async () => (await import("./team-checks.mjs")).runTeamChecks,
  "organization-page": async () => (await import("./organization-page-checks.mjs")).runOrganizationPageChecks,
  "clients-board": async () => (await import("./clients-board-checks.mjs")).runClientsBoardChecks,
  "clients-page": async () => (await import("./clients-page-checks.mjs")).runClientsPageChecks,
  "client-page": async () => (await import("./client-page-checks.mjs")).runClientPageChecks,
  "goals-views": async () => (await import("./goals-views-checks.mjs")).runGoalsViewsChecks,
  "goals-page": async () => (await import("./goals-page-checks.mjs")).runGoalsPageChecks,
  "department-dialogs": async () => (await import("./department-dialogs-checks.mjs")).runDepartmentDialogsChecks,
  "member-dialogs": async () => (await import("./member-dialogs-checks.mjs")).runMemberDialogsChecks,
  "team-members": async () => (await import("./team-members-checks.mjs")).runTeamMembersChecks,
  "team-members-window": async () => (await import("./team-members-window-checks.mjs")).runTeamMembersWindowChecks,
  "client-support": async () => (await import("./client-support-checks.mjs")).runClientSupportChecks,
  "clients-settings": async () => (await import("./clients-settings-checks.mjs")).runClientsSettingsChecks,
  "client-contacts": async () => (await import("./client-contacts-checks.mjs")).runClientContactsChecks,
  "goals-detail": async () => (await import("./goals-detail-checks.mjs")).runGoalsDetailChecks,
  "goals-create": async () => (await import("./goals-create-checks.mjs")).runGoalsCreateChecks,
  "award-certificate": async () => (await import("./award-certificate-checks.mjs")).runAwardCertificateChecks,
  "awards-page": async () => (await import("./awards-page-checks.mjs")).runAwardsPageChecks,
  "department-teams": async () => (await import("./department-teams-checks.mjs")).runDepartmentTeamsChecks,
  "team-dialogs": async () => (await import("./team-dialogs-checks.mjs")).runTeamDialogsChecks,
  "member-details": async () => (await import("./member-details-checks.mjs")).runMemberDetailsChecks,
  "project-team": async () => (await import("./project-team-checks.mjs")).runProjectTeamChecks,
  "project-overview": async () => (await import("./project-overview-checks.mjs")).runProjectOverviewChecks,
  "project-files": async () => (await import("./project-files-checks.mjs")).runProjectFilesChecks,
  onboarding: async () => (await import("./onboarding-checks.mjs")).runOnboardingChecks,
  notebook: async () => (await import("./notebook-checks.mjs")).runNotebookChecks,
  "work-edits": async () => (await import("./work-edits-checks.mjs")).runWorkEditsChecks,
  "project-budget": async () => (await import("./project-budget-checks.mjs")).runProjectBudgetChecks,
  statuses: async () => (await import("./statuses-checks.mjs")).runStatusesChecks,
  tasks: async () => (await import("./tasks-checks.mjs")).runTasksChecks,
  "work-view": async () => (await import("./work-view-checks.mjs")).runWorkViewChecks,
  "projects-scale": async () => (await import("./projects-scale-checks.mjs")).runProjectsScaleChecks,
  performance: async () => (await import("./performance-checks.mjs")).runPerformanceChecks,
  gallery: async () => (await import("./gallery-checks.mjs")).runGalleryChecks,
  "project-invoices": async () => (await import("./project-invoices-checks.mjs")).runProjectInvoicesChecks,
  gantt: async () => (await import("./gantt-checks.mjs")).runGanttChecks,
  app: async () => (await import("./app-checks.mjs")).runAppChecks,
  tasktime: async () => (await import("./task-time-checks.mjs")).runTaskTimeChecks,
  tours: async () => (await import("./tours-checks.mjs")).runToursChecks,
  settings: async () => (await import("./settings-checks.mjs")).runSettingsChecks,
  timer: async () => (await import("./timer-checks.mjs")).runTimerChecks,
  smoke: async () => (await import("./smoke-checks.mjs")).runSmokeChecks,
  session: async () => (await import("./session-checks.mjs")).runSessionChecks,
};

// Groups that load no check page, so a run of only these builds none.
export const groupsWithoutCheckPages = new Set(["smoke"]);
