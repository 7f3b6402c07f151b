// `DismissedEmployeesDialog`: the company's terminated people with their
// tenure, a search, and per person the details, past performance, a data
// export and the removal for good. The details and performance dialogs are
// the opener's, handed in through `renderAction`.
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { useDeleteEmployee } from "../../../api/resources/people/organisation";
import { dateLocale } from "../../../lib/date-locale";
import { ActionsMenu, type RowAction } from "../../../ui/blocks/actions-menu";
import { Modal } from "../../../ui/dialogs/modal";
import { toast } from "../../../ui/toast/toast-store";
import { ExportEmployeeDataDialog } from "../export/export-employee-data-dialog";
import { dayText, idOf, matchesSearch, roleNameOf, type PoolEmployee } from "./people-pool";
import { PersonCell, PoolFrame, PoolStatus, PoolSearch, PoolTable } from "./pool-parts";
import { RemoveEmployeePermanentlyDialog } from "./remove-employee-permanently-dialog";
import { endDateOf, startDateOf, tenureText } from "./tenure";
import { useDepartmentPool } from "./use-department-pool";

export type DismissedAction = "personalDetails" | "pastPerformance";

export type DismissedEmployeesDialogProps = {
  open: boolean;
  onClose: () => void;
  departmentId: string;
  canViewPersonalDetails?: boolean;
  canExportData?: boolean;
  canRemovePermanently?: boolean;
  renderAction?: (action: DismissedAction, employee: PoolEmployee, roleName: string | null, close: () => void) => ReactNode;
};

type Flags = { canViewPersonalDetails: boolean; canExportData: boolean; canRemovePermanently: boolean };
type Kind = DismissedAction | "export" | "remove";

export function dismissedActions(flags: Flags): Kind[] {
  return [
    ...(flags.canViewPersonalDetails ? (["personalDetails"] as const) : []),
    "pastPerformance",
    ...(flags.canExportData ? (["export"] as const) : []),
    ...(flags.canRemovePermanently ? (["remove"] as const) : []),
  ];
}

const ACTION_KEYS = {
  personalDetails: "actionViewPersonalDetails",
  pastPerformance: "actionViewPastPerformance",
  export: "actionExportData",
  remove: "actionRemovePermanently",
} as const;

export function DismissedEmployeesDialog(props: DismissedEmployeesDialogProps) {
  if (!props.open) return null;
  return <OpenDismissed {...props} />;
}

function OpenDismissed({ onClose, departmentId, renderAction, ...given }: DismissedEmployeesDialogProps) {
  const { t } = useTranslation(["department", "common"]);
  const flags: Flags = {
    canViewPersonalDetails: given.canViewPersonalDetails ?? true,
    canExportData: given.canExportData ?? true,
    canRemovePermanently: given.canRemovePermanently ?? true,
  };
  const { employees, pool, roleNames, search, setSearch } = useDepartmentPool(departmentId);
  const [slot, setSlot] = useState<{ kind: Kind; employee: PoolEmployee } | null>(null);
  const remove = useDeleteEmployee();
  const close = () => setSlot(null);
  const locale = dateLocale();
  const shown = pool.filter((e) => matchesSearch(search, [e.name, e.email]));
  const kinds = dismissedActions(flags).filter((k) => k === "export" || k === "remove" || renderAction);

  const rowActions = (employee: PoolEmployee): RowAction[] =>
    kinds.map((kind) => ({ label: t(ACTION_KEYS[kind]), onClick: () => setSlot({ kind, employee }), ...(kind === "remove" ? { variant: "danger" as const } : {}) }));

  const removeForGood = async (employee: PoolEmployee) => {
    if (!flags.canRemovePermanently || remove.isPending) return;
    try {
      await remove.mutateAsync({ id: idOf(employee), permanent: true });
      toast.success(`${employee.name ?? ""} permanently removed`);
      close();
    } catch {
      toast.error(t("failedToRemoveEmployeeToast"));
    }
  };

  const roleOf = (e: PoolEmployee) => roleNameOf(e, roleNames);

  return (
    <Modal open onClose={onClose} size="xl" title={t("dialogDismissedEmployeesTitle")} description={t("terminatedEmployeesSubtitle", { count: pool.length })}>
      <PoolSearch value={search} onChange={setSearch} placeholder={t("searchByNameOrEmailPlaceholder")} />
      <PoolFrame isLoading={employees.isLoading} isError={employees.isError} onRetry={() => void employees.refetch()} poolSize={pool.length} shown={shown.length} emptyText="No dismissed employees">
        <PoolTable
          actionsLabel={t("common:rowActions")}
          headers={[t("tableHeaderEmployee"), t("tableHeaderRole"), t("tableHeaderStartDate"), t("tableHeaderEndDate"), t("tableHeaderTenure"), t("tableHeaderStatus")]}
        >
          {shown.map((e) => (
            <tr key={idOf(e)}>
              <td className="px-3 py-2"><PersonCell name={e.name} email={e.email} faded /></td>
              <td className="px-3 py-2">{roleOf(e) ?? "--"}</td>
              <td className="px-3 py-2 whitespace-nowrap">{dayText(startDateOf(e), locale)}</td>
              <td className="px-3 py-2 whitespace-nowrap text-destructive">{dayText(endDateOf(e), locale)}</td>
              <td className="px-3 py-2 whitespace-nowrap">{tenureText(e)}</td>
              <td className="px-3 py-2"><PoolStatus active={false} /></td>
              <td className="px-3 py-2 text-right"><ActionsMenu actions={rowActions(e)} /></td>
            </tr>
          ))}
        </PoolTable>
      </PoolFrame>
      {slot?.kind === "export" ? <ExportEmployeeDataDialog open onClose={close} employee={slot.employee} roleName={roleOf(slot.employee)} /> : null}
      {slot?.kind === "remove" ? (
        <RemoveEmployeePermanentlyDialog
          open
          onClose={close}
          employee={slot.employee}
          roleName={roleOf(slot.employee)}
          isDeleting={remove.isPending}
          canExport={flags.canExportData}
          onConfirm={() => void removeForGood(slot.employee)}
        />
      ) : null}
      {slot && (slot.kind === "personalDetails" || slot.kind === "pastPerformance") && renderAction ? renderAction(slot.kind, slot.employee, roleOf(slot.employee), close) : null}
    </Modal>
  );
}
