// The approval rules: for each guarded change, whether it needs approval,
// the most junior access level that may make it directly (holding its
// permission), the most junior level that may ask for it without the
// permission, the permission itself and the texts of the request. One table;
// every page that guards a change reads it through the approval gate.
// Access levels count from 1 (owner) to 5 (team member). Pure data.

export type AccessLevelNumber = 1 | 2 | 3 | 4 | 5;

export type ActionRule = {
  entityType: string;
  action: string;
  // Translation key (namespace common).
  label: string;
  requiresApproval: boolean;
  minApproverLevel: AccessLevelNumber;
  requestableBy?: AccessLevelNumber;
};

type Row = [
  entityType: string,
  action: string,
  requiresApproval: boolean,
  minApproverLevel: AccessLevelNumber,
  requestableBy: AccessLevelNumber | null,
  permission: string,
  hasRequestLabel: boolean,
];

const Y = true;
const N = false;

const ROWS: readonly Row[] = [
  ["department", "create", Y, 2, 4, "dept_teams.management", Y],
  ["department", "edit", Y, 2, 4, "dept_teams.details", Y],
  ["department", "change_reporting", Y, 1, 4, "dept_teams.management", Y],
  ["department", "add_team", Y, 3, 4, "dept_teams.add_rights", Y],
  ["department", "delete", Y, 1, 4, "dept_teams.management", Y],
  ["team", "edit", N, 5, null, "dept_teams.details", N],
  ["team", "change_manager", Y, 3, 4, "dept_teams.management", Y],
  ["team", "add_member", N, 5, null, "employees.add", N],
  ["team", "delete", Y, 3, 4, "dept_teams.remove_rights", Y],
  ["employee", "add", Y, 3, 4, "employees.add", Y],
  ["employee", "edit_details", N, 5, null, "employees.edit", N],
  ["employee", "change_permissions", Y, 3, 3, "roles.permissions", Y],
  ["employee", "change_role", Y, 3, 5, "employees.role", Y],
  ["employee", "change_seniority", Y, 4, 5, "employees.seniority", Y],
  ["employee", "change_compensation", Y, 3, 4, "employees.salary", Y],
  ["employee", "change_reporting", Y, 3, 5, "employees.reporting", Y],
  ["employee", "transfer", Y, 3, 5, "employees.transfer", Y],
  ["employee", "remove", Y, 4, 4, "employees.remove", Y],
  ["role", "create", Y, 3, 3, "roles.manage", Y],
  ["role", "edit", Y, 3, 3, "roles.manage", Y],
  ["role", "delete", Y, 3, 3, "roles.manage", Y],
  ["project", "create", Y, 4, 5, "projects.manage", Y],
  ["project", "delete", Y, 3, 4, "projects.manage", Y],
  ["project", "edit_budget", Y, 3, 4, "projects.budget", Y],
  ["project", "remove_member", Y, 4, 4, "projects.assignments", Y],
  ["project", "change_manager", Y, 3, 4, "projects.manage", Y],
  ["invoice", "send", Y, 3, null, "billing.invoices", Y],
  ["invoice", "mark_paid", Y, 3, null, "billing.invoices", Y],
  ["invoice", "delete", Y, 3, null, "billing.invoices", Y],
  ["transaction", "delete", Y, 3, null, "billing.transactions", Y],
  ["payroll", "run", Y, 2, null, "payroll.company", Y],
  ["payroll", "advance", Y, 2, null, "payroll.company", Y],
  ["payroll", "finalize", Y, 2, null, "payroll.company", Y],
  ["vendor_bill", "delete", Y, 3, null, "expenses.vendor_bills", Y],
  ["expense", "delete", Y, 3, null, "expenses.operating", Y],
  ["asset", "delete", Y, 3, null, "expenses.assets", Y],
  ["shift", "bulk_assign", Y, 4, null, "shifts.assign", Y],
  ["ai", "send_mail", Y, 5, 5, "ai_employees.manage", N],
  ["ai", "publish", Y, 5, 5, "ai_employees.manage", N],
  ["ai", "pay", Y, 3, 5, "ai_employees.manage", N],
  ["ai", "delete", Y, 5, 5, "ai_employees.manage", N],
  ["ai", "raise_cap", Y, 3, 5, "ai_employees.manage", N],
  ["ai", "propose_skill", Y, 5, 5, "ai_employees.manage", N],
  ["ai", "propose_work", Y, 5, 5, "ai_employees.manage", N],
  ["ai", "propose_plan", Y, 5, 5, "projects.tasks", N],
  ["ai", "propose_project", Y, 5, 5, "projects.manage", N],
  ["ai", "repo_push", Y, 5, 5, "ai_employees.manage", N],
  ["ai", "repo_merge", Y, 5, 5, "ai_employees.manage", N],
  ["ai", "repo_link", Y, 5, 5, "projects.details", N],
  ["ai", "repo_create", Y, 5, 5, "projects.details", N],
  ["ai", "incident_resolve", Y, 5, 5, "support.incidents", N],
  ["ai", "change_approve", Y, 5, 5, "support.change_requests", N],
];

export const changeKey = (entityType: string, action: string) => `${entityType}:${action}`;

export const ACTION_RULES: readonly ActionRule[] = ROWS.map(([entityType, action, requiresApproval, minApproverLevel, requestableBy]) => {
  const rule: ActionRule = {
    entityType,
    action,
    label: `actionRules.${entityType}.${action}`,
    requiresApproval,
    minApproverLevel,
  };
  if (requestableBy !== null) rule.requestableBy = requestableBy;
  return rule;
});

// The permission each change needs (tested as an edit grant in any scope).
export const ACTION_PERMISSIONS: Readonly<Record<string, string>> = Object.fromEntries(
  ROWS.map(([entityType, action, , , , permission]) => [changeKey(entityType, action), permission]),
);

// The changes with a request label of their own; the others read "Request Approval".
const OWN_REQUEST_LABEL = new Set(ROWS.filter((row) => row[6]).map(([e, a]) => changeKey(e, a)));

export function requestLabelKey(entityType: string, action: string): string | null {
  return OWN_REQUEST_LABEL.has(changeKey(entityType, action)) ? `requestLabels.${entityType}.${action}` : null;
}

const RULE_BY_CHANGE = new Map(ACTION_RULES.map((rule) => [changeKey(rule.entityType, rule.action), rule]));

export function actionRuleOf(entityType: string, action: string): ActionRule | undefined {
  return RULE_BY_CHANGE.get(changeKey(entityType, action));
}
