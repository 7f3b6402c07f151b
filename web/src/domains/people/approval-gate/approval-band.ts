// Which of the three ways a change is offered to one employee: made at once
// (`direct`), sent as an approval request (`request`), or not at all
// (`hidden`). Pure; the hook in use-approval-gate.ts feeds it the signed-in
// employee.
import { permissionChecks, type PermissionSubject } from "../permissions/permission-checks";
import { ACTION_PERMISSIONS, actionRuleOf, changeKey, type AccessLevelNumber, type ActionRule } from "./action-rules";

export type ApprovalBand = "direct" | "request" | "hidden";

export type GuardedChange = { entityType: string; action: string };

// The stored level as the gate reads it: an integer from 1 to 5 (as a number
// or as its text), anything else counts as a team member.
export function storedLevel(value: unknown): AccessLevelNumber | null {
  const n = typeof value === "number" ? value : typeof value === "string" && /^\s*\d+\s*$/.test(value) ? Number(value) : NaN;
  return Number.isInteger(n) && n >= 1 && n <= 5 ? (n as AccessLevelNumber) : null;
}

export function gateLevel(value: unknown): AccessLevelNumber {
  return storedLevel(value) ?? 5;
}

export function approvalBand(rule: ActionRule | undefined, level: AccessLevelNumber, hasPermission: boolean): ApprovalBand {
  if (!rule || !rule.requiresApproval) return hasPermission ? "direct" : "hidden";
  if (hasPermission) return level <= rule.minApproverLevel ? "direct" : "request";
  return rule.requestableBy !== undefined && level <= rule.requestableBy ? "request" : "hidden";
}

export type GateDecision = {
  band: ApprovalBand;
  hasPermission: boolean;
  rule: ActionRule | undefined;
  level: AccessLevelNumber;
};

export function gateDecision(employee: PermissionSubject | null | undefined, change: GuardedChange): GateDecision {
  const rule = actionRuleOf(change.entityType, change.action);
  const permission = ACTION_PERMISSIONS[changeKey(change.entityType, change.action)];
  const hasPermission = permission === undefined ? true : permissionChecks(employee).hasEditAny(permission);
  const level = gateLevel(employee?.access_level);
  return { band: approvalBand(rule, level, hasPermission), hasPermission, rule, level };
}
