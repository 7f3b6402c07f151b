// `UnassignedEmployeesDialog`: the company's pool of people without a team,
// with a search and, per person, the actions that place or change them.
// Termination is opened here; the other actions open dialogs their opener
// provides through `renderAction`, each in a slot of its own.
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { dateLocale } from "../../../lib/date-locale";
import { ActionsMenu, type RowAction } from "../../../ui/blocks/actions-menu";
import { Modal } from "../../../ui/dialogs/modal";
import { dayText, idOf, isActiveEmployee, matchesSearch, roleNameOf, seniorityText, statusField, type PoolEmployee } from "./people-pool";
import { PersonCell, PoolFrame, PoolStatus, PoolSearch, PoolTable, WeekProductivityBar } from "./pool-parts";
import { TerminateEmployeeDialog } from "./terminate-employee-dialog";
import { useDepartmentPool } from "./use-department-pool";

export type UnassignedAction = "assignToTeam" | "changeRole" | "changeCompensation" | "changeSeniority" | "viewPerformance";

export type UnassignedEmployeesDialogProps = {
  open: boolean;
  onClose: () => void;
  departmentId: string;
  canChangeRole?: boolean;
  canChangeSalary?: boolean;
  canChangeSeniority?: boolean;
  canTransfer?: boolean;
  canTerminate?: boolean;
  // The dialog of an action other than termination, for one person; `close`
  // clears its slot.
  renderAction?: (action: UnassignedAction, employee: PoolEmployee, close: () => void) => ReactNode;
};

type Flags = Required<Pick<UnassignedEmployeesDialogProps, "canChangeRole" | "canChangeSalary" | "canChangeSeniority" | "canTransfer" | "canTerminate">>;

type Slot = { action: UnassignedAction | "terminate"; employee: PoolEmployee } | null;

export function unassignedActions(flags: Flags): (UnassignedAction | "terminate")[] {
  return [
    ...(flags.canTransfer ? (["assignToTeam"] as const) : []),
    ...(flags.canChangeRole ? (["changeRole"] as const) : []),
    ...(flags.canChangeSalary ? (["changeCompensation"] as const) : []),
    ...(flags.canChangeSeniority ? (["changeSeniority"] as const) : []),
    "viewPerformance",
    ...(flags.canTerminate ? (["terminate"] as const) : []),
  ];
}

const ACTION_KEYS = {
  assignToTeam: "actionAssignToTeam",
  changeRole: "actionChangeRole",
  changeCompensation: "actionChangeCompensation",
  changeSeniority: "actionChangeSeniority",
  viewPerformance: "actionViewPerformance",
  terminate: "actionTerminateEmployee",
} as const;

export function UnassignedEmployeesDialog(props: UnassignedEmployeesDialogProps) {
  if (!props.open) return null;
  return <OpenUnassigned {...props} />;
}

function OpenUnassigned({ onClose, departmentId, renderAction, ...given }: UnassignedEmployeesDialogProps) {
  const { t } = useTranslation(["department", "common"]);
  const flags: Flags = {
    canChangeRole: given.canChangeRole ?? true,
    canChangeSalary: given.canChangeSalary ?? true,
    canChangeSeniority: given.canChangeSeniority ?? true,
    canTransfer: given.canTransfer ?? true,
    canTerminate: given.canTerminate ?? true,
  };
  const { employees, pool, roleNames, search, setSearch } = useDepartmentPool(departmentId);
  const [slot, setSlot] = useState<Slot>(null);
  const close = () => setSlot(null);
  const locale = dateLocale();
  const shown = pool.filter((e) => matchesSearch(search, [e.name, e.email, roleNameOf(e, roleNames)]));
  const actions = unassignedActions(flags).filter((a) => a === "terminate" || renderAction);

  const rowActions = (employee: PoolEmployee): RowAction[] =>
    actions.map((action) => ({
      label: t(ACTION_KEYS[action]),
      onClick: () => setSlot({ action, employee }),
      ...(action === "terminate" ? { variant: "danger" as const } : {}),
    }));

  return (
    <Modal
      open
      onClose={onClose}
      size="xl"
      title={t("dialogUnassignedEmployeesTitle")}
      description={`${pool.length} ${pool.length === 1 ? "employee" : "employees"} not assigned to any team`}
    >
      <PoolSearch value={search} onChange={setSearch} placeholder={t("searchByNameEmailOrRolePlaceholder")} />
      <PoolFrame isLoading={employees.isLoading} isError={employees.isError} onRetry={() => void employees.refetch()} poolSize={pool.length} shown={shown.length} emptyText="No unassigned employees">
        <PoolTable
          actionsLabel={t("common:rowActions")}
          headers={[t("tableHeaderEmployee"), t("tableHeaderRole"), t("tableHeaderSeniority"), t("tableHeaderPerformance"), t("tableHeaderHireDate"), t("tableHeaderStatus")]}
        >
          {shown.map((e) => (
            <tr key={idOf(e)}>
              <td className="px-3 py-2"><PersonCell name={e.name} email={e.email} /></td>
              <td className="px-3 py-2">{roleNameOf(e, roleNames) ?? "--"}</td>
              <td className="px-3 py-2">{seniorityText(e.seniority_level, t)}</td>
              <td className="px-3 py-2"><WeekProductivityBar employeeId={idOf(e)} /></td>
              <td className="px-3 py-2 whitespace-nowrap">{dayText(statusField(e, "start_date") || e.hire_date, locale)}</td>
              <td className="px-3 py-2"><PoolStatus active={isActiveEmployee(e)} presence={e.activity_status} /></td>
              <td className="px-3 py-2 text-right"><ActionsMenu actions={rowActions(e)} /></td>
            </tr>
          ))}
        </PoolTable>
      </PoolFrame>
      {slot?.action === "terminate" ? <TerminateEmployeeDialog open onClose={close} employee={slot.employee} /> : null}
      {slot && slot.action !== "terminate" && renderAction ? renderAction(slot.action, slot.employee, close) : null}
    </Modal>
  );
}
