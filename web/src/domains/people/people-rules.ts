// The small rules the profile drawer and the people detail dialogs share:
// how a code or a secret is shown, which name, avatar, salary and status a
// record yields through its fallbacks, an award's owner and rarity, a leave
// card, the leader of a team and the head of a department. Pure functions of
// the service's records; dates are handled as yyyy-MM-dd texts.
import { format } from "date-fns";

import { entityId, idText } from "../../api/records/identity";
import type { Award, Department, EmployeeProfile, EmployeeSalary, LeaveBalance, Team, WorkSchedule } from "../../api/records/people";
import { numericOr } from "../../lib/finite-number";
import { parseIsoDay } from "../../ui/pickers/calendar-math";
import type { Locale } from "date-fns";

export const NO_VALUE = "—";

// "partTime" and "part_time" both read "Part Time".
export function humanizeCode(code: unknown): string {
  if (typeof code !== "string" && typeof code !== "number") return "";
  const text = String(code)
    .trim()
    .replace(/(\p{Ll})(\p{Lu})/gu, "$1 $2")
    .replace(/_/g, " ");
  return text
    .split(" ")
    .filter(Boolean)
    .map((word) => word.charAt(0).toUpperCase() + word.slice(1))
    .join(" ");
}

// Only the last four characters of an IBAN or a tax id are ever shown; the
// spaces banks print inside an IBAN are not characters of it.
export function maskSecret(value: unknown): string {
  if (typeof value !== "string" && typeof value !== "number") return "";
  const text = String(value).replace(/\s+/g, "");
  return text === "" ? "" : `···${text.slice(-4)}`;
}

// A service date (a day, or a timestamp whose first ten characters are its
// day) in the given pattern, or "—".
export function dateText(value: unknown, pattern: string, locale: Locale): string {
  const day = typeof value === "string" ? parseIsoDay(value.slice(0, 10)) : null;
  return day ? format(day, pattern, { locale }) : NO_VALUE;
}

export function employeeName(employee: { name?: string; first_name?: string; last_name?: string } | null | undefined): string {
  if (!employee) return "";
  if (employee.name?.trim()) return employee.name.trim();
  return [employee.first_name, employee.last_name].filter((p) => p?.trim()).join(" ");
}

export function avatarOf(employee: EmployeeProfile | null | undefined): string {
  return employee?.avatar_url || employee?.avatar || employee?.profile_picture_path || "";
}

// A record without a status counts as active, as everywhere else in the frame.
export function statusOf(status: unknown): { active: boolean; code: string } {
  if (status && typeof status === "object") {
    const active = (status as { is_active?: unknown }).is_active !== false;
    return { active, code: active ? "active" : "inactive" };
  }
  if (typeof status === "string" && status.trim() !== "") {
    return { active: status.trim().toLowerCase() === "active", code: status.trim() };
  }
  return { active: true, code: "active" };
}

export type SalaryView = { amount: number | null; currency: string; type: string; frequency: string; effectiveDate: string };

export function salaryOf(employee: EmployeeProfile): SalaryView {
  const salary: EmployeeSalary = employee.salary ?? {};
  return {
    amount: numericOr(salary.amount, null) ?? numericOr(employee.base_salary, null) ?? numericOr(employee.salary_amount, null),
    currency: salary.currency || employee.salary_currency || employee.currency || "EUR",
    type: salary.type || employee.salary_type || "",
    frequency: salary.pay_frequency || employee.pay_frequency || "",
    effectiveDate: salary.effective_date || employee.salary_effective_date || "",
  };
}

export function workScheduleOf(employee: EmployeeProfile): WorkSchedule {
  return employee.work_schedule ?? (employee.work_schedule_type ? { type: employee.work_schedule_type } : {});
}

// The code, a blank and the amount grouped by thousands: "EUR 4,200".
export function codeAndAmount(currency: string, amount: number): string {
  return `${currency} ${new Intl.NumberFormat("en-US", { maximumFractionDigits: 2 }).format(amount)}`;
}

export type LeaveCard = { name: string; remaining: number; total: number; usedPercent: number };

export function leaveCard(balance: LeaveBalance): LeaveCard {
  const total = numericOr(balance.total_days, null) ?? 0;
  const used = numericOr(balance.used_days, null) ?? 0;
  const remaining = numericOr(balance.remaining_days, null) ?? total - used;
  const usedPercent = total > 0 ? Math.min(100, Math.max(0, (used / total) * 100)) : 0;
  return { name: balance.leave_type_name?.trim() ?? "", remaining, total, usedPercent };
}

// Adding to an editable list: the trimmed text, unless it is empty or the
// list holds it already.
export function addListItem(list: readonly string[], text: string): string[] {
  const item = text.trim();
  if (item === "" || list.includes(item)) return [...list];
  return [...list, item];
}

export type Rarity = "common" | "rare" | "epic" | "legendary";

export function awardRarity(award: Pick<Award, "is_featured" | "reward_points" | "monetary_value">): Rarity {
  const points = numericOr(award.reward_points, null) ?? 0;
  const money = numericOr(award.monetary_value, null) ?? 0;
  if (award.is_featured === true || points >= 700) return "legendary";
  if (points >= 200 || money > 0) return "epic";
  if (points >= 50) return "rare";
  return "common";
}

export function awardBelongsTo(award: Award, employeeId: string): boolean {
  const owner = idText(award.user_id) || idText(award.recipient_id) || idText(award.employee_id);
  return employeeId !== "" && owner === employeeId;
}

export function awardTitle(award: Award): string {
  return award.title || award.name || award.award_title || "";
}

export function awardDate(award: Award): string {
  return award.issued_at || award.date_earned || award.awarded_date || award.created_at || "";
}

export function awardType(award: Award): string {
  return award.type || "achievement";
}

// ------------------------------------------------------------- lookups

export type NamedRecord = { _id?: unknown; id?: unknown; name?: string; first_name?: string; last_name?: string };

export function nameById(records: readonly NamedRecord[] | undefined): Map<string, string> {
  const map = new Map<string, string>();
  for (const record of records ?? []) {
    const id = entityId(record);
    if (id) map.set(id, employeeName(record));
  }
  return map;
}

export function teamLeaderId(team: Team): string {
  return idText(team.lead_id) || idText(team.leader_id) || idText(team.manager_id);
}

// The head named on the department, else the manager (or lead) of its
// executive team.
export function departmentHeadId(department: Department, teams: readonly Team[]): string {
  const named = idText(department.head_id) || idText(department.head_employee_id);
  if (named) return named;
  const id = entityId(department);
  const executive = teams.find((t) => t.is_executive_team === true && idText(t.department_id) === id);
  return executive ? idText(executive.manager_id) || idText(executive.lead_id) || idText(executive.leader_id) : "";
}

export function countWhere<T>(records: readonly T[] | undefined, field: keyof T, id: string): number {
  if (!id) return 0;
  return (records ?? []).filter((r) => idText(r[field]) === id).length;
}

// ---------------------------------------------------------------- roles

export const ROLE_LEVEL_KEYS: Readonly<Record<number, string>> = {
  1: "roleLevelCeo",
  2: "roleLevelCLevel",
  3: "roleLevelMLevel",
  4: "roleLevelTeamLeader",
  5: "roleLevelTeamMember",
};

// The label key of a role's access level, or the number for a level outside
// one to five.
export function roleLevel(value: unknown): { key: string } | { number: string } {
  if (value === undefined || value === null || value === "") return { key: ROLE_LEVEL_KEYS[5]! };
  const n = Number(value);
  const key = ROLE_LEVEL_KEYS[n];
  return key ? { key } : { number: String(value) };
}

export const ROLE_TYPE_TONES: Readonly<Record<string, string>> = {
  executive: "bg-amber-500/15 text-amber-600",
  department_head: "bg-violet-500/15 text-violet-600",
  team_leader: "bg-blue-500/15 text-blue-600",
  team_member: "bg-primary/15 text-primary",
};
export const MUTED_TONE = "bg-muted text-muted-foreground";

export type GrantedPermission = { key: string; shown: string; level: "view" | "edit" };

const levelOf = (value: unknown): "none" | "view" | "edit" => (value === "view" || value === "edit" ? value : "none");

export function rolePermissions(permissions: unknown): { granted: GrantedPermission[]; total: number } {
  if (!permissions || typeof permissions !== "object" || Array.isArray(permissions)) return { granted: [], total: 0 };
  const entries = Object.entries(permissions as Record<string, unknown>);
  const granted: GrantedPermission[] = [];
  for (const [key, value] of entries) {
    const level = levelOf(value);
    if (level !== "none") granted.push({ key, shown: key.split(".").join(" ‣ "), level });
  }
  return { granted, total: entries.length };
}

export function salaryRanges(baseSalaries: unknown): { label: string; amount: number }[] {
  if (!baseSalaries || typeof baseSalaries !== "object") return [];
  const rows: { label: string; amount: number }[] = [];
  for (const [key, value] of Object.entries(baseSalaries as Record<string, unknown>)) {
    const amount = numericOr(value, null);
    if (amount !== null) rows.push({ label: humanizeCode(key), amount });
  }
  return rows;
}

// ------------------------------------------------------------- schedule

const WEEKDAYS = ["sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"];

// Working days by the first three letters of their names in the interface
// language ("Mon, Tue"); a day the service names otherwise is humanised.
export function scheduleDaysText(days: readonly unknown[] | undefined, locale: Locale): string {
  const names = (days ?? []).map((day) => {
    const text = String(day ?? "").trim().toLowerCase();
    const at = WEEKDAYS.findIndex((w) => w === text || w.slice(0, 3) === text);
    // 2024-01-07 is a Sunday: the weekday's index is its offset from it.
    const name = at >= 0 ? format(new Date(2024, 0, 7 + at), "EEEE", { locale }) : humanizeCode(day);
    const short = Array.from(name).slice(0, 3).join("");
    return short.charAt(0).toUpperCase() + short.slice(1);
  });
  return names.filter(Boolean).join(", ");
}

export function scheduleHoursText(schedule: WorkSchedule): string {
  return schedule.start_time && schedule.end_time ? `${schedule.start_time} — ${schedule.end_time}` : "";
}
