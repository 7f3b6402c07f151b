// The roles page's export: the listed roles (search and type filter
// applied) with their level, holders, pay and active permissions; the pay
// only for viewers who see salaries. Pure apart from the texts passed in.
import type { TFunction } from "i18next";

import type { ExportRow, ExportSection } from "../../ui/export/export-columns";
import { countActivePermissions, formatRoleSalary, type RoleLike } from "./role-rules";

export type ListedRole = { role: RoleLike; levelLabel: string; holders: number };

export function roleExportRows(listed: readonly ListedRole[], seesSalaries: boolean): ExportRow[] {
  return listed.map(({ role, levelLabel, holders }) => ({
    name: role.name ?? "",
    description: role.description ?? "",
    type: levelLabel,
    access_level: levelLabel,
    employees: holders,
    ...(seesSalaries ? { salary: formatRoleSalary(role) } : {}),
    permissions: countActivePermissions(role.permissions),
  }));
}

export function roleExportSections(seesSalaries: boolean, t: TFunction): ExportSection[] {
  const text = (v: unknown) => String(v);
  return [
    {
      key: "info",
      label: t("roles:exportRoleInfo"),
      columns: [
        { key: "name", header: t("roles:exportRoleName") },
        { key: "description", header: t("roles:descriptionHeader") },
        { key: "type", header: t("roles:typeHeader") },
      ],
    },
    {
      key: "details",
      label: t("roles:detailsHeader"),
      columns: [
        { key: "access_level", header: t("roles:exportAccessLevel") },
        { key: "employees", header: t("roles:employeesHeader"), format: text },
        ...(seesSalaries ? [{ key: "salary", header: t("roles:exportBaseSalary") }] : []),
        { key: "permissions", header: t("roles:exportActivePermissions"), format: text },
      ],
    },
  ];
}
