// The dashboard window's page table, the one place a page is listed: its
// address, title key, guard, sidebar entry and, once built, the chunk that
// carries it and the namespaces it draws with. The router, the route guards
// and the sidebar are all derived from these rows (app/dashboard-frame);
// the sidebar lists its entries in the order they appear here.
import {
  Award,
  BarChart3,
  Briefcase,
  Building2,
  CalendarClock,
  CalendarDays,
  CheckSquare,
  ClipboardCheck,
  FolderKanban,
  LayoutDashboard,
  LifeBuoy,
  MessageSquare,
  Network,
  NotebookPen,
  PiggyBank,
  Receipt,
  ShieldCheck,
  SlidersHorizontal,
  Target,
  TrendingUp,
  Users,
  Video,
  Wallet,
} from "lucide-react";

import type { PageTable } from "./dashboard-frame/page-table";
import type { PermissionChecks } from "../domains/people/permissions/permission-checks";

const atLeastTeamLeader = (p: PermissionChecks) => p.isAtLeast("teamLeader");
const viewsTasks = (p: PermissionChecks) => p.canManageTasks() || p.hasViewAny("projects.tasks");

export const DASHBOARD_PAGES: PageTable = [
  {
    path: null,
    titleKey: "dashboard",
    sidebar: { section: "groupWork", icon: LayoutDashboard },
    load: () => import("../features/dashboard/dashboard-page").then((m) => m.DashboardPage),
    namespaces: ["dashboard", "onboarding"],
  },
  {
    path: "performance",
    titleKey: "performance",
    sidebar: { section: "groupWork", icon: TrendingUp },
    load: () => import("../features/performance/performance-page").then((m) => m.PerformancePage),
    namespaces: ["performance"],
  },
  {
    path: "shifts",
    titleKey: "shifts",
    guard: (p) => p.canViewShifts(),
    sidebar: { section: "groupWork", icon: CalendarClock },
    load: () => import("../features/shifts/shifts-page").then((m) => m.ShiftsPage),
    namespaces: ["shifts", "systemLabels"],
  },
  {
    path: "schedule",
    titleKey: "schedule",
    guard: (p) => p.canViewSchedule(),
    sidebar: { section: "groupWork", icon: CalendarDays },
    load: () => import("../features/schedule/schedule-page").then((m) => m.SchedulePage),
    namespaces: ["schedule", "shifts"],
  },
  {
    path: "meetings",
    titleKey: "meetings",
    guard: (p) => p.canViewSchedule(),
    sidebar: { section: "groupWork", icon: Video },
    load: () => import("../features/meetings/meetings-page").then((m) => m.MeetingsPage),
    namespaces: ["meetings"],
  },
  {
    path: "meetings/:key",
    titleKey: "meeting",
    guard: (p) => p.canViewSchedule(),
    load: () => import("../features/meetings/meeting-page").then((m) => m.MeetingPage),
    namespaces: ["meetings"],
  },
  {
    path: "projects",
    titleKey: "projects",
    guard: (p) => p.canViewProjects(),
    sidebar: { section: "groupWork", icon: FolderKanban },
    load: () => import("../features/projects/projects-page").then((m) => m.ProjectsPage),
    namespaces: ["projects", "systemLabels", "team"],
  },
  {
    path: "projects/:projectId",
    titleKey: "project",
    guard: (p) => p.canViewProjects(),
    load: () => import("../features/projects/project-page/project-page").then((m) => m.ProjectPage),
    namespaces: ["projects", "systemLabels"],
  },
  {
    path: "tasks",
    titleKey: "tasks",
    guard: viewsTasks,
    sidebar: { section: "groupWork", icon: CheckSquare },
    load: () => import("../features/tasks/tasks-page").then((m) => m.TasksPage),
    namespaces: ["tasks", "projects"],
  },
  {
    path: "notebook",
    titleKey: "notebook",
    sidebar: { section: "groupWork", icon: NotebookPen },
    load: () => import("../features/notebook/notebook-page").then((m) => m.NotebookPage),
    namespaces: ["notebook", "projects"],
  },
  {
    path: "support",
    titleKey: "support",
    guard: (p) => p.canViewSupport(),
    sidebar: { section: "groupWork", icon: LifeBuoy },
    load: () => import("../features/support/support-page").then((m) => m.SupportPage),
    // The incident detail names linked monitors in the projects' words.
    namespaces: ["support", "projects"],
  },
  {
    path: "chat",
    titleKey: "chat",
    sidebar: { section: "groupWork", icon: MessageSquare },
    load: () => import("../features/chat/chat-page").then((m) => m.ChatPage),
    namespaces: ["chat", "team"],
  },
  {
    path: "goals",
    titleKey: "goals",
    guard: (p) => p.canViewGoals(),
    sidebar: { section: "groupWork", icon: Target },
    load: () => import("../features/goals/goals-page").then((m) => m.GoalsPage),
    namespaces: ["goals", "systemLabels"],
  },
  {
    path: "awards",
    titleKey: "awards",
    sidebar: { section: "groupWork", icon: Award },
    load: () => import("../features/awards/awards-page").then((m) => m.AwardsPage),
    // The cards name built-in awards in the goals' words.
    namespaces: ["awards", "goals"],
  },
  {
    path: "team",
    titleKey: "team",
    sidebar: { section: "groupOrganization", icon: Users },
    load: () => import("../features/team/team-page").then((m) => m.TeamPage),
    namespaces: ["team", "projects", "tasks", "systemLabels"],
  },
  {
    path: "team/ai/:employeeId",
    titleKey: "aiEmployee",
    load: () => import("../features/ai-employee/ai-employee-page").then((m) => m.AiEmployeePage),
    namespaces: ["team"],
  },
  {
    path: "department",
    titleKey: "department",
    sidebar: { section: "groupOrganization", icon: Building2 },
    load: () => import("../features/department/department-page").then((m) => m.DepartmentPage),
    namespaces: ["department", "team"],
  },
  {
    path: "organization",
    titleKey: "organization",
    sidebar: { section: "groupOrganization", icon: Network },
    load: () => import("../features/organization/organization-page").then((m) => m.OrganizationPage),
    namespaces: ["organization", "department", "team"],
  },
  {
    path: "roles",
    titleKey: "roles",
    guard: atLeastTeamLeader,
    sidebar: { section: "groupOrganization", icon: ShieldCheck },
    load: () => import("../features/roles/roles-page").then((m) => m.RolesPage),
    namespaces: ["roles"],
  },
  {
    path: "clients",
    titleKey: "clients",
    guard: (p) => p.canViewClients(),
    sidebar: { section: "groupOrganization", icon: Briefcase },
    load: () => import("../features/clients/clients-page").then((m) => m.ClientsPage),
    namespaces: ["clients", "systemLabels"],
  },
  {
    path: "clients/:clientId",
    titleKey: "client",
    guard: (p) => p.canViewClients(),
    load: () => import("../features/clients/client-page/client-page").then((m) => m.ClientPage),
    // The project dialog a project card opens draws with the projects texts.
    namespaces: ["clients", "systemLabels", "projects", "team"],
  },
  {
    path: "approvals",
    titleKey: "approvals",
    sidebar: { section: "groupOrganization", icon: ClipboardCheck },
    load: () => import("../features/approvals/approvals-page").then((m) => m.ApprovalsPage),
    namespaces: ["approvals", "support", "team"],
  },
  {
    path: "classification-rules",
    titleKey: "classificationRules",
    guard: (p) => p.canEditClassificationRules(),
    sidebar: { section: "groupOrganization", icon: SlidersHorizontal },
    load: () =>
      import("../features/settings/classification/classification-rules-page").then((m) => m.ClassificationRulesPage),
    namespaces: ["settings"],
  },
  {
    path: "billing",
    titleKey: "billing",
    guard: (p) => p.canViewBilling(),
    sidebar: { section: "groupBusiness", icon: Receipt },
    load: () => import("../features/billing/billing-page").then((m) => m.BillingPage),
    namespaces: ["billing", "support"],
  },
  // Every employee may open their own payroll; the company's tabs need the payroll right.
  {
    path: "payroll",
    titleKey: "payroll",
    sidebar: { section: "groupBusiness", icon: Wallet },
    load: () => import("../features/payroll/payroll-page").then((m) => m.PayrollPage),
    namespaces: ["payroll", "systemLabels"],
  },
  {
    path: "expenses",
    titleKey: "expenses",
    guard: (p) => p.canViewExpenses(),
    sidebar: { section: "groupBusiness", icon: PiggyBank },
    load: () => import("../features/expenses/expenses-page").then((m) => m.ExpensesPage),
    namespaces: ["expenses", "billing", "systemLabels"],
  },
  {
    path: "profit",
    titleKey: "profit",
    guard: (p) => p.canViewProfit(),
    sidebar: { section: "groupBusiness", icon: BarChart3 },
    load: () => import("../features/profit/profit-page").then((m) => m.ProfitPage),
    namespaces: ["profit"],
  },
  // Reached from the sidebar's footer, not from its sections.
  {
    path: "settings",
    titleKey: "settings",
    load: () => import("../features/settings/settings-page").then((m) => m.SettingsPage),
    namespaces: ["settings", "security"],
  },
  {
    path: "legal",
    titleKey: "legal",
    load: () => import("../features/legal/legal-page").then((m) => m.LegalPage),
    namespaces: ["legal"],
  },
];
