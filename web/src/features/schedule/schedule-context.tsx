// What every grid and dialog of the schedule reads about the signed-in user
// and the company's people, built once by the page.
import { createContext, useContext } from "react";

import type { CompanyHoliday } from "../../api/records/time";
import type { DepartmentGroup, TeamWithMembers } from "./entries";

export type ScheduleEmployee = { id: string; name: string; team_id: string };

export type ScheduleContextValue = {
  currentUserId: string;
  currentUserName: string;
  currentUserTeamId: string;
  allEmployees: readonly ScheduleEmployee[];
  teams: readonly TeamWithMembers[];
  departments: readonly DepartmentGroup[];
  canEditEvents: boolean;
  canManageEmployee: (employeeId: string) => boolean;
  holidays: ReadonlyMap<string, CompanyHoliday>;
};

const EMPTY: ScheduleContextValue = {
  currentUserId: "",
  currentUserName: "",
  currentUserTeamId: "",
  allEmployees: [],
  teams: [],
  departments: [],
  canEditEvents: false,
  canManageEmployee: () => false,
  holidays: new Map(),
};

export const ScheduleContext = createContext<ScheduleContextValue>(EMPTY);

export const useScheduleContext = () => useContext(ScheduleContext);
