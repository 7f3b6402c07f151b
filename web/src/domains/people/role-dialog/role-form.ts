// The role form's arithmetic and matrix rules, apart from the dialog: the
// pay conversions between a monthly salary and an hourly rate, the cycling
// of one matrix cell, the bulk buttons of a category, the levels a user may
// give, the form's rules and the body sent on saving. Pure.
import { z } from "zod";

import { ACCESS_LEVEL_BY_NUMBER, accessLevelOf } from "../permissions/access-levels";
import {
  PERMISSION_CATALOG,
  PERMISSION_SCOPES,
  permissionKey,
  type PermissionAction,
  type PermissionCategory,
  type PermissionLevel,
  type PermissionMap,
} from "../permissions/catalog";
import { setPermissionLevel } from "../permissions/set-permission-level";

export const DEFAULT_WEEKLY_HOURS = 40;
export const HIDDEN_CATEGORIES: ReadonlySet<string> = new Set(["workforce_notices", "portal_notices"]);

export const roundCents = (value: number) => Math.round((value + Number.EPSILON) * 100) / 100;

export function monthlyHours(weeklyHours: number | null | undefined): number {
  const weekly = typeof weeklyHours === "number" && weeklyHours > 0 ? weeklyHours : DEFAULT_WEEKLY_HOURS;
  return (weekly * 52) / 12;
}

const positive = (value: number | null | undefined): value is number =>
  typeof value === "number" && Number.isFinite(value) && value > 0;

// The hourly rate for a monthly salary; none for an empty or zero salary, so
// that the other field is left as it is.
export function hourlyFromMonthly(monthly: number | null | undefined, weeklyHours?: number | null): number | null {
  return positive(monthly) ? roundCents(monthly / monthlyHours(weeklyHours)) : null;
}

export function monthlyFromHourly(hourly: number | null | undefined, weeklyHours?: number | null): number | null {
  return positive(hourly) ? roundCents(hourly * monthlyHours(weeklyHours)) : null;
}

export function nextCellLevel(current: PermissionLevel, viewOnly: boolean): PermissionLevel {
  if (viewOnly) return current === "none" ? "view" : "none";
  return current === "none" ? "view" : current === "view" ? "edit" : "none";
}

// A view-only action never holds "edit": a stored one reads as "view".
export function cellLevel(map: PermissionMap, action: PermissionAction, scope: (typeof PERMISSION_SCOPES)[number]): PermissionLevel {
  const level = map[permissionKey(action.key, scope)] ?? "none";
  return action.viewOnly && level === "edit" ? "view" : level;
}

// One click on a cell. A global action is one cell standing for all four
// scopes; a scoped one changes its scope and the scopes it implies.
export function cycleCell(
  map: PermissionMap,
  action: PermissionAction,
  scope: (typeof PERMISSION_SCOPES)[number],
): PermissionMap {
  const level = nextCellLevel(cellLevel(map, action, scope), action.viewOnly);
  if (!action.global) return setPermissionLevel(map, action.key, scope, level);
  const next = { ...map };
  for (const s of PERMISSION_SCOPES) {
    const key = permissionKey(action.key, s);
    if (level === "none") delete next[key];
    else next[key] = level;
  }
  return next;
}

export function setCategoryLevel(map: PermissionMap, category: PermissionCategory, level: PermissionLevel): PermissionMap {
  const next = { ...map };
  for (const action of category.actions) {
    const own = action.viewOnly && level === "edit" ? "view" : level;
    for (const s of PERMISSION_SCOPES) {
      const key = permissionKey(action.key, s);
      if (own === "none") delete next[key];
      else next[key] = own;
    }
  }
  return next;
}

export const categoryAllowsEdit = (category: PermissionCategory) => category.actions.some((a) => !a.viewOnly);

// The granted cells a category's header counts: scoped actions only.
export function grantedCount(map: PermissionMap, category: PermissionCategory): number {
  return category.actions
    .filter((a) => !a.global)
    .reduce((n, a) => n + PERMISSION_SCOPES.filter((s) => cellLevel(map, a, s) !== "none").length, 0);
}

export const shownCategories = (): PermissionCategory[] =>
  PERMISSION_CATALOG.filter((c) => !HIDDEN_CATEGORIES.has(c.category));

// A role's stored permissions as the matrix holds them: only "view" and
// "edit" survive.
export function matrixFromRole(permissions: Record<string, unknown> | null | undefined): PermissionMap {
  const map: PermissionMap = {};
  for (const [key, value] of Object.entries(permissions ?? {})) {
    if (value === "view" || value === "edit") map[key] = value;
  }
  return map;
}

// Level numbers run from 1 (owner) to 5 (team member); a user may give only
// their own level or one below it. No level of one's own counts as 5.
export function grantableLevels(own: number | null | undefined, levels: readonly number[] = [1, 2, 3, 4, 5]): number[] {
  const mine = typeof own === "number" && own >= 1 && own <= 5 ? own : 5;
  return levels.filter((n) => n >= mine);
}

export function baseSalariesBody(fixed: number | null | undefined, perHour: number | null | undefined) {
  const body: { fixed?: number; perHour?: number } = {};
  if (positive(fixed)) body.fixed = fixed;
  if (positive(perHour)) body.perHour = perHour;
  return body;
}

// Texts of numbers as typed: empty, or a finite number of 0 or more. The
// messages are keys of the roles namespace.
const amountText = z
  .string()
  .trim()
  .refine((v) => v === "" || (Number.isFinite(Number(v)) && Number(v) >= 0), "mustBeZeroOrGreater");

export const roleFormSchema = z.object({
  name: z.string().trim().min(2, "nameMinLength"),
  description: z.string(),
  access_level: z.number().int().min(1).max(5),
  base_salary_fixed: amountText,
  base_salary_per_hour: amountText,
  max_occupancy: z
    .string()
    .trim()
    .refine((v) => v === "" || (/^\d+$/.test(v) && Number(v) >= 1), "maxOccupancyInvalid"),
});

export type RoleFormValues = z.input<typeof roleFormSchema>;

export type RoleRecordInput = {
  name?: string;
  description?: string;
  type?: string;
  access_level?: unknown;
  base_salaries?: Record<string, unknown>;
  max_occupancy?: unknown;
  permissions?: Record<string, unknown>;
};

const amountField = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? String(value) : "");

// The form as it opens: a role's own values when editing; when creating,
// the level of the role type's default, never above the user's own level.
export function initialRoleValues(role: RoleRecordInput | null | undefined, ownLevel: number | null | undefined): RoleFormValues {
  const mine = grantableLevels(ownLevel)[0] ?? 5;
  if (!role) {
    return {
      name: "",
      description: "",
      access_level: Math.max(accessLevelOf(null).level, mine),
      base_salary_fixed: "",
      base_salary_per_hour: "",
      max_occupancy: "",
    };
  }
  const occupancy = Number(role.max_occupancy);
  return {
    name: role.name ?? "",
    description: role.description ?? "",
    access_level: accessLevelOf(role).level,
    base_salary_fixed: amountField(role.base_salaries?.fixed),
    base_salary_per_hour: amountField(role.base_salaries?.perHour),
    max_occupancy: Number.isInteger(occupancy) && occupancy >= 1 ? String(occupancy) : "",
  };
}

const numberOf = (text: string) => (text.trim() === "" ? null : Number(text));

// What POST or PATCH /roles carries: the chosen level's type and number, the
// company's currency, only the granted cells, and only salaries above zero.
export function roleSaveBody(values: RoleFormValues, matrix: PermissionMap, currency: string) {
  const level = ACCESS_LEVEL_BY_NUMBER[values.access_level] ?? ACCESS_LEVEL_BY_NUMBER[5]!;
  const permissions: PermissionMap = {};
  for (const [key, value] of Object.entries(matrix)) {
    if (value === "view" || value === "edit") permissions[key] = value;
  }
  return {
    name: values.name.trim(),
    description: values.description,
    type: level.type,
    access_level: level.level,
    currency,
    max_occupancy: numberOf(values.max_occupancy),
    permissions,
    base_salaries: baseSalariesBody(numberOf(values.base_salary_fixed), numberOf(values.base_salary_per_hour)),
  };
}
