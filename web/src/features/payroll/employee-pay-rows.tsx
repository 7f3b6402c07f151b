// The employee rows of the company table and the team payroll dialog: each
// eligible employee with their payslip of the month, or dimmed without one.
import { initialsOf, amountOf, employeeCurrency, payslipCurrency, COMPANY_PAYSLIP_STATUS_COLORS, type PayrollEmployee, type PayslipRecord } from "../../domains/payroll/vocabulary";
import { PayChip } from "../../domains/payroll/pay-chip";
import { useTranslation } from "react-i18next";

import { formatMoney } from "../../lib/money-format";
import { TableHeaderRow } from "../../ui/blocks/table-header-row";

export type EmployeePay = { employee: PayrollEmployee; slip: PayslipRecord | null };

export const EMPLOYEE_COLS = "grid grid-cols-[minmax(160px,1fr)_repeat(5,95px)_70px] items-center gap-2 px-3";

// The column heads over employee pay rows; `trailing` leaves room for a
// column of the caller's own after the status.
export function EmployeePayHeader({ className = EMPLOYEE_COLS, trailing = false }: { className?: string; trailing?: boolean }) {
  const { t } = useTranslation("payroll");
  return (
    <TableHeaderRow className={className}>
      <span>{t("colEmployee")}</span>
      <span>{t("colBase")}</span>
      <span>{t("colPremium")}</span>
      <span>{t("colGross")}</span>
      <span>{t("colDeductions")}</span>
      <span>{t("colNetPay")}</span>
      <span>{t("colStatus")}</span>
      {trailing ? <span /> : null}
    </TableHeaderRow>
  );
}

// `baseFrom` "employee" shows the salary on record, "payslip" the payslip's.
export function EmployeePayRow({ pay, baseFrom, onOpen }: { pay: EmployeePay; baseFrom: "employee" | "payslip"; onOpen: (pay: EmployeePay) => void }) {
  const { employee, slip } = pay;
  const cur = payslipCurrency(slip, employee);
  const salary = Number(employee.salary_amount ?? employee.base_salary ?? 0) || 0;
  const base = baseFrom === "payslip" && slip && slip.base_salary !== undefined ? amountOf(slip, "base_salary") : baseFrom === "payslip" ? Number(employee.base_salary ?? employee.salary_amount ?? 0) || 0 : salary;
  const baseCur = baseFrom === "payslip" ? employeeCurrency(employee) : cur;
  const premium = amountOf(slip, "total_premium_pay") + amountOf(slip, "additional_pay");
  const status = slip?.status || "pending";
  return (
    <button
      type="button"
      className={`${EMPLOYEE_COLS} w-full border-t border-border py-2 text-left text-sm ${slip ? "hover:bg-muted/50" : "cursor-default opacity-60"}`}
      disabled={!slip}
      data-testid="employee-pay-row"
      onClick={() => onOpen(pay)}
    >
      <span className="flex min-w-0 items-center gap-2">
        <span className="flex size-6 shrink-0 items-center justify-center rounded-full bg-muted text-[10px] font-semibold">{initialsOf(employee.name)}</span>
        <span className="truncate">{employee.name}</span>
      </span>
      <span className="tabular-nums">{formatMoney(base, baseCur)}</span>
      <span className="tabular-nums text-muted-foreground">{premium > 0 ? formatMoney(premium, baseFrom === "payslip" ? baseCur : cur) : "—"}</span>
      <span className="tabular-nums">{slip ? formatMoney(amountOf(slip, "gross_salary"), cur) : "—"}</span>
      <span className="tabular-nums text-destructive">{slip ? `-${formatMoney(amountOf(slip, "total_deductions"), cur)}` : "—"}</span>
      <span className="tabular-nums" style={{ color: "var(--color-productive)" }}>{slip ? formatMoney(amountOf(slip, "net_salary"), cur) : "—"}</span>
      <span>
        <PayChip status={status} color={COMPANY_PAYSLIP_STATUS_COLORS[status] ?? "var(--color-slate)"} />
      </span>
    </button>
  );
}

export function pairWithPayslips(employees: readonly PayrollEmployee[], monthSlips: readonly PayslipRecord[]): EmployeePay[] {
  const first = new Map<string, PayslipRecord>();
  for (const p of monthSlips) {
    const key = String(p.employee_id ?? "");
    if (!first.has(key)) first.set(key, p);
  }
  return employees.map((employee) => ({ employee, slip: first.get(String(employee.id ?? "")) ?? null }));
}
