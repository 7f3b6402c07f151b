// The organization chart's export: one row per active employee with the
// names of their role, department, team and manager ("--" where there is
// none), in list order. Pure apart from the texts passed in.
import type { TFunction } from "i18next";

import { isActiveMember } from "../../people/team-figures/performance-figures";
import type { OrgExportConfig } from "./org-export";

type Named = { id?: unknown; _id?: unknown; name?: unknown };
type Person = Named & {
  email?: unknown;
  role_id?: unknown;
  department_id?: unknown;
  team_id?: unknown;
  reports_to?: unknown;
  status?: unknown;
};

export type ChartExportLists = {
  employees: readonly Person[];
  departments: readonly Named[];
  teams: readonly Named[];
  roles: readonly Named[];
};

const NONE = "--";

const idOf = (row: Named): string => {
  const id = typeof row.id === "string" || typeof row.id === "number" ? String(row.id) : "";
  if (id !== "") return id;
  return typeof row._id === "string" || typeof row._id === "number" ? String(row._id) : "";
};

const text = (value: unknown): string => (typeof value === "string" ? value.trim() : "");

function namesById(rows: readonly Named[]): Map<string, string> {
  const names = new Map<string, string>();
  for (const row of rows) {
    const id = idOf(row);
    if (id !== "" && !names.has(id)) names.set(id, text(row.name));
  }
  return names;
}

const nameIn = (names: Map<string, string>, id: unknown) => {
  const key = typeof id === "string" || typeof id === "number" ? String(id) : "";
  return (key !== "" && names.get(key)) || NONE;
};

export const ORG_CHART_COLUMNS = ["name", "role", "department", "team", "reports_to", "email"] as const;

const HEADER_KEYS: Record<(typeof ORG_CHART_COLUMNS)[number], string> = {
  name: "exportHeaderName",
  role: "exportHeaderRole",
  department: "exportHeaderDepartment",
  team: "exportHeaderTeam",
  reports_to: "exportHeaderReportsTo",
  email: "exportHeaderEmail",
};

export function orgChartExport(lists: ChartExportLists, t: TFunction): OrgExportConfig | null {
  if (lists.employees.length === 0) return null;
  const roles = namesById(lists.roles);
  const departments = namesById(lists.departments);
  const teams = namesById(lists.teams);
  // A manager is looked up among everyone, the inactive included.
  const people = namesById(lists.employees);
  const data = lists.employees.filter(isActiveMember).map((e) => ({
    name: text(e.name) || NONE,
    role: nameIn(roles, e.role_id),
    department: nameIn(departments, e.department_id),
    team: nameIn(teams, e.team_id),
    reports_to: nameIn(people, e.reports_to),
    email: text(e.email) || NONE,
  }));
  return {
    data,
    sections: [
      {
        key: "org-chart-nodes",
        label: t("organization:exportOrgChart"),
        columns: ORG_CHART_COLUMNS.map((key) => ({ key, header: t(`organization:${HEADER_KEYS[key]}`) })),
      },
    ],
    filename: "org-chart",
    pdfTitle: t("organization:pdfOrgChart"),
  };
}
