// The signed-in employee as the session keeps it: a fixed subset of the
// service's `/employees/me` record, shaped once here so every reader sees the
// same types (the access level always as text, permissions always objects).
import { z } from "zod/mini";

import type { PermissionMap } from "../api/records/people";

export type EmployeeCopy = {
  id: string;
  platform_user_id: string | null;
  name?: string;
  email?: string;
  access_level: string;
  team_id?: string | null;
  role_id?: string | null;
  department_id?: string | null;
  timezone: string | null;
  custom_permissions: PermissionMap;
  effective_permissions: PermissionMap;
  onboarding_completed: boolean;
  placement_pending: boolean;
};

const idValue = z.pipe(z.union([z.string(), z.number()]), z.transform(String));
const permissions = z.nullish(z.record(z.string(), z.unknown()));

const serviceRecord = z.object({
  id: z.nullish(idValue),
  _id: z.nullish(idValue),
  platform_user_id: z.nullish(z.union([z.string(), z.number()])),
  name: z.nullish(z.string()),
  email: z.nullish(z.string()),
  access_level: z.nullish(z.union([z.string(), z.number()])),
  team_id: z.nullish(idValue),
  role_id: z.nullish(idValue),
  department_id: z.nullish(idValue),
  timezone: z.nullish(z.string()),
  custom_permissions: permissions,
  effective_permissions: permissions,
  onboarding_completed: z.nullish(z.boolean()),
  placement_pending: z.optional(z.unknown()),
});

export class EmployeeRecordError extends Error {
  override readonly name = "EmployeeRecordError";
}

function optional<K extends string, V>(key: K, value: V | null | undefined): Partial<Record<K, V | null>> {
  return value === undefined ? {} : ({ [key]: value } as Record<K, V | null>);
}

export function buildEmployeeCopy(record: unknown): EmployeeCopy {
  const parsed = serviceRecord.safeParse(record);
  if (!parsed.success) throw new EmployeeRecordError("The service's employee record is malformed");
  const r = parsed.data;
  const id = r.id ?? r._id;
  if (!id) throw new EmployeeRecordError("The service's employee record has no id");
  const custom = (r.custom_permissions ?? {}) as PermissionMap;
  return {
    id,
    platform_user_id: r.platform_user_id == null ? null : String(r.platform_user_id),
    ...(r.name == null ? {} : { name: r.name }),
    ...(r.email == null ? {} : { email: r.email }),
    access_level: r.access_level == null ? "" : String(r.access_level),
    ...optional("team_id", r.team_id),
    ...optional("role_id", r.role_id),
    ...optional("department_id", r.department_id),
    timezone: r.timezone ?? null,
    custom_permissions: custom,
    effective_permissions: (r.effective_permissions ?? r.custom_permissions ?? {}) as PermissionMap,
    onboarding_completed: r.onboarding_completed ?? false,
    placement_pending: r.placement_pending === true,
  };
}

// A kept copy read back at start: it must at least name the employee.
export function parseKeptEmployee(json: string): EmployeeCopy | null {
  try {
    const value: unknown = JSON.parse(json);
    if (!value || typeof value !== "object" || typeof (value as { id?: unknown }).id !== "string") return null;
    return value as EmployeeCopy;
  } catch {
    return null;
  }
}
