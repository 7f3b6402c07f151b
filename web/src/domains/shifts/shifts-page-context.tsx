// What every piece of the shifts page reads: the signed-in employee, the
// people, holidays, policy and leave, loaded once by the page.
import { createContext, useContext } from "react";

import type { EmployeeLeaveBalances, LeaveByEmployee, LeaveDay, LeaveTotals, RosterDepartment, RosterMember, RosterTeam } from "./page-records";
import { DEFAULT_SHIFT_POLICY, type ShiftPolicy } from "./policy";
import type { CalendarHoliday } from "./shift-time";

export type ShiftsPageContextValue = {
  currentUserId: string;
  currentUserName: string;
  currentUserTeamId: string;
  allEmployees: RosterMember[];
  teams: RosterTeam[];
  departments: RosterDepartment[];
  holidays: CalendarHoliday[];
  companyPolicy: ShiftPolicy;
  leaveByEmployee: LeaveByEmployee;
  leaveTypeMap: Map<string, Record<string, unknown>>;
  leaveBalancesByEmployee: Map<string, LeaveTotals>;
  leaveBalanceRawByEmployee: Map<string, EmployeeLeaveBalances>;
};

export const EMPTY_SHIFTS_CONTEXT: ShiftsPageContextValue = {
  currentUserId: "",
  currentUserName: "",
  currentUserTeamId: "",
  allEmployees: [],
  teams: [],
  departments: [],
  holidays: [],
  companyPolicy: DEFAULT_SHIFT_POLICY,
  leaveByEmployee: new Map(),
  leaveTypeMap: new Map(),
  leaveBalancesByEmployee: new Map(),
  leaveBalanceRawByEmployee: new Map(),
};

export const ShiftsPageContext = createContext<ShiftsPageContextValue>(EMPTY_SHIFTS_CONTEXT);

export function useShiftsPageContext(): ShiftsPageContextValue {
  return useContext(ShiftsPageContext);
}

export function useLeaveDay(employeeId: string, day: string): { isOnLeave: boolean; leaveInfo: LeaveDay | undefined } {
  const leaveInfo = useShiftsPageContext().leaveByEmployee.get(employeeId)?.get(day);
  return { isOnLeave: Boolean(leaveInfo), leaveInfo };
}
