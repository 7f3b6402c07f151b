// `DepartmentsTab`: the company's departments in a sortable table with
// their level, head, counts and the page period's productivity, where they
// are created, edited, deleted (through the approval gate) and their teams
// managed, and the people of the unassigned and dismissed departments
// reached. It hands the page the rows of its export as shown.
import { Building2, Pencil, Plus, Trash2, TrendingUp, UserCog, UserMinus, Users, UserX } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Department, Employee, Team } from "../../../api/records/people";
import { AiHeadBadge } from "../../../domains/ai-employees/heads/ai-head-badge";
import { useAiDepartmentHeads } from "../../../domains/ai-employees/heads/use-ai-department-heads";
import { DeleteDepartmentConfirm } from "../../../domains/organization/chart-view/delete-department-confirm";
import { departmentsExport } from "../../../domains/organization/departments/department-export";
import { departmentRows, nextSort, sortDepartmentRows, systemCount, type DepartmentRow, type SortState } from "../../../domains/organization/departments/department-table";
import type { OrgExportConfig } from "../../../domains/organization/page/org-export";
import type { OrgPeriod } from "../../../domains/organization/page/org-period";
import { buildOrgHierarchy } from "../../../domains/people/selects/org-hierarchy";
import { summaryDate } from "../../../domains/people/team-figures/team-period";
import { useTeamActivitySummaries } from "../../../domains/people/team-figures/use-team-summaries";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { DepartmentTeamsDialog } from "../../../domains/teams/department-teams/department-teams-dialog";
import { DepartmentsPools } from "./departments-pools";
import { CreateDepartmentDialog } from "../../../domains/teams/department-dialog/create-department-dialog";
import { EditDepartmentDialog } from "../../../domains/teams/department-dialog/edit-department-dialog";
import { TeamManagerDialog } from "../../../domains/teams/team-manager/team-manager-dialog";
import { MemberPerformanceDialog } from "../../../domains/time/performance/member-performance-dialog";
import type { RowAction } from "../../../ui/blocks/actions-menu";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { buttonPrimary } from "../../../ui/design/recipes";
import { DepartmentsTable } from "./departments-table";

export type DepartmentsTabProps = {
  departments: readonly Department[];
  teams: readonly Team[];
  employees: readonly Employee[];
  period: OrgPeriod;
  selectedDate: Date;
  onExportDataReady: (config: OrgExportConfig | null) => void;
};

type Slot = { kind: "performance" | "teams" | "edit" | "head" | "delete"; row: DepartmentRow } | { kind: "create" } | null;

export function DepartmentsTab({ departments, teams, employees, period, selectedDate, onExportDataReady }: DepartmentsTabProps) {
  const { t } = useTranslation(["organization", "common"]);
  const permissions = usePermissions();
  const manage = permissions.hasEditAny("dept_teams.management");
  const details = permissions.hasEditAny("dept_teams.details");
  const [sort, setSort] = useState<SortState>({ key: "hierarchy", direction: "asc" });
  const [slot, setSlot] = useState<Slot>(null);
  const ids = useMemo(() => [...new Set(teams.map(entityId).filter((id) => id !== ""))], [teams]);
  const activity = useTeamActivitySummaries(ids, summaryDate(selectedDate), period);
  const depths = useMemo(() => buildOrgHierarchy(employees, teams, departments), [employees, teams, departments]);
  const replies = activity.replies;
  const activityMap = useMemo(() => new Map<string, unknown>(ids.map((id, index) => [id, replies[index]])), [ids, replies]);
  const rows = useMemo(() => departmentRows({ departments, teams, employees, depths, activity: activityMap }), [departments, teams, employees, depths, activityMap]);
  const sorted = useMemo(() => sortDepartmentRows(rows, sort), [rows, sort]);
  const heads = useAiDepartmentHeads({ employees: employees as Employee[], departments: departments as Department[], teams: teams as Team[] });

  useEffect(() => {
    onExportDataReady(sorted.length > 0 ? departmentsExport(sorted, t) : null);
  }, [sorted, t, onExportDataReady]);

  const d = (key: string, options?: Record<string, unknown>) => t(`organization:departmentsTab.${key}`, options ?? {});
  const executiveOf = (id: string) => teams.find((team) => team.department_id === id && team.is_executive_team);
  const activeIn = (id: string) => employees.filter((e) => e.department_id === id && e.status?.is_active !== false);

  const actionsOf = (row: DepartmentRow): RowAction[] => {
    const items: RowAction[] = [{ label: d("viewPerformance"), icon: TrendingUp, onClick: () => setSlot({ kind: "performance", row }) }];
    if (details || manage) items.push({ label: d("manageTeams"), icon: Users, onClick: () => setSlot({ kind: "teams", row }) });
    if (details) items.push({ label: d("editDepartment"), icon: Pencil, onClick: () => setSlot({ kind: "edit", row }) });
    const executive = executiveOf(row.id);
    if (manage && executive) items.push({ label: d(executive.manager_id ? "changeDeptHead" : "setDeptHead"), icon: UserCog, onClick: () => setSlot({ kind: "head", row }) });
    items.push(...heads.actionsFor(row.department));
    if (manage) items.push({ label: d("deleteDepartmentAction"), icon: Trash2, variant: "danger", onClick: () => setSlot({ kind: "delete", row }) });
    return items;
  };
  const headCell = (row: DepartmentRow) => {
    const ai = heads.aiHeadOf(row.department);
    return ai ? <AiHeadBadge name={ai.name ?? ""} /> : null;
  };

  const open = slot && slot.kind !== "create" ? slot : null;
  const close = () => setSlot(null);
  const executive = open ? executiveOf(open.row.id) : undefined;

  return (
    <div className="flex flex-col gap-4">
      <div className="flex flex-wrap items-center justify-between gap-3">
        <p className="text-sm text-muted-foreground">{d("departmentCount", { count: rows.length })}</p>
        {manage ? (
          <div className="flex items-center gap-2">
            <DepartmentsPools unassigned={systemCount(departments, employees, "unassigned")} dismissed={systemCount(departments, employees, "dismissed")} departments={departments} icons={{ unassigned: UserX, dismissed: UserMinus }} />
            <button type="button" className={buttonPrimary} onClick={() => setSlot({ kind: "create" })}>
              <Plus aria-hidden="true" className="h-4 w-4" />
              {d("addDepartment")}
            </button>
          </div>
        ) : null}
      </div>
      {rows.length === 0 ? (
        <EmptyState icon={Building2} title={d("noDepartmentsYetTitle")} description={d("noDepartmentsYetDesc")} />
      ) : (
        <DepartmentsTable rows={sorted} sort={sort} onSort={(key) => setSort((current) => nextSort(current, key))} actionsOf={actionsOf} headCell={headCell} />
      )}
      {heads.dialogs}
      <CreateDepartmentDialog open={slot?.kind === "create"} onClose={close} employees={employees as Employee[]} />
      {open?.kind === "performance" ? (
        <MemberPerformanceDialog
          open
          onClose={close}
          member={{ id: open.row.id, name: open.row.department.name ?? "" }}
          teamId={teams.find((team) => team.department_id === open.row.id) ? entityId(teams.find((team) => team.department_id === open.row.id)) : null}
          entityLabel="department"
        />
      ) : null}
      <DepartmentTeamsDialog open={open?.kind === "teams"} onClose={close} department={{ id: open?.row.id ?? "", name: open?.row.department.name }} allTeams={teams} allEmployees={employees} />
      {open?.kind === "edit" ? (
        <EditDepartmentDialog open onClose={close} department={{ id: open.row.id, name: open.row.department.name, description: open.row.department.description, color_code: open.row.department.color_code }} />
      ) : null}
      {open?.kind === "head" && executive ? (
        <TeamManagerDialog
          open
          onClose={close}
          team={{ ...executive, id: entityId(executive) }}
          departmentMembers={activeIn(open.row.id)}
          existingTeams={teams.filter((team) => team.department_id === open.row.id)}
        />
      ) : null}
      <DeleteDepartmentConfirm
        department={open?.kind === "delete" ? { id: open.row.id, name: open.row.department.name } : null}
        onClose={close}
        description={(name) => d("deleteDeptConfirmDesc", { name })}
      />
    </div>
  );
}
