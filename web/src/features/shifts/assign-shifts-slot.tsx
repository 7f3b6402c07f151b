// The page's assign slot: the bulk assign dialog wired to the approval gate
// and the bulk handler, with the progress overlay above it while it runs.
import { useMemo } from "react";

import { useAllTimeOffRequests } from "../../api/resources/time/leave";
import { useShiftTemplates } from "../../api/resources/time/shifts";
import { useApprovalGate } from "../../domains/people/approval-gate/use-approval-gate";
import { AssignShiftsDialog } from "../../domains/shifts/assign/assign-shifts-dialog";
import { AssignProgressOverlay } from "../../domains/shifts/assign/progress-overlay";
import { useBulkAssign } from "../../domains/shifts/assign/use-bulk-assign";
import { listOf } from "../../domains/shifts/page-records";
import { buildTemplateView, type ShiftView } from "../../domains/shifts/shift-views";
import { useShiftsRights } from "./use-shifts-rights";

export type AssignShiftsSlotProps = { shifts: readonly ShiftView[]; onClose: () => void; preselectedEmpId?: string; preselectedDate?: string };

export function AssignShiftsSlot({ shifts, onClose, preselectedEmpId, preselectedDate }: AssignShiftsSlotProps) {
  const { tier } = useShiftsRights();
  const gate = useApprovalGate({ entityType: "shift", action: "bulk_assign" });
  // The page reads the same lists; these hooks share its cache.
  const templatesReply = useShiftTemplates();
  const approvedReply = useAllTimeOffRequests({ status: "approved" });
  const templates = useMemo(() => listOf(templatesReply.data).map(buildTemplateView), [templatesReply.data]);
  const approved = useMemo(() => listOf(approvedReply.data), [approvedReply.data]);
  const { assign, progress } = useBulkAssign(approved, gate);
  return (
    <>
      <AssignShiftsDialog
        onClose={onClose}
        onAssign={assign}
        templates={templates}
        existingShifts={shifts}
        tier={tier}
        requiresApproval={gate.requiresApproval}
        requestLabel={gate.requestLabel}
        {...(preselectedEmpId ? { preselectedEmpId } : {})}
        {...(preselectedDate ? { preselectedDate } : {})}
      />
      <AssignProgressOverlay progress={progress} />
    </>
  );
}
