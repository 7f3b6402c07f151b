// What the help dialog of each main page says: what the page is for, what
// one can do there (a feature may need a permission to be mentioned), what
// managers can do, and a quick way to start. Every text is the English
// sentence and also its key in the `onboarding` namespace. Pure data.
import type { PageHelp, PageHelpFeature } from "../ui/frame/page-guidance";

export type PageHelpEntryFeature = PageHelpFeature & { permissionKey?: string };

export type PageHelpEntry = Omit<PageHelp, "features" | "managementFeatures"> & {
  features: PageHelpEntryFeature[];
  managementFeatures?: PageHelpEntryFeature[];
};

export const PAGE_HELP: Readonly<Record<string, PageHelpEntry>> = {
  "/": {
    title: "Dashboard",
    subtitle: "Your command center",
    description: "See your day at a glance: tracked time, your tasks, upcoming shifts and the figures that matter for your role.",
    features: [
      { icon: "Clock", title: "Time at a Glance", description: "Today's tracked, productive and idle time as the timer records it." },
      { icon: "CheckSquare", title: "Your Tasks", description: "The tasks assigned to you, with their status and due dates." },
      { icon: "CalendarClock", title: "Upcoming Shifts", description: "Your next shifts, so you know when you are expected to work." },
      { icon: "BarChart3", title: "Role Insights", description: "Cards chosen for your access level, from team activity to company revenue." },
    ],
    quickAction: { label: "Start Tracking Time" },
  },
  "/performance": {
    title: "Performance",
    subtitle: "Productivity analytics",
    description: "Review how your time was spent over a day, week, month or year, and where productive hours went.",
    features: [
      { icon: "Calendar", title: "Periods", description: "Switch between day, week, month and year and step back through earlier periods." },
      { icon: "PieChart", title: "Time Distribution", description: "Productive, idle and break time side by side." },
      { icon: "TrendingUp", title: "Productivity Rate", description: "The share of tracked time that counted as productive." },
      { icon: "Download", title: "Export", description: "Save the period's figures as a file to share or archive." },
    ],
  },
  "/team": {
    title: "Team",
    subtitle: "Manage your people",
    description: "See who is on your team, how they are doing and what they are working on.",
    features: [
      { icon: "Users", title: "Team Members", description: "Everyone on the team with their role, status and tracked time." },
      { icon: "BarChart3", title: "Team Performance", description: "Productive hours and trends for the whole team." },
      { icon: "Activity", title: "Live Status", description: "Who is working, idle or on a break right now." },
      { icon: "FolderKanban", title: "Team Projects", description: "The projects the team is assigned to." },
    ],
    managementPermission: "canViewOrganization",
    managementFeatures: [
      { icon: "UserPlus", title: "Add Members", description: "Invite new employees and place them in teams.", permissionKey: "employees.add" },
      { icon: "Wallet", title: "Salary Details", description: "Review and update compensation for team members.", permissionKey: "employees.salary" },
    ],
  },
  "/department": {
    title: "Departments",
    subtitle: "Organizational structure",
    description: "Follow each department's teams, people and results in one place.",
    features: [
      { icon: "Building2", title: "Department Overview", description: "Headcount, teams and tracked time of the department." },
      { icon: "BarChart3", title: "Team Comparison", description: "How the department's teams compare on productive hours." },
      { icon: "FolderKanban", title: "Department Projects", description: "The projects the department's teams work on." },
    ],
    managementPermission: "canViewOrganization",
    managementFeatures: [
      { icon: "Plus", title: "Create Departments", description: "Add departments and choose who leads them.", permissionKey: "dept_teams.management" },
      { icon: "Users", title: "Manage Teams", description: "Create teams inside a department and move people between them.", permissionKey: "dept_teams.management" },
    ],
  },
  "/organization": {
    title: "Organization",
    subtitle: "Company-wide settings",
    description: "The company's structure and the settings that apply to everyone: details, working time, leave, holidays and labor rules.",
    features: [
      { icon: "Network", title: "Organization Chart", description: "Departments, teams and reporting lines in one chart." },
      { icon: "Building2", title: "Company Details", description: "Name, country, currency and time zone of the company." },
      { icon: "Clock", title: "Working Hours", description: "Standard hours, work days and break rules." },
      { icon: "CalendarOff", title: "Leave & Holidays", description: "Leave types and the public holidays the company observes." },
    ],
    managementPermission: "canViewOrganization",
    managementFeatures: [
      { icon: "Scale", title: "Labor Law Rules", description: "Overtime and night-work pay rates and termination rules." },
      { icon: "Banknote", title: "Payroll Settings", description: "Pay frequency and the components every payslip is built from.", permissionKey: "payroll.company" },
    ],
  },
  "/approvals": {
    title: "Approvals",
    subtitle: "Review and manage approval requests",
    description: "Requests that need a decision — time off, time edits, transfers and more — waiting for you or sent by you.",
    features: [
      { icon: "ClipboardCheck", title: "Pending Requests", description: "Everything waiting for your decision, oldest first." },
      { icon: "Send", title: "Your Requests", description: "Follow the requests you sent and their answers." },
      { icon: "History", title: "Decision History", description: "Every approved and rejected request with who decided." },
      { icon: "Filter", title: "Filters", description: "Narrow the list by type, status and person." },
    ],
  },
  "/roles": {
    title: "Roles",
    subtitle: "Permission management",
    description: "Roles decide what people can see and change. Each role grants actions per scope: own team, other teams, own department, other departments.",
    features: [
      { icon: "ShieldCheck", title: "Role List", description: "Every role with its access level and how many people hold it." },
      { icon: "SlidersHorizontal", title: "Permission Matrix", description: "Grant view or edit per action and scope.", permissionKey: "roles.permissions" },
      { icon: "Copy", title: "Presets", description: "Start a role from a preset for a common job." },
      { icon: "UserCog", title: "Manage Roles", description: "Create, rename and retire roles.", permissionKey: "roles.manage" },
    ],
  },
  "/projects": {
    title: "Projects",
    subtitle: "Project management",
    description: "Plan and run your projects: their tasks, people, budget and timeline, in a list, on a board or on a timeline.",
    features: [
      { icon: "LayoutList", title: "Views", description: "List, board or timeline — the view you put first opens next time." },
      { icon: "FolderKanban", title: "Project Status", description: "Each project's progress, status and health." },
      { icon: "Users", title: "Project Team", description: "Who works on each project and in which role." },
      { icon: "DollarSign", title: "Budget Tracking", description: "Budget against spent time and cost.", permissionKey: "projects.budget" },
      { icon: "Calendar", title: "Timeline", description: "Start and end dates and milestones of every project." },
    ],
    quickAction: { label: "Create Project", route: "/projects" },
  },
  "/tasks": {
    title: "Tasks",
    subtitle: "Task management",
    description: "Manage tasks across all your projects from a single view. Track status, assignments, deadlines, and subtask completion to keep work moving forward.",
    features: [
      { icon: "LayoutList", title: "Task Board", description: "Tasks as a list, a board by status or a timeline." },
      { icon: "CircleDot", title: "Status Tracking", description: "Move tasks through their statuses as work progresses." },
      { icon: "ListTree", title: "Subtasks", description: "Split a task into subtasks and see how many are done." },
      { icon: "UserCheck", title: "Assignments", description: "Give tasks to people and see who is doing what.", permissionKey: "projects.tasks" },
      { icon: "Flag", title: "Deadlines", description: "Due dates with overdue tasks marked." },
    ],
  },
  "/shifts": {
    title: "Shifts",
    subtitle: "Shift templates",
    description: "Your shifts, time off and leave balances, and the shift templates the schedule is built from.",
    features: [
      { icon: "CalendarClock", title: "My Shifts", description: "Your shifts on a calendar, week by week." },
      { icon: "CalendarOff", title: "Time Off", description: "Request time off and follow your leave balances." },
      { icon: "Users", title: "Team Shifts", description: "Who works when across the team." },
      { icon: "Layers", title: "Shift Templates", description: "Reusable shifts with their hours and breaks.", permissionKey: "shifts.templates" },
    ],
    quickAction: { label: "Create Shift Template", route: "/shifts" },
  },
  "/schedule": {
    title: "Schedule",
    subtitle: "Employee scheduling",
    description: "Plan who works when: assign shifts, add events and see the week or month for a team.",
    features: [
      { icon: "Calendar", title: "Calendar", description: "The team's shifts and events by week or month." },
      { icon: "CalendarPlus", title: "Assign Shifts", description: "Put people on shifts from your templates.", permissionKey: "shifts.assign" },
      { icon: "Bell", title: "Events", description: "Meetings and company events next to the shifts.", permissionKey: "shifts.events" },
      { icon: "Filter", title: "Team Filter", description: "Show one team or everyone." },
    ],
  },
  "/goals": {
    title: "Goals",
    subtitle: "Goal tracking",
    description: "Set goals for yourself, your team or the company and follow their progress.",
    features: [
      { icon: "Target", title: "My Goals", description: "Your own goals with their progress." },
      { icon: "Users", title: "Team Goals", description: "Goals shared by your team." },
      { icon: "TrendingUp", title: "Progress", description: "Update progress and see what is on track." },
      { icon: "Trophy", title: "Completion", description: "Finished goals are celebrated and kept." },
    ],
  },
  "/awards": {
    title: "Awards",
    subtitle: "Employee recognition",
    description: "Recognise good work: awards you received, those in your department and the leaderboard.",
    features: [
      { icon: "Medal", title: "My Awards", description: "Awards you have received, with their certificates." },
      { icon: "Building2", title: "Department Awards", description: "Recognition across your department." },
      { icon: "Trophy", title: "Leaderboard", description: "Who has been recognised most." },
      { icon: "Star", title: "Give Recognition", description: "Nominate a colleague for an award." },
    ],
  },
  "/clients": {
    title: "Clients",
    subtitle: "Client management",
    description: "Keep your clients, their contacts and their projects together.",
    features: [
      { icon: "Briefcase", title: "Client List", description: "Every client with its status and tier." },
      { icon: "Contact", title: "Contacts", description: "The people you deal with at each client." },
      { icon: "FolderKanban", title: "Client Projects", description: "Projects and billing linked to each client." },
      { icon: "Edit", title: "Manage Clients", description: "Add, edit and archive clients.", permissionKey: "clients.manage" },
    ],
    quickAction: { label: "Add Client", route: "/clients" },
  },
  "/support": {
    title: "Support",
    subtitle: "Ticket management",
    description: "Handle clients' incidents and change requests within their service levels.",
    features: [
      { icon: "AlertTriangle", title: "Incidents", description: "Problems reported by clients, by priority." },
      { icon: "GitPullRequest", title: "Change Requests", description: "Requested changes and their approval." },
      { icon: "Timer", title: "Service Levels", description: "Response and resolution times against the agreement." },
      { icon: "Filter", title: "Filters", description: "Find tickets by status, priority and client." },
    ],
  },
  "/billing": {
    title: "Billing",
    subtitle: "Invoicing & payments",
    description: "Invoice clients, follow payments and see revenue by client and by month.",
    features: [
      { icon: "Receipt", title: "Invoices", description: "Create and send invoices and follow their status.", permissionKey: "billing.invoices" },
      { icon: "CreditCard", title: "Payments", description: "Record payments and see what is outstanding." },
      { icon: "LineChart", title: "Revenue Overview", description: "Revenue by month and by client." },
      { icon: "ArrowLeftRight", title: "Transactions", description: "Money in and out in one ledger." },
    ],
    quickAction: { label: "Create Invoice", route: "/billing" },
  },
  "/payroll": {
    title: "Payroll",
    subtitle: "Compensation management",
    description: "Run payroll, review payslips and see pay costs for the company, departments and teams.",
    features: [
      { icon: "FileText", title: "My Payslips", description: "Your payslips and pay history." },
      { icon: "Users", title: "Team Payroll", description: "Pay costs of your team." },
      { icon: "Building2", title: "Department Payroll", description: "Pay costs per department." },
      { icon: "PlayCircle", title: "Payroll Runs", description: "Prepare, check and close a payroll run.", permissionKey: "payroll.company" },
      { icon: "Banknote", title: "Company Payroll", description: "Company-wide pay costs and components.", permissionKey: "payroll.company" },
    ],
  },
  "/expenses": {
    title: "Expenses",
    subtitle: "Expense tracking",
    description: "Follow what the company spends: vendor bills, operating expenses and assets.",
    features: [
      { icon: "PieChart", title: "Overview", description: "Spending by category over the period." },
      { icon: "Receipt", title: "Vendor Bills", description: "Bills from suppliers and their due dates." },
      { icon: "Wallet", title: "Operating Expenses", description: "Rent, software and other running costs." },
      { icon: "Package", title: "Assets", description: "Equipment the company owns and its value." },
    ],
  },
  "/profit": {
    title: "Profit",
    subtitle: "Financial analysis",
    description: "Revenue, costs and profit over time, and where the margin comes from.",
    features: [
      { icon: "TrendingUp", title: "Profit Summary", description: "Revenue, costs, net profit and margin for the period." },
      { icon: "BarChart3", title: "Revenue Analysis", description: "Revenue by client and project." },
      { icon: "TrendingDown", title: "Cost Breakdown", description: "Where the money goes: payroll, expenses and more." },
      { icon: "LineChart", title: "Trends", description: "Month-by-month trends of revenue and profit." },
    ],
  },
  "/settings": {
    title: "Settings",
    subtitle: "App configuration",
    description: "Your own preferences: look, security, notifications and how the timer detects your activity.",
    features: [
      { icon: "Palette", title: "Appearance", description: "Theme and language of the app." },
      { icon: "Shield", title: "Security", description: "Two-factor sign-in and connected assistants." },
      { icon: "Bell", title: "Notifications", description: "Which e-mails you receive." },
      { icon: "Activity", title: "Activity Detection", description: "Tracking mode and how your activity is classified." },
    ],
  },
};

// The route's help with the features the user may not view left out.
export function getPageHelp(route: string, hasViewAny: (permissionKey: string) => boolean): PageHelp | null {
  const entry = Object.hasOwn(PAGE_HELP, route) ? PAGE_HELP[route] : undefined;
  if (!entry) return null;
  const visible = (features: readonly PageHelpEntryFeature[]) =>
    features
      .filter((f) => f.permissionKey === undefined || hasViewAny(f.permissionKey))
      .map(({ icon, title, description }) => ({ icon, title, description }));
  return {
    ...entry,
    features: visible(entry.features),
    ...(entry.managementFeatures ? { managementFeatures: visible(entry.managementFeatures) } : {}),
  };
}
