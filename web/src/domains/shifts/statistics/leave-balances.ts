// One employee's leave balances as cards, their approved leave days, and the
// year record made from the leave types' yearly allowances when the
// employee has none.
import { DEFAULT_LEAVE_COLOR, type EmployeeLeaveBalances, type LeaveBalanceEntry, type LeaveDay } from "../page-records";

type Raw = Record<string, unknown>;

export type LeaveCard = {
  code: string;
  name: string;
  color: string;
  paid: boolean;
  total: number;
  used: number;
  left: number;
  percent: number;
  carriedOver: number;
  pending: number;
  emphasised: boolean;
};

const isAnnual = (b: LeaveBalanceEntry) => ["ANNUAL", "VACATION"].includes(b.leave_type_code.toUpperCase());

export function leaveCards(record: EmployeeLeaveBalances | undefined, days: ReadonlyMap<string, LeaveDay> | undefined, types: ReadonlyMap<string, Raw>): LeaveCard[] {
  const approved = [...(days?.values() ?? [])].filter((d) => !d.pending);
  const ordered = [...(record?.balances ?? [])].sort((a, b) => Number(isAnnual(b)) - Number(isAnnual(a)) || b.total_days - a.total_days);
  return ordered.map((b, i) => {
    const type = types.get(b.leave_type_code);
    const counted = approved.filter((d) => d.leaveTypeName === b.leave_type_name).length;
    const used = counted > 0 ? counted : b.used_days;
    return {
      code: b.leave_type_code,
      name: b.leave_type_name,
      color: typeof type?.color_hex === "string" && type.color_hex ? type.color_hex : DEFAULT_LEAVE_COLOR,
      paid: type?.is_paid === true,
      total: b.total_days,
      used,
      left: Math.max(0, b.total_days - used),
      percent: b.total_days === 0 ? 0 : Math.min(100, Math.round((used / b.total_days) * 100)),
      carriedOver: b.carried_over_days,
      pending: b.pending_days,
      emphasised: i === 0 && isAnnual(b),
    };
  });
}

export function approvedLeaveDays(days: ReadonlyMap<string, LeaveDay> | undefined): { day: string; leave: LeaveDay }[] {
  return [...(days?.entries() ?? [])]
    .filter(([, leave]) => !leave.pending)
    .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))
    .map(([day, leave]) => ({ day, leave }));
}

// The type map holds each type under its id and its code: each type once.
export function eligibleLeaveTypes(types: ReadonlyMap<string, Raw>): Raw[] {
  return [...new Set(types.values())].filter((type) => type.is_active !== false && Number(type.default_days_per_year) > 0);
}

export type NewLeaveBalance = { employee_id: string; year: number; balances: LeaveBalanceEntry[] };

export function newLeaveBalance(employeeId: string, year: number, types: ReadonlyMap<string, Raw>): NewLeaveBalance | null {
  const eligible = eligibleLeaveTypes(types);
  if (eligible.length === 0) return null;
  return {
    employee_id: employeeId,
    year,
    balances: eligible.map((type) => ({
      leave_type_code: String(type.code ?? ""),
      leave_type_name: String(type.name ?? ""),
      total_days: Number(type.default_days_per_year),
      used_days: 0,
      pending_days: 0,
      carried_over_days: 0,
    })),
  };
}
