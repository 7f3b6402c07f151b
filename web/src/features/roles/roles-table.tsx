// The table of the listed roles: name and description, level, holders, pay,
// active permissions and the row's actions. Its header stays on top while
// the table scrolls.
import { Copy, Eye, Pencil, ShieldCheck, Trash2, Users } from "lucide-react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../api/records/identity";
import type { Role } from "../../api/records/people";
import type { AccessLevel } from "../../domains/people/permissions/access-levels";
import { cn } from "../../lib/cn";
import { ActionsMenu, type RowAction } from "../../ui/blocks/actions-menu";
import { chip, chipText } from "../../ui/design/recipes";
import { BadgeDot } from "../../ui/status/badge-dot";
import { countActivePermissions, formatRoleSalary } from "./role-rules";

export type RoleRow = { role: Role; level: AccessLevel; levelLabel: string; holders: number; manageable: boolean };

export type RolesTableProps = {
  rows: readonly RoleRow[];
  seesSalaries: boolean;
  onEdit: (role: Role) => void;
  onViewEmployees: (role: Role) => void;
  onViewPermissions: (role: Role) => void;
  onDuplicate: (role: Role) => void;
  onDelete: (role: Role) => void;
};

export function RolesTable({ rows, seesSalaries, onEdit, onViewEmployees, onViewPermissions, onDuplicate, onDelete }: RolesTableProps) {
  const { t } = useTranslation("roles");
  const actionsOf = ({ role, manageable }: RoleRow): RowAction[] => [
    ...(manageable ? [{ label: t("actionEditRole"), icon: Pencil, onClick: () => onEdit(role) }] : []),
    { label: t("actionViewEmployees"), icon: Users, onClick: () => onViewEmployees(role) },
    { label: t("actionViewPermissions"), icon: Eye, onClick: () => onViewPermissions(role) },
    ...(manageable
      ? [
          { label: t("actionDuplicateRole"), icon: Copy, onClick: () => onDuplicate(role) },
          { label: t("actionDeleteRole"), icon: Trash2, onClick: () => onDelete(role), variant: "danger" as const },
        ]
      : []),
  ];
  const head = "sticky top-0 z-10 bg-card px-3 py-2 text-left text-xs font-semibold text-muted-foreground";
  return (
    <div className="max-h-[calc(100vh-330px)] overflow-auto rounded-md border border-border bg-card" data-tour="roles-table">
      <table className="w-full min-w-[820px] text-sm">
        <thead>
          <tr className="border-b border-border">
            <th className={head}>{t("columnRoleName")}</th>
            <th className={head}>{t("columnType")}</th>
            <th className={head}>{t("columnAccessLevel")}</th>
            <th className={head}>{t("columnEmployees")}</th>
            {seesSalaries ? <th className={head}>{t("columnSalary")}</th> : null}
            <th className={head}>{t("columnPermissions")}</th>
            <th className={cn(head, "text-right")}>{t("columnActions")}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => {
            const permissions = countActivePermissions(row.role.permissions as Record<string, unknown> | undefined);
            return (
              <tr key={entityId(row.role)} className="border-b border-border last:border-0 hover:bg-muted/40">
                <td className="max-w-[320px] px-3 py-2.5">
                  <p className="flex items-center gap-2 font-medium text-foreground">
                    <ShieldCheck aria-hidden="true" className="h-4 w-4 shrink-0" style={{ color: row.level.color }} />
                    <span className="truncate">{row.role.name}</span>
                  </p>
                  {row.role.description ? <p className="truncate pl-6 text-xs text-muted-foreground">{row.role.description}</p> : null}
                </td>
                <td className="px-3 py-2.5">
                  <span className={chip.sm} title={row.levelLabel}>
                    <BadgeDot color={row.level.color} size="sm" />
                    <span className={chipText}>{row.levelLabel}</span>
                  </span>
                </td>
                <td className="px-3 py-2.5 text-foreground">{row.levelLabel}</td>
                <td className={cn("px-3 py-2.5 tabular-nums", row.holders === 0 ? "text-muted-foreground" : "text-foreground")}>{row.holders}</td>
                {seesSalaries ? <td className="px-3 py-2.5 tabular-nums text-foreground">{formatRoleSalary(row.role)}</td> : null}
                <td className={cn("px-3 py-2.5 tabular-nums", permissions === 0 ? "text-muted-foreground" : "text-foreground")}>{permissions}</td>
                <td className="px-3 py-2.5 text-right">
                  <ActionsMenu actions={actionsOf(row)} />
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}
