// `TeamPayrollDialog`: a team's eligible employees with their payslips of
// the month, each opening its breakdown on top.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { PayslipBreakdownDialog } from "../../../domains/payroll/payslip-breakdown-dialog";
import { amountOf, employeeCurrency, payslipCurrency, sumField } from "../../../domains/payroll/vocabulary";
import { formatCurrencyTotals, sumByCurrency } from "../../../lib/money-format";
import { Modal } from "../../../ui/dialogs/modal";
import { EMPLOYEE_COLS, EmployeePayHeader, EmployeePayRow, type EmployeePay } from "../employee-pay-rows";

export function TeamPayrollDialog({ open, onClose, teamName, employees }: { open: boolean; onClose: () => void; teamName: string; employees: readonly EmployeePay[] }) {
  const { t } = useTranslation("payroll");
  const [opened, setOpened] = useState<EmployeePay | null>(null);
  const slips = employees.flatMap((e) => (e.slip ? [e.slip] : []));
  const slipCur = (e: EmployeePay) => payslipCurrency(e.slip, e.employee);
  const sum = (f: (e: EmployeePay) => number, cur: (e: EmployeePay) => string) => formatCurrencyTotals(sumByCurrency(employees, f, cur));
  return (
    <Modal open={open} onClose={onClose} size="xl" title={t("teamPayrollTitle", { team: teamName })} description={t("employeeCount", { count: employees.length })}>
      <div className="overflow-x-auto">
        <div className="min-w-[720px]">
          <EmployeePayHeader />
          {employees.map((pay) => (
            <EmployeePayRow key={String(pay.employee.id)} pay={pay} baseFrom="payslip" onOpen={setOpened} />
          ))}
          {employees.length > 0 ? (
            <div className={`${EMPLOYEE_COLS} border-t border-border bg-muted py-2 text-sm font-semibold`}>
              <span>
                {t("totalLabel")} · {employees.length}
              </span>
              <span>{sum((e) => (e.slip && e.slip.base_salary !== undefined ? amountOf(e.slip, "base_salary") : Number(e.employee.base_salary ?? e.employee.salary_amount ?? 0) || 0), (e) => employeeCurrency(e.employee))}</span>
              <span>{sumField(slips, "total_premium_pay") + sumField(slips, "additional_pay") > 0 ? sum((e) => amountOf(e.slip, "total_premium_pay") + amountOf(e.slip, "additional_pay"), (e) => employeeCurrency(e.employee)) : "—"}</span>
              <span>{sum((e) => amountOf(e.slip, "gross_salary"), slipCur)}</span>
              <span>{sumField(slips, "total_deductions") > 0 ? `-${sum((e) => amountOf(e.slip, "total_deductions"), slipCur)}` : "—"}</span>
              <span>{sum((e) => amountOf(e.slip, "net_salary"), slipCur)}</span>
              <span />
            </div>
          ) : null}
        </div>
      </div>
      <PayslipBreakdownDialog open={opened !== null} onClose={() => setOpened(null)} slip={opened?.slip} {...(opened?.employee.name ? { employeeName: opened.employee.name } : {})} />
    </Modal>
  );
}
