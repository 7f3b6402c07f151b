// `LeaveStatisticsDialog`: one employee's leave balances for this year and
// approved leave days, with a year record made for an employee who has none.
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { Modal } from "../../../ui/dialogs/modal";
import { ShiftEmployeeSelect } from "../shift-employee-select";
import { useShiftsPageContext } from "../shifts-page-context";
import { approvedLeaveDays, leaveCards } from "./leave-balances";
import { ApprovedLeaveDays, LeaveBalanceCard, NoLeaveBalances } from "./leave-statistics-parts";
import { useLeaveBalanceSetup } from "./use-leave-balance-setup";

export type LeaveStatisticsDialogProps = { onClose: () => void; canAssignShifts: boolean };

export function LeaveStatisticsDialog({ onClose, canAssignShifts }: LeaveStatisticsDialogProps) {
  const { t } = useTranslation("shifts");
  const { allEmployees, currentUserId, leaveBalanceRawByEmployee, leaveByEmployee, leaveTypeMap } = useShiftsPageContext();
  const [chosen, setChosen] = useState(currentUserId);
  const employeeId = chosen || currentUserId;
  const known = allEmployees.find((e) => e.id === employeeId)?.name;
  const name = known ?? "";
  const listed = leaveBalanceRawByEmployee.get(employeeId);
  const { creating, found } = useLeaveBalanceSetup({
    employeeId,
    year: new Date().getFullYear(),
    hasRecord: Boolean(listed),
    mayCreate: employeeId === currentUserId || canAssignShifts,
    leaveTypes: leaveTypeMap,
  });
  const days = leaveByEmployee.get(employeeId);
  const cards = useMemo(() => leaveCards(listed ?? found, days, leaveTypeMap), [listed, found, days, leaveTypeMap]);
  const approved = useMemo(() => approvedLeaveDays(days), [days]);

  return (
    <Modal open size="lg" onClose={onClose} title={t("leaveStatisticsTitle")}>
      <div className="flex flex-col gap-5" data-testid="leave-statistics" data-employee={employeeId}>
        {canAssignShifts ? (
          <ShiftEmployeeSelect label={t("leaveEmployeeLabel")} value={employeeId} onChange={setChosen} className="max-w-sm" />
        ) : (
          <p className="text-sm text-muted-foreground">
            {t("leaveEmployeeLabel")} · {t("forLabel")} <span className="font-medium text-foreground">{known ?? t("meLabel")}</span>
          </p>
        )}
        <section className="flex flex-col gap-2">
          <h3 className="text-sm font-semibold text-foreground">{t("leaveBalancesTitle")}</h3>
          {cards.length > 0 ? (
            <div className="grid grid-cols-1 gap-2 sm:grid-cols-2">
              {cards.map((card) => (
                <LeaveBalanceCard key={`${card.code}|${card.name}`} card={card} />
              ))}
            </div>
          ) : (
            <NoLeaveBalances creating={creating} name={name} />
          )}
        </section>
        <ApprovedLeaveDays days={approved} name={name} />
      </div>
    </Modal>
  );
}
