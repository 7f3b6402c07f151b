// The rules of the roles page: how a role's pay and permissions read, who
// holds it, which roles the filters keep, what a duplicate sends, when a role
// may be deleted and which roles a viewer may manage. Pure; a role's access
// level entry comes in from the caller.

export type RoleLike = {
  id?: unknown;
  name?: string | null;
  description?: string | null;
  type?: string | null;
  access_level?: number | string | null;
  base_salaries?: Record<string, unknown> | null;
  currency?: string | null;
  max_occupancy?: number | null;
  permissions?: Record<string, unknown> | null;
};

export type HolderLike = { id?: unknown; role_id?: unknown; status?: unknown };

export type LevelEntry = { level: number; key: string; type: string };

export const ROLE_TYPE_FILTERS = ["all", "executive", "management", "team_leader", "team_member"] as const;
export type RoleTypeFilter = (typeof ROLE_TYPE_FILTERS)[number];

const idOf = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

const SYMBOLS: Record<string, string> = { EUR: "€", USD: "$", GBP: "£", BGN: "lv" };

export function roleCurrencySymbol(currency: string | null | undefined): string {
  const code = currency || "EUR";
  return SYMBOLS[code] ?? code;
}

const amount = (value: unknown): number => (typeof value === "number" && Number.isFinite(value) ? value : 0);

const WHOLE = new Intl.NumberFormat("en-US", { maximumFractionDigits: 0 });
const CENTS = new Intl.NumberFormat("en-US", { minimumFractionDigits: 2, maximumFractionDigits: 2 });

// A monthly amount when the role has one, else its hourly rate.
export function formatRoleSalary(role: RoleLike): string {
  const salaries = role.base_salaries;
  if (!salaries) return "--";
  const symbol = roleCurrencySymbol(role.currency);
  const fixed = amount(salaries.fixed);
  if (fixed > 0) return `${symbol}${WHOLE.format(fixed)}`;
  const perHour = amount(salaries.perHour);
  if (perHour > 0) return `${symbol}${CENTS.format(perHour)}/hr`;
  return "--";
}

export function countActivePermissions(permissions: Record<string, unknown> | null | undefined): number {
  return permissions ? Object.values(permissions).filter((value) => value !== "none").length : 0;
}

const isActive = (holder: HolderLike) => {
  const status = holder.status;
  return !(status !== null && typeof status === "object" && (status as { is_active?: unknown }).is_active === false);
};

// Holders are the active employees carrying the role; inactive ones who
// still carry it do not count.
export function roleHolders<H extends HolderLike>(role: RoleLike, employees: readonly H[]): H[] {
  const id = idOf(role.id);
  return id === "" ? [] : employees.filter((e) => isActive(e) && idOf(e.role_id) === id);
}

export type DeleteGuard = { kind: "blocked"; count: number } | { kind: "confirm" };

export function deleteGuard(role: RoleLike, employees: readonly HolderLike[]): DeleteGuard {
  const count = roleHolders(role, employees).length;
  return count > 0 ? { kind: "blocked", count } : { kind: "confirm" };
}

// The name is searched as typed, spaces included; a blank search keeps all.
export function matchesRoleSearch(role: RoleLike, search: string): boolean {
  if (search.trim() === "") return true;
  return (role.name ?? "").toLowerCase().includes(search.toLowerCase());
}

export function matchesRoleType(level: LevelEntry, filter: RoleTypeFilter): boolean {
  if (filter === "all") return true;
  if (filter === "executive") return level.key === "executive" || level.key === "owner";
  return level.key === filter;
}

// The viewer's own rank or one below it; a viewer without a level ranks 5.
export function mayManageRole(level: LevelEntry, viewerRank: number, mayManageRoles: boolean): boolean {
  return mayManageRoles && level.level >= viewerRank;
}

export function duplicateRoleBody(role: RoleLike, level: LevelEntry) {
  const accessLevel = role.access_level === null || role.access_level === undefined || role.access_level === "" ? level.level : role.access_level;
  return {
    name: `Copy of ${role.name ?? ""}`,
    description: role.description ?? "",
    type: level.type,
    access_level: accessLevel,
    base_salaries: role.base_salaries ?? {},
    currency: role.currency || "EUR",
    max_occupancy: role.max_occupancy ?? null,
    permissions: role.permissions ?? {},
  };
}

export type RoleStats = { totalRoles: number; assigned: number; unassigned: number };

export function roleStats(roles: readonly RoleLike[], employees: readonly HolderLike[]): RoleStats {
  const active = employees.filter(isActive);
  const assigned = new Set(active.filter((e) => idOf(e.role_id) !== "").map((e, i) => idOf(e.id) || `#${i}`));
  return { totalRoles: roles.length, assigned: assigned.size, unassigned: active.filter((e) => idOf(e.role_id) === "").length };
}

// A fixed amount is monthly; an hourly rate becomes monthly at the company's
// weekly hours (40 when unset) over 52 weeks and 12 months. Only roles paid
// in the company's currency take part, as amounts of two currencies cannot
// be averaged; null when none has a salary.
export function averageMonthlySalary(roles: readonly RoleLike[], currency: string, weeklyHours: number): number | null {
  const hours = weeklyHours > 0 ? weeklyHours : 40;
  const monthly: number[] = [];
  for (const role of roles) {
    if ((role.currency || "EUR") !== currency) continue;
    const fixed = amount(role.base_salaries?.fixed);
    const perHour = amount(role.base_salaries?.perHour);
    if (fixed > 0) monthly.push(fixed);
    else if (perHour > 0) monthly.push((perHour * hours * 52) / 12);
  }
  if (monthly.length === 0) return null;
  return Math.round(monthly.reduce((sum, v) => sum + v, 0) / monthly.length);
}

export function formatWholeNumber(value: number | null): string {
  return value === null ? "--" : WHOLE.format(value);
}

// "senior_lead" reads "Senior lead".
export function seniorityText(value: string | null | undefined): string {
  const text = (value ?? "").replace(/_/g, " ").trim();
  return text === "" ? "—" : text.charAt(0).toUpperCase() + text.slice(1);
}
