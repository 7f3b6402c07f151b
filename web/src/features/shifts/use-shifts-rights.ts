// What the signed-in user may see and do on the shifts page.
import type { AccessTier, ShiftsRights } from "../../domains/shifts/page-records";
import { usePermissions } from "../../domains/people/permissions/use-permissions";

export function useShiftsRights(): { rights: ShiftsRights; tier: AccessTier } {
  const p = usePermissions();
  const rights: ShiftsRights = {
    canAssign: p.hasEditAny("shifts.assign"),
    canEditTemplates: p.hasEditAny("shifts.templates"),
    canViewTeam: p.hasViewAny("shifts.employee_shifts"),
    canViewOtherDepartments: p.hasView("shifts.employee_shifts", "other_dept"),
    canViewTemplates: p.hasViewAny("shifts.templates"),
    canViewLeaveBalances: p.hasViewAny("shifts.leave_balances"),
    canViewStatistics: p.hasViewAny("shifts.statistics"),
  };
  const tier: AccessTier = p.isAtLeast("ceo") ? "owner" : p.isAtLeast("cLevelExecutive") ? "cLevel" : p.isAtLeast("mLevelExecutive") ? "mLevel" : p.isAtLeast("teamLeader") ? "teamLeader" : "member";
  return { rights, tier };
}
