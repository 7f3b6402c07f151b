// The permission catalogue: every action a role can be granted, grouped by
// area, and the four organisational scopes each grant applies to. Built once
// at load and never changed; the role editor, the permission matrix and the
// checks all read this one table. No state, safe to import anywhere.

export const PERMISSION_SCOPES = ["own_team", "other_team", "own_dept", "other_dept"] as const;
export type PermissionScope = (typeof PERMISSION_SCOPES)[number];

export const PERMISSION_SCOPE_LABELS: Record<PermissionScope, string> = {
  own_team: "Own Team",
  other_team: "Other Teams",
  own_dept: "Own Dept",
  other_dept: "Other Depts",
};

export const PERMISSION_SCOPE_LABEL_KEYS: Record<PermissionScope, string> = {
  own_team: "scopeOwnTeam",
  other_team: "scopeOtherTeams",
  own_dept: "scopeOwnDept",
  other_dept: "scopeOtherDepts",
};

export type PermissionLevel = "none" | "view" | "edit";
export const PERMISSION_LEVEL_RANK: Record<PermissionLevel, number> = { none: 0, view: 1, edit: 2 };

// Only granted keys are present; an absent key means "none".
export type PermissionMap = Record<string, "view" | "edit">;

export type PermissionAction = {
  key: string;
  label: string;
  labelKey?: string;
  description?: string;
  descriptionKey?: string;
  global: boolean;
  viewOnly: boolean;
};

export type PermissionCategory = {
  category: string;
  label: string;
  labelKey?: string;
  actions: PermissionAction[];
};

// name, label, flags ("G" global, "V" view only), optional description key suffix
type ActionRow = [name: string, label: string, flags: string, descSuffix?: string];

const pascal = (label: string) =>
  label
    .split(/[^A-Za-z0-9]+/)
    .filter(Boolean)
    .map((w) => w[0]!.toUpperCase() + w.slice(1))
    .join("");

const CATEGORY_ROWS: Array<[category: string, label: string, rows: ActionRow[]]> = [
  ["roles", "Roles", [
    ["manage", "Manage roles", "G"],
    ["salary", "Role salary settings", "G"],
    ["permissions", "Role permissions", "G"],
  ]],
  ["dept_teams", "Departments & Teams", [
    ["performance", "Performance", "G", "PerformanceDept"],
    ["details", "Details", "G"],
    ["management", "Management", ""],
    ["remove_rights", "Remove rights", "G"],
    ["add_rights", "Add rights", "G"],
  ]],
  ["employees", "Employees", [
    ["performance", "Performance", "G", "PerformanceEmp"],
    ["edit", "Edit details", ""],
    ["salary", "Salary", ""],
    ["role", "Role", ""],
    ["transfer", "Transfer", ""],
    ["remove", "Remove", ""],
    ["add", "Add", ""],
    ["seniority", "Seniority", ""],
    ["reporting", "Reporting line", ""],
  ]],
  ["projects", "Projects", [
    ["manage", "Manage projects", "G"],
    ["statuses", "Project statuses", "G"],
    ["tasks", "Tasks", "G"],
    ["task_statuses", "Task statuses", "G"],
    ["subtask_statuses", "Subtask statuses", "G"],
    ["details", "Project details", "G"],
    ["budget", "Budget & billing", "G"],
    ["assignments", "Team assignments", "G"],
    ["notes", "Notes", "G"],
    ["files", "Files", "G"],
    ["whiteboard", "Whiteboard", "G"],
    ["milestones", "Milestones", "G"],
  ]],
  ["shifts", "Shifts", [
    ["employee_shifts", "Employee shifts", "G"],
    ["templates", "Shift templates", "G"],
    ["assign", "Assign shifts", "G"],
    ["events", "Schedule events", "G"],
    ["leave_balances", "Leave balances", "GV"],
    ["statistics", "Shift statistics", "GV"],
  ]],
  ["goals", "Goals", [["manage", "Manage goals", "G"]]],
  ["clients", "Clients", [
    ["manage", "Manage clients", "G"],
    ["statuses", "Client statuses", "G"],
    ["tiers", "Client tiers", "G"],
  ]],
  ["billing", "Billing", [
    ["invoices", "Invoices", "G"],
    ["transactions", "Transactions", "G"],
  ]],
  ["payroll", "Payroll", [["company", "Company payroll", "G"]]],
  ["expenses", "Expenses", [
    ["vendor_bills", "Vendor bills", "G"],
    ["operating", "Operating expenses", "G"],
    ["assets", "Company assets", "G"],
  ]],
  ["profit", "Profit", [["view", "View profit", "GV"]]],
  ["support", "Support", [
    ["incidents", "Incidents", "G"],
    ["change_requests", "Change requests", "G"],
    ["tickets", "Support tickets", "G"],
    ["war_rooms", "War rooms", "G"],
  ]],
  ["workspace_settings", "Workspace Settings", [
    ["general", "Workspace settings", "G"],
    ["holidays", "Company holidays", "G"],
    ["leave_types", "Leave types", "G"],
    ["termination", "Termination settings", "G"],
  ]],
  ["approvals", "Approvals", [["manage", "Manage approvals", "G"]]],
  ["awards", "Awards", [["org_view", "View org awards", "GV"]]],
  ["classification_rules", "Activity Classification", [["edit", "Edit classification rules", "G"]]],
  ["workforce_notices", "Workforce Notices", [["edit", "Edit workforce notices", "G"]]],
  ["portal_notices", "Client Portal Notices", [["edit", "Edit client portal notices", "G"]]],
  ["ai_employees", "AI employees", [
    ["view", "View AI employees", "GV"],
    ["manage", "Manage AI employees (hire, approve, cap)", "G"],
  ]],
];

export const PERMISSION_CATALOG: readonly PermissionCategory[] = CATEGORY_ROWS.map(([category, label, rows]) => ({
  category,
  label,
  labelKey: `permCat_${category}`,
  actions: rows.map(([name, actionLabel, flags, descSuffix]) => ({
    key: `${category}.${name}`,
    label: actionLabel,
    labelKey: `permAction${pascal(actionLabel)}`,
    descriptionKey: `permDesc${descSuffix ?? pascal(actionLabel)}`,
    global: flags.includes("G"),
    viewOnly: flags.includes("V"),
  })),
}));

export const permissionKey = (action: string, scope: PermissionScope) => `${action}.${scope}`;

export const ALL_PERMISSION_KEYS: readonly string[] = PERMISSION_CATALOG.flatMap((c) =>
  c.actions.flatMap((a) => PERMISSION_SCOPES.map((s) => permissionKey(a.key, s))),
);
