// What the header's search box asks for and how the answers become rows.
// The service does the matching; here only the categories on offer, the
// per-category limits and the row texts are decided.
import { translateSystemLabel } from "../../../api/records/system-labels";
import { entityId } from "../../../api/records/identity";

export const SEARCH_CATEGORIES = ["employees", "teams", "departments", "projects", "clients", "tasks", "roles"] as const;
export type SearchCategory = (typeof SEARCH_CATEGORIES)[number];
export type SearchChoice = "all" | SearchCategory;

export const SEARCH_DEBOUNCE_MS = 300;
export const SEARCH_MIN_CHARS = 2;
export const LIMIT_IN_ALL = 3;
export const LIMIT_IN_ONE = 8;

export const CHOICE_LABEL_KEYS: Readonly<Record<SearchChoice, string>> = {
  all: "searchAll",
  employees: "searchEmployees",
  teams: "searchTeams",
  departments: "searchDepartments",
  projects: "searchProjects",
  clients: "searchClients",
  tasks: "searchTasks",
  roles: "searchRoles",
};

export type SearchResult = {
  id: string;
  category: SearchCategory;
  name: string;
  subtitle: string;
  entity: Record<string, unknown>;
};

export type OfferFacts = { activeEmployees: number; canViewClients: boolean; atLeastManager: boolean };

export function offeredCategories(facts: OfferFacts): SearchCategory[] {
  return SEARCH_CATEGORIES.filter((c) => {
    if (c === "employees") return facts.activeEmployees !== 1;
    if (c === "clients") return facts.canViewClients;
    if (c === "roles") return facts.atLeastManager;
    return true;
  });
}

// Only an explicit `is_active: false` makes an employee inactive; any other
// status, text or missing, counts as active.
export function isActiveEmployee(employee: { status?: unknown } | null | undefined): boolean {
  const status = employee?.status;
  if (status && typeof status === "object") return (status as { is_active?: unknown }).is_active !== false;
  return true;
}

export function categoriesTakingPart(choice: SearchChoice, offered: readonly SearchCategory[]): SearchCategory[] {
  if (choice === "all") return [...offered];
  return offered.includes(choice) ? [choice] : [];
}

export function effectiveChoice(choice: SearchChoice, offered: readonly SearchCategory[]): SearchChoice {
  return choice === "all" || offered.includes(choice) ? choice : "all";
}

export const limitFor = (choice: SearchChoice) => (choice === "all" ? LIMIT_IN_ALL : LIMIT_IN_ONE);

export function recordsOf(reply: unknown): Record<string, unknown>[] {
  const list = Array.isArray(reply)
    ? reply
    : reply && typeof reply === "object" && Array.isArray((reply as { data?: unknown }).data)
      ? (reply as { data: unknown[] }).data
      : [];
  return list.filter((r): r is Record<string, unknown> => Boolean(r) && typeof r === "object");
}

const text = (value: unknown) => (typeof value === "string" ? value : value == null ? "" : String(value));
const joined = (...parts: string[]) => parts.filter((p) => p.trim() !== "").join(" · ");

function rowTexts(category: SearchCategory, r: Record<string, unknown>): [name: string, subtitle: string] | null {
  switch (category) {
    case "employees":
      return [
        text(r.name),
        joined(text(r.job_title), text(r.email), translateSystemLabel(text(r.department_name), "systemDept")),
      ];
    case "teams":
      return [text(r.name), translateSystemLabel(text(r.department_name), "systemDept")];
    case "departments":
      if (r.system_type === "unassigned" || r.system_type === "dismissed") return null;
      return [text(r.name), text(r.description)];
    case "projects": {
      const details = r.status_details as { name?: unknown } | null | undefined;
      const status = text(details && typeof details === "object" ? details.name : undefined) || text(r.status_name);
      return [text(r.name), joined(translateSystemLabel(status, "status"), text(r.client_name))];
    }
    case "clients":
      return [text(r.name), joined(text(r.industry), text(r.tier))];
    case "tasks":
      return [text(r.title), joined(text(r.project_name), translateSystemLabel(text(r.status_name), "taskStatus"))];
    case "roles":
      return [translateSystemLabel(text(r.name), "systemRole"), text(r.description)];
  }
}

export function toResults(category: SearchCategory, reply: unknown, limit: number): SearchResult[] {
  const rows: SearchResult[] = [];
  for (const entity of recordsOf(reply)) {
    const texts = rowTexts(category, entity);
    if (!texts) continue;
    rows.push({ id: entityId(entity), category, name: texts[0], subtitle: texts[1], entity });
    if (rows.length >= limit) break;
  }
  return rows;
}

// Rows in the category order, whatever order the answers came in; a
// category that failed or has not answered contributes nothing.
export function mergeResults(
  choice: SearchChoice,
  answers: Partial<Record<SearchCategory, unknown>>,
): SearchResult[] {
  const limit = limitFor(choice);
  return SEARCH_CATEGORIES.flatMap((c) => (c in answers ? toResults(c, answers[c], limit) : []));
}

// The next highlighted row for Down (+1) or Up (-1), wrapping at both ends.
export function moveHighlight(current: number | null, count: number, step: 1 | -1): number | null {
  if (count === 0) return null;
  if (current === null) return step === 1 ? 0 : count - 1;
  return (current + step + count) % count;
}
