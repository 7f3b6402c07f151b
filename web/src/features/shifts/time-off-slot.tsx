// The page's time-off pieces: the request dialog (for the user, or for the
// people the user manages when they may assign shifts), the pending panel
// and the day dialog's removal of one leave day.
import { useMemo } from "react";

import { useAllTimeOffRequests } from "../../api/resources/time/leave";
import { listOf, manageableSet } from "../../domains/shifts/page-records";
import type { ShiftView } from "../../domains/shifts/shift-views";
import { useShiftsPageContext } from "../../domains/shifts/shifts-page-context";
import { PendingTimeOffPanel } from "../../domains/shifts/time-off/pending-panel";
import { TimeOffRequestDialog } from "../../domains/shifts/time-off/time-off-dialog";
import { useTimeOffActions } from "../../domains/shifts/time-off/use-time-off-actions";
import { useShiftsRights } from "./use-shifts-rights";

function useManageable() {
  const { tier } = useShiftsRights();
  const ctx = useShiftsPageContext();
  return useMemo(
    () => manageableSet(tier, ctx.currentUserId, ctx.currentUserTeamId, ctx.departments, ctx.allEmployees),
    [tier, ctx.currentUserId, ctx.currentUserTeamId, ctx.departments, ctx.allEmployees],
  );
}

export type TimeOffSlotProps = { shifts: readonly ShiftView[]; onClose: () => void };

export function TimeOffSlot({ shifts, onClose }: TimeOffSlotProps) {
  const { rights } = useShiftsRights();
  const manageable = useManageable();
  const { file, busy } = useTimeOffActions();
  return (
    <TimeOffRequestDialog
      onClose={onClose}
      onFile={(draft) => file(draft, rights.canAssign)}
      sending={busy}
      existingShifts={shifts}
      canAssignShifts={rights.canAssign}
      manageableEmployeeIds={manageable}
    />
  );
}

export function PendingTimeOffSection() {
  return <PendingTimeOffPanel manageable={useManageable()} />;
}

// Taking one day out of approved leave, for the day dialog; only for the
// people the user manages.
export function useRemoveLeaveDay() {
  const approved = useAllTimeOffRequests({ status: "approved" });
  const manageable = useManageable();
  const { currentUserId } = useShiftsPageContext();
  const { removeLeaveDay } = useTimeOffActions();
  return (employeeId: string, day: string) => {
    if (employeeId !== currentUserId && manageable !== null && !manageable.has(employeeId)) return;
    void removeLeaveDay(listOf(approved.data), employeeId, day);
  };
}
