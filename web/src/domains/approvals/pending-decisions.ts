// The one count of what waits for the user's decision: pending approval
// requests and, for a team leader or above, the time off they may review.
// The header's approvals button and the approvals page's Pending tab both
// show it, so the number on the way in is the number on the tab. A count
// not loaded yet, or failed, counts as 0.
import { useApprovalPendingCount } from "../../api/resources/communication/approval-requests";
import { useReviewableTimeOffCount } from "../../api/resources/time/leave";
import { usePermissions } from "../people/permissions/use-permissions";

export function usePendingDecisionsCount(): number {
  const leader = usePermissions().isAtLeast("teamLeader");
  const approvals = useApprovalPendingCount().data?.count ?? 0;
  const timeOff = useReviewableTimeOffCount({ enabled: leader }).data?.count ?? 0;
  return approvals + (leader ? timeOff : 0);
}
