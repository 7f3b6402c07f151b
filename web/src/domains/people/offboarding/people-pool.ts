// What the lists of the two system departments (the unassigned pool and the
// dismissed employees) share: role names by id, the search, the week's
// productivity and the seniority and date cells. Pure apart from the unit and seniority texts passed in.
import { format, isValid, parseISO } from "date-fns";
import type { Locale } from "date-fns";

import { listOf } from "../../../api/records/list-reply";
import { seniorityWord } from "../seniority-words";

type Loose = Record<string, unknown>;

export type PoolEmployee = Loose & {
  id?: unknown;
  _id?: unknown;
  name?: string;
  email?: string;
  role_id?: unknown;
  seniority_level?: unknown;
  hire_date?: unknown;
  status?: unknown;
  activity_status?: string;
};

const isObject = (v: unknown): v is Loose => typeof v === "object" && v !== null && !Array.isArray(v);

export function idOf(record: { id?: unknown; _id?: unknown }): string {
  const id = record.id ?? record._id;
  return id === undefined || id === null ? "" : String(id);
}

export function roleNamesById(roles: readonly Loose[]): Map<string, string> {
  const names = new Map<string, string>();
  for (const role of roles) {
    const name = typeof role.name === "string" ? role.name : "";
    for (const key of [role.id, role._id]) if (key !== undefined && key !== null) names.set(String(key), name);
  }
  return names;
}

export function roleNameOf(e: PoolEmployee, roles: Map<string, string>): string | null {
  return e.role_id === undefined || e.role_id === null ? null : roles.get(String(e.role_id)) || null;
}

// A blank search keeps everyone; otherwise any of the texts must contain it.
export function matchesSearch(search: string, texts: readonly (string | null | undefined)[]): boolean {
  const needle = search.trim().toLowerCase();
  if (needle === "") return true;
  return texts.some((t) => typeof t === "string" && t.toLowerCase().includes(needle));
}

export function seniorityText(level: unknown, t: (key: string) => string): string {
  if (typeof level !== "string" || level === "") return "--";
  return seniorityWord(level, t);
}

export function dayText(value: unknown, locale?: Locale): string {
  if (typeof value !== "string" || value === "") return "--";
  const day = /^\d{4}-\d{2}-\d{2}$/.test(value) ? parseISO(value) : new Date(value);
  return isValid(day) ? format(day, "MMM d, yyyy", locale ? { locale } : undefined) : "--";
}

export const isActiveEmployee = (e: PoolEmployee) => !(isObject(e.status) && e.status.is_active === false);

export const statusField = (e: PoolEmployee, key: string): unknown => (isObject(e.status) ? e.status[key] : undefined);

export type WeekAmounts = { productive?: unknown; idle?: unknown; break?: unknown; overtime?: unknown };

const amount = (v: unknown) => (typeof v === "number" && Number.isFinite(v) ? v : Number(v) || 0);

// Productive and overtime over everything tracked, in whole per cent.
export function weekProductivity(reply: unknown): number {
  let worked = 0;
  let total = 0;
  for (const row of listOf<WeekAmounts>(reply)) {
    if (!isObject(row)) continue;
    const productive = amount(row.productive) + amount(row.overtime);
    worked += productive;
    total += productive + amount(row.idle) + amount(row.break);
  }
  return total > 0 ? Math.round((worked / total) * 100) : 0;
}

export function productivityColor(share: number): string {
  if (share >= 70) return "#4CAF50";
  if (share >= 40) return "#FFC107";
  return "#EF5350";
}
