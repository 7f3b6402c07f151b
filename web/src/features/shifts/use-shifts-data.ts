// Everything the shifts page loads once, and the shared records built from
// it. Time off, holidays and balances are read in full: one page of 100
// would silently drop leave, conflicts and balances in a larger company.
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { useDepartments, useEmployees, useTeams } from "../../api/resources/people/organisation";
import { useCompanyHolidays } from "../../api/resources/time/company-holidays";
import { useAllLeaveBalances, useAllTimeOffRequests, useLeaveTypes } from "../../api/resources/time/leave";
import { useAssignedShifts, useShiftTemplates } from "../../api/resources/time/shifts";
import { buildHolidays, buildLeaveBalances, buildLeaveByEmployee, buildLeaveTypeMap, buildRoster, listOf } from "../../domains/shifts/page-records";
import { DEFAULT_SHIFT_POLICY } from "../../domains/shifts/policy";
import type { ShiftsPageContextValue } from "../../domains/shifts/shifts-page-context";
import { buildShiftList, buildTemplateView } from "../../domains/shifts/shift-views";

export type ShiftsDataInput = { userId: string; teamId: string; canAssign: boolean; window: { date_from: string; date_to: string } };

export function useShiftsData({ userId, teamId, canAssign, window }: ShiftsDataInput) {
  const { t } = useTranslation("shifts");
  const employees = useEmployees();
  const teams = useTeams();
  const departments = useDepartments();
  const holidays = useCompanyHolidays();
  const templates = useShiftTemplates();
  const shifts = useAssignedShifts(window);
  const leaveTypes = useLeaveTypes();
  const approved = useAllTimeOffRequests({ status: "approved" });
  const pendingParams = canAssign ? { status: "pending" } : { status: "pending", employee_id: userId };
  const pending = useAllTimeOffRequests(pendingParams, { enabled: canAssign || Boolean(userId) });
  const year = new Date().getFullYear();
  const balances = useAllLeaveBalances(canAssign ? { year } : { year, employee_id: userId }, { enabled: canAssign || Boolean(userId) });

  const roster = useMemo(() => buildRoster(employees.data, teams.data, departments.data), [employees.data, teams.data, departments.data]);
  const templateViews = useMemo(() => listOf(templates.data).map(buildTemplateView), [templates.data]);
  const names = useMemo(() => new Map(roster.allEmployees.map((e) => [e.id, e.name])), [roster.allEmployees]);
  const shiftList = useMemo(
    () => buildShiftList({ shifts: listOf(shifts.data), templates: templateViews, employeeNames: names, today: new Date(), t }),
    [shifts.data, templateViews, names, t],
  );
  const leaveTypeMap = useMemo(() => buildLeaveTypeMap(leaveTypes.data), [leaveTypes.data]);
  const leaveByEmployee = useMemo(() => buildLeaveByEmployee(approved.data, pending.data, leaveTypeMap), [approved.data, pending.data, leaveTypeMap]);
  const balanceMaps = useMemo(() => buildLeaveBalances(balances.data), [balances.data]);
  const holidayList = useMemo(() => buildHolidays(holidays.data), [holidays.data]);
  // The department count of the third tab's label leaves out the system ones.
  const realDepartments = useMemo(
    () => listOf(departments.data).filter((d) => d.system_type !== "unassigned" && d.system_type !== "dismissed").length,
    [departments.data],
  );

  const context: ShiftsPageContextValue = useMemo(
    () => ({
      currentUserId: userId,
      currentUserName: roster.allEmployees.find((e) => e.id === userId)?.name ?? "",
      currentUserTeamId: teamId,
      ...roster,
      holidays: holidayList,
      companyPolicy: DEFAULT_SHIFT_POLICY,
      leaveByEmployee,
      leaveTypeMap,
      ...balanceMaps,
    }),
    [userId, teamId, roster, holidayList, leaveByEmployee, leaveTypeMap, balanceMaps],
  );

  return {
    context,
    shifts: shiftList,
    templates: templateViews,
    realDepartments,
    peopleLoading: employees.isLoading || teams.isLoading || departments.isLoading,
    peopleFailed: employees.isError || teams.isError,
    retryPeople: () => {
      void employees.refetch();
      void teams.refetch();
      void departments.refetch();
    },
    shiftsLoading: shifts.isLoading || templates.isLoading,
    shiftsFailed: shifts.isError,
    retryShifts: () => void shifts.refetch(),
    templatesLoading: templates.isLoading,
    templatesFailed: templates.isError,
    retryTemplates: () => void templates.refetch(),
  };
}
