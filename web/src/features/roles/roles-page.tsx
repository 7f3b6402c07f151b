// `RolesPage` (/roles, team leaders and above): the company's roles with
// their level, holders, pay and permissions; managers create, edit,
// duplicate and delete the roles of their own rank and below.
import { Banknote, Download, Layers, Plus, ShieldCheck, UserCheck, UserX } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import type { Role } from "../../api/records/people";
import { ACCESS_LEVEL_BY_KEY, accessLevelNumber, accessLevelOf } from "../../domains/people/permissions/access-levels";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { RoleDialog } from "../../domains/people/role-dialog/role-dialog";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadFailedState } from "../../ui/blocks/load-failed-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { StatCard, StatGrid } from "../../ui/blocks/stat-grid";
import { SearchInput } from "../../ui/frame/search-input";
import { ConfirmDialog } from "../../ui/dialogs/confirm-dialog";
import { ExportDialog } from "../../ui/export/export-dialog";
import { PageHeader } from "../../ui/frame/page-header";
import { FilterDropdown } from "../../ui/selects/filter-dropdown";
import { RoleEmployeesDialog } from "./role-employees-dialog";
import { RolePermissionsDialog } from "./role-permissions-dialog";
import {
  averageMonthlySalary,
  formatWholeNumber,
  matchesRoleSearch,
  matchesRoleType,
  mayManageRole,
  roleHolders,
  roleStats,
  ROLE_TYPE_FILTERS,
  type RoleTypeFilter,
} from "./role-rules";
import { roleExportRows, roleExportSections } from "./roles-export";
import { RolesTable, type RoleRow } from "./roles-table";
import { useRoleActions } from "./use-role-actions";
import { useRolesPageData } from "./use-roles-page-data";

const TYPE_LABELS: Record<RoleTypeFilter, string> = {
  all: "allTypes",
  executive: "levelExecutive",
  management: "levelManagement",
  team_leader: "levelTeamLeader",
  team_member: "levelTeamMember",
};

export function RolesPage() {
  const { t } = useTranslation(["roles", "common"]);
  const permissions = usePermissions();
  const data = useRolesPageData();
  const actions = useRoleActions(data.employees);
  const [search, setSearch] = useState("");
  const [type, setType] = useState<RoleTypeFilter>("all");
  const [editing, setEditing] = useState<Role | null | undefined>(undefined);
  const [holdersOf, setHoldersOf] = useState<Role | null>(null);
  const [matrixOf, setMatrixOf] = useState<Role | null>(null);
  const [exporting, setExporting] = useState(false);

  const mayManage = permissions.hasEditAny("roles.manage") && permissions.isAtLeast("mLevelExecutive");
  const seesSalaries = permissions.hasViewAny("roles.salary");
  const rank = accessLevelNumber(permissions.accessLevel) ?? 5;
  const levelLabel = (role: Role) => {
    const level = accessLevelOf(role);
    return t(level.labelKey, { defaultValue: level.label });
  };

  const rows = useMemo<RoleRow[]>(
    () =>
      data.roles
        .filter((role) => matchesRoleSearch(role, search) && matchesRoleType(accessLevelOf(role), type))
        .map((role) => {
          const level = accessLevelOf(role);
          return { role, level, levelLabel: t(level.labelKey, { defaultValue: level.label }), holders: roleHolders(role, data.employees).length, manageable: mayManageRole(level, rank, mayManage) };
        }),
    [data.roles, data.employees, search, type, rank, mayManage, t],
  );
  const stats = roleStats(data.roles, data.employees);
  const presets = new Set(data.roles.map((role) => accessLevelOf(role).preset)).size;
  const average = averageMonthlySalary(data.roles, data.currency, data.weeklyHours);
  const filtering = search.trim() !== "" || type !== "all";

  const body = data.rolesQuery.isLoading ? (
    <LoadingState message={t("loadingRoles")} />
  ) : data.rolesQuery.isError ? (
    <LoadFailedState message={t("rolesLoadFailed")} onRetry={() => void data.rolesQuery.refetch()} />
  ) : rows.length === 0 ? (
    <EmptyState
      icon={ShieldCheck}
      title={t("noRolesFound")}
      description={t(filtering ? "noRolesMatchFilter" : "noRolesCreateFirst")}
      action={!filtering && mayManage ? { label: t("createRole"), onClick: () => setEditing(null) } : undefined}
    />
  ) : (
    <RolesTable
      rows={rows}
      seesSalaries={seesSalaries}
      onEdit={setEditing}
      onViewEmployees={setHoldersOf}
      onViewPermissions={setMatrixOf}
      onDuplicate={(role) => void actions.duplicate(role)}
      onDelete={actions.askDelete}
    />
  );

  return (
    <div className="space-y-4 px-6 pb-6 xl:px-8">
      <PageHeader
        title={t("pageTitle")}
        subtitle={t("pageSubtitle")}
        overflowItems={[
          ...(mayManage ? [{ key: "create", label: t("createRole"), icon: Plus, primary: true, onClick: () => setEditing(null) }] : []),
          { key: "export", label: t("common:export"), icon: Download, separatorAbove: mayManage, onClick: () => setExporting(true) },
        ]}
      />
      <StatGrid cols={seesSalaries ? 5 : 4} data-tour="roles-stats">
        <StatCard title={t("totalRoles")} value={stats.totalRoles} icon={ShieldCheck} variant="primary" />
        <StatCard title={t("assignedEmployees")} value={stats.assigned} icon={UserCheck} variant="success" />
        <StatCard title={t("unassignedEmployees")} value={stats.unassigned} subtitle={t("unassignedEmployeesSubtitle")} icon={UserX} variant={stats.unassigned > 0 ? "warning" : "default"} />
        <StatCard title={t("permissionPresets")} value={presets} icon={Layers} />
        {seesSalaries ? <StatCard title={t("avgSalaryRange")} value={formatWholeNumber(average)} subtitle={t("avgSalarySubtitle", { currency: data.currency })} icon={Banknote} /> : null}
      </StatGrid>
      <div className="flex flex-wrap items-center gap-2" data-tour="roles-filters">
        <SearchInput label={t("searchRoles")} value={search} onChange={setSearch} className="min-w-[220px] flex-1 sm:max-w-[320px]" />
        <FilterDropdown
          ariaLabel={t("typeFilterLabel")}
          value={type}
          onChange={(v) => setType(v as RoleTypeFilter)}
          options={ROLE_TYPE_FILTERS.map((value) => ({ value, label: t(TYPE_LABELS[value]), ...(value === "all" ? {} : { dotColor: ACCESS_LEVEL_BY_KEY[value]?.color }) }))}
        />
      </div>
      {body}
      <RoleDialog open={editing !== undefined} onClose={() => setEditing(undefined)} role={editing ?? null} />
      <RoleEmployeesDialog
        open={holdersOf !== null}
        onClose={() => setHoldersOf(null)}
        roleName={holdersOf?.name ?? ""}
        employees={holdersOf ? roleHolders(holdersOf, data.employees) : []}
        teams={data.teams}
      />
      <RolePermissionsDialog role={matrixOf} levelLabel={matrixOf ? levelLabel(matrixOf) : ""} onClose={() => setMatrixOf(null)} />
      <ConfirmDialog
        open={actions.confirming !== null}
        onClose={actions.cancelDelete}
        onConfirm={actions.confirmDelete}
        title={t("deleteRoleTitle")}
        description={t("deleteRoleConfirm", { name: actions.confirming?.name ?? "" })}
        confirmLabel={t("deleteBtn")}
        disabled={actions.deleting}
      />
      <ExportDialog
        open={exporting}
        onClose={() => setExporting(false)}
        title={t("exportRolesTitle")}
        description={t("exportRolesDesc", { count: rows.length })}
        data={roleExportRows(rows.map((r) => ({ role: r.role, levelLabel: r.levelLabel, holders: r.holders })), seesSalaries)}
        sections={roleExportSections(seesSalaries, t)}
        filename="roles"
        pdfTitle={t("pdfRoles")}
      />
    </div>
  );
}
