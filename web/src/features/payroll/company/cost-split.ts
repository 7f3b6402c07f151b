// The month's payroll cost split into the donut's slices: base salary,
// premium pay, deductions and net pay, each shown only when above 0.
// Additional pay is in no slice; base is what gross leaves after premium and
// additional pay, or the whole gross when those reach it.
import { amountOf, sumField, type PayslipRecord } from "../../../domains/payroll/vocabulary";

export type CostSlice = { key: "baseSalary" | "premiumPay" | "deductions" | "netPay"; value: number };

export function costSplit(slips: readonly PayslipRecord[]): CostSlice[] {
  const gross = sumField(slips, "gross_salary");
  const premium = sumField(slips, "total_premium_pay");
  const additional = slips.reduce((s, p) => s + amountOf(p, "additional_pay"), 0);
  const rest = gross - premium - additional;
  const slices: CostSlice[] = [
    { key: "baseSalary", value: rest > 0 ? rest : gross },
    { key: "premiumPay", value: premium },
    { key: "deductions", value: sumField(slips, "total_deductions") },
    { key: "netPay", value: sumField(slips, "net_salary") },
  ];
  return slices.filter((s) => s.value > 0);
}
