// Which cached queries an `invalidate` push of each domain marks stale, and
// which large lists refetch only while a page shows them. A key matches every
// cached query whose key begins with it. Pure data.

export const REALTIME_DOMAIN_KEYS: Record<string, readonly (readonly string[])[]> = {
  notifications: [["notifications"]],
  employees: [["employees"], ["chat", "ai-team-roster"]],
  "attribution-signals": [["attributionSignals"]],
  "time-entries": [["timeEntries"]],
  performance: [["performanceSummary"], ["teamPerformanceSummary"], ["teamActivitySummary"], ["timeEntries"], ["attributionRollup"], ["attributionBreakdown"]],
  projects: [
    ["projects"], ["tasks"], ["subtasks"], ["milestones"], ["projectNotes"], ["projectFiles"], ["projectFolders"], ["projectAssignments"],
    ["projectStatuses"], ["taskStatuses"], ["milestoneStatuses"], ["subtaskStatuses"], ["projectRoles"], ["projectRoleCategories"],
    ["taskAssignments"], ["aiEmployeeActivity"],
  ],
  "project-presets": [["project-presets"]],
  whiteboard: [["projectWhiteboard"], ["projectWhiteboardRevisions"]],
  approvals: [["approvalRequests"]],
  "ai-employees": [["aiEmployees"], ["aiEmployeeLedger"], ["aiEmployeeActivity"], ["chat", "conversation"], ["chat", "ai-team-roster"]],
  "transfer-requests": [["transfer-requests"]],
  incidents: [["incidents"]],
  changes: [["changeRequests"]],
  "war-rooms": [["warRooms"], ["warRoomEvents"]],
  invoices: [["clientInvoices"], ["profitAndLoss"]],
  transactions: [["transactions"], ["profitAndLoss"]],
  roles: [["roles"], ["permission-presets"], ["aiEmployees"]],
  teams: [["teams"], ["chat", "ai-team-roster"]],
  departments: [["departments"]],
  goals: [["goals"], ["goal-templates"]],
  awards: [["awards"]],
  shifts: [["shiftTemplates"], ["assignedShifts"], ["aiEmployees"]],
  leave: [["timeOffRequests"], ["leaveBalances"]],
  schedule: [["events"], ["meetings"]],
  meetings: [["meetings"]],
  clients: [["clients"], ["clientContacts"], ["clientStatuses"], ["clientTiers"], ["portalAccess"]],
  payroll: [["payroll-runs"], ["payroll-components"], ["payslips"], ["profitAndLoss"]],
  expenses: [["operatingExpenses"], ["vendorBills"], ["companyAssets"], ["profitAndLoss"]],
  "classification-rules": [["classification-rules"]],
  settings: [
    ["companySettings"], ["companyHolidays"], ["laborLawPayRates"], ["leaveTypes"], ["terminationSettings"], ["payroll-components"],
    ["payroll-settings"], ["defaultClientRates"], ["profitAndLoss"], ["notificationPreferences"],
  ],
  "workforce-notices": [["workforce-notices"], ["legal"]],
  chat: [["chat", "conversations"], ["chat", "conversation"], ["chat", "unread-count"]],
};

export const ACTIVE_ONLY_KEYS: ReadonlySet<string> = new Set([
  "projects", "tasks", "subtasks", "milestones", "projectAssignments", "clients", "clientInvoices", "transactions", "operatingExpenses",
  "vendorBills", "companyAssets", "payroll-runs", "payslips", "assignedShifts", "events", "chat", "aiEmployeeActivity",
]);

export const PERFORMANCE_KEYS = REALTIME_DOMAIN_KEYS.performance!;
