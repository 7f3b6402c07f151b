// What each page of the dashboard is, for the window title and for the native
// side's attribution: pages of mode `neutral` are where project work happens
// (attribution goes on as usual), pages of mode `none` are administration and
// reporting (no time is placed while they are in front). Keyed by the first
// segment of the path; labels are `sidebar` keys with English fallbacks.

export type SurfaceMode = "neutral" | "none";

export type RouteSurface = { mode: SurfaceMode; labelKey: string; fallback: string };

const row = (mode: SurfaceMode, key: string, fallback: string): RouteSurface => ({
  mode,
  labelKey: `sidebar:${key}`,
  fallback,
});

export const ROUTE_SURFACES: Readonly<Record<string, RouteSurface>> = {
  "": row("neutral", "dashboard", "Dashboard"),
  performance: row("none", "performance", "Performance"),
  settings: row("none", "settings", "Settings"),
  payroll: row("none", "payroll", "Payroll"),
  billing: row("none", "billing", "Billing"),
  expenses: row("none", "expenses", "Expenses"),
  profit: row("none", "profit", "Profit"),
  team: row("none", "team", "Team"),
  department: row("none", "department", "Department"),
  organization: row("none", "organization", "Organization"),
  shifts: row("none", "shifts", "Shifts"),
  schedule: row("none", "schedule", "Schedule"),
  goals: row("none", "goals", "Goals"),
  notebook: row("none", "notebook", "Notebook"),
  awards: row("none", "awards", "Awards"),
  roles: row("none", "roles", "Roles"),
  approvals: row("none", "approvals", "Approvals"),
  "classification-rules": row("none", "classificationRules", "Activity Classification"),
  legal: row("none", "legal", "Legal & Privacy"),
  projects: row("neutral", "projects", "Projects"),
  tasks: row("neutral", "tasks", "Tasks"),
  clients: row("neutral", "clients", "Clients"),
  support: row("neutral", "support", "Support"),
  chat: row("neutral", "chat", "Chat"),
  meetings: row("neutral", "meetings", "Meetings"),
};

export function routeSurfaceOf(segment: string | null): RouteSurface | null {
  if (segment === null || !Object.hasOwn(ROUTE_SURFACES, segment)) return null;
  return ROUTE_SURFACES[segment] ?? null;
}

// The first segment of a router path: the text between the first and the
// second "/", the empty text when there is none ("/" itself).
export function routeSegmentOf(path: string): string {
  const first = path.indexOf("/");
  if (first < 0) return "";
  const second = path.indexOf("/", first + 1);
  return second < 0 ? path.slice(first + 1) : path.slice(first + 1, second);
}
