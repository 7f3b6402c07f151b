// The departments tab's Unassigned and Dismissed buttons, with the number of
// people in each pool, and the lists they open.
import type { LucideIcon } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import type { Department } from "../../../api/records/people";
import { DismissedEmployeesDialog } from "../../../domains/people/offboarding/dismissed-employees-dialog";
import { UnassignedEmployeesDialog } from "../../../domains/people/offboarding/unassigned-employees-dialog";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { dismissedActionDialog, unassignedActionDialog } from "../../../domains/teams/people-pools/pool-actions";
import { cn } from "../../../lib/cn";
import { buttonSecondary } from "../../../ui/design/recipes";

export type DepartmentsPoolsProps = {
  unassigned: number;
  dismissed: number;
  departments: readonly Department[];
  icons: { unassigned: LucideIcon; dismissed: LucideIcon };
};

export function DepartmentsPools({ unassigned, dismissed, departments, icons }: DepartmentsPoolsProps) {
  const { t } = useTranslation("organization");
  const p = usePermissions();
  const [open, setOpen] = useState<"unassigned" | "dismissed" | null>(null);
  const idOf = (type: string) => entityId(departments.find((d) => d.is_system && d.system_type === type));
  const Unassigned = icons.unassigned;
  const Dismissed = icons.dismissed;
  const pill = (count: number, tone: string) => (count > 0 ? <span className={cn("rounded-full px-1.5 text-xs font-semibold text-white", tone)}>{count}</span> : null);
  return (
    <>
      <button type="button" className={buttonSecondary} onClick={() => setOpen("unassigned")}>
        <Unassigned aria-hidden="true" className="h-4 w-4 text-amber-500" />
        {t("departmentsTab.unassigned")}
        {pill(unassigned, "bg-amber-500")}
      </button>
      <button type="button" className={buttonSecondary} onClick={() => setOpen("dismissed")}>
        <Dismissed aria-hidden="true" className="h-4 w-4 text-red-500" />
        {t("departmentsTab.dismissed")}
        {pill(dismissed, "bg-red-500")}
      </button>
      <UnassignedEmployeesDialog
        open={open === "unassigned"}
        onClose={() => setOpen(null)}
        departmentId={idOf("unassigned")}
        canChangeRole={p.hasEditAny("employees.role")}
        canChangeSalary={p.hasEditAny("employees.salary")}
        canChangeSeniority={p.hasEditAny("employees.seniority")}
        canTransfer={p.hasEditAny("employees.transfer")}
        canTerminate={p.hasEditAny("employees.remove")}
        renderAction={unassignedActionDialog(idOf("unassigned"))}
      />
      <DismissedEmployeesDialog
        open={open === "dismissed"}
        onClose={() => setOpen(null)}
        departmentId={idOf("dismissed")}
        canViewPersonalDetails={p.hasEditAny("employees.edit")}
        canExportData={p.hasViewAny("employees.salary")}
        canRemovePermanently={p.hasEditAny("employees.remove")}
        renderAction={dismissedActionDialog}
      />
    </>
  );
}
