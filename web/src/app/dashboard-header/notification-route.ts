// Where opening a notification takes the user: the first rule that applies
// to its type, the type of the record it is about and that record's id.
// `null` means there is nowhere to go (or the user may not go there) and the
// panel stays open. Ids are escaped into the address. Pure.
import { idText } from "../../api/records/identity";
import type { PermissionChecks } from "../../domains/people/permissions/permission-checks";

export type RoutedNotification = {
  type?: string | null;
  entity_type?: string | null;
  entity_id?: unknown;
};

export type RouteChecks = Pick<PermissionChecks, "hasViewAny" | "canViewBilling" | "canViewExpenses" | "isAtLeast">;

const AI_SUBJECTS = new Set(["ai", "ai_employee", "employee"]);

type PlainRule = string | ((checks: RouteChecks) => string | null);

const BY_ENTITY_TYPE: Readonly<Record<string, PlainRule>> = {
  payroll: "/payroll",
  payroll_run: "/payroll",
  leave: "/shifts",
  invoice: (c) => (c.canViewBilling() ? "/billing" : null),
  vendor_bill: (c) => (c.canViewExpenses() ? "/expenses" : null),
  goal: "/goals",
  award: "/awards",
  employee: "/team",
  shift: "/shifts",
  event: "/schedule",
  time_entry: "/performance",
  role: (c) => (c.isAtLeast("mLevelExecutive") ? "/roles" : null),
};

export function notificationTarget(notification: RoutedNotification, checks: RouteChecks): string | null {
  const type = notification.type ?? "";
  const entityType = notification.entity_type || type;
  const rawId = idText(notification.entity_id);
  const id = rawId ? encodeURIComponent(rawId) : "";

  if (type === "ai_decision" || type === "ai_decision_digest") return "/approvals?tab=ai-decisions";
  if (id) {
    if (entityType === "war_room") return `/support?tab=warrooms&war_room=${id}`;
    if (entityType === "incident") return `/support?incident=${id}`;
    if (entityType === "change_request") return `/support?change_request=${id}`;
    if (entityType === "project") return `/projects/${id}`;
    if (entityType === "client") return `/clients/${id}`;
    if (type === "ai_escalation" && AI_SUBJECTS.has(entityType)) {
      return checks.hasViewAny("ai_employees.view") ? `/team/ai/${id}` : null;
    }
    if (entityType === "chat") return `/chat?c=${id}`;
  }
  const rule = Object.hasOwn(BY_ENTITY_TYPE, entityType) ? BY_ENTITY_TYPE[entityType]! : null;
  if (rule === null) return null;
  return typeof rule === "string" ? rule : rule(checks);
}
