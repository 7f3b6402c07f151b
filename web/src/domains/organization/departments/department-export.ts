// What the departments tab hands to the page's export: one row per shown
// department in the order shown.
import { format } from "date-fns";
import type { TFunction } from "i18next";

import { dateLocale } from "../../../lib/date-locale";
import type { OrgExportConfig } from "../page/org-export";
import type { DepartmentRow } from "./department-table";

export function createdText(value: unknown, none: string): string {
  if (typeof value !== "string" || value === "") return none;
  const date = new Date(value);
  return Number.isNaN(date.getTime()) ? none : format(date, "MMM d, yyyy", { locale: dateLocale() });
}

export function departmentsExport(rows: readonly DepartmentRow[], t: TFunction): OrgExportConfig {
  const label = (key: string) => t(`organization:departmentsTab.${key}`);
  return {
    data: rows.map((row) => ({
      name: row.department.name ?? "",
      head: row.head || "--",
      employees: String(row.memberCount),
      teams: String(row.teamCount),
      created: createdText(row.department.created_at, "--"),
    })),
    sections: [
      {
        key: "dept-info",
        label: label("exportDeptInfo"),
        columns: [
          { key: "name", header: label("columnDepartmentHeader") },
          { key: "head", header: label("columnHeadHeader") },
          { key: "employees", header: label("exportHeaderEmployees") },
          { key: "teams", header: label("columnTeamsHeader") },
          { key: "created", header: label("columnCreatedHeader") },
        ],
      },
    ],
    filename: "departments",
    pdfTitle: label("pdfDepartments"),
  };
}
