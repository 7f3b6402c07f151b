// The notice that an AI assignee has proposed a resolution of a p1 or p2
// incident and waits for the signed-in approver; the approval itself is
// decided on the approvals page.
import { Sparkles } from "lucide-react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { useAllApprovalRequests } from "../../../api/resources/communication/approval-requests";
import { useEmployeeNameLookup } from "../../../api/resources/people/organisation";
import { entityId } from "../../../api/records/identity";
import { cn } from "../../../lib/cn";
import { buttonSecondary } from "../../../ui/design/recipes";

type Request = { _id?: string; id?: string; action?: string; status?: string; requester_id?: string; approver_id?: string; payload?: { incident_id?: unknown } };

export function pendingAiResolution(requests: readonly Request[], incidentId: string): Request | undefined {
  return requests.find((r) => r.action === "incident_resolve" && r.status === "pending" && String(r.payload?.incident_id ?? "") === incidentId);
}

export function AiResolutionApprovalNotice({ incidentId, shown }: { incidentId: string; shown: boolean }) {
  const { t } = useTranslation("support");
  const navigate = useNavigate();
  const nameOf = useEmployeeNameLookup(shown);
  const requests = useAllApprovalRequests({ role: "approver", status: "pending", entity_type: "ai" }, { enabled: shown });
  if (!shown) return null;
  const request = pendingAiResolution((requests.data ?? []) as Request[], incidentId);
  if (!request) return null;
  return (
    <div className="flex items-center gap-3 rounded-md border border-primary/30 bg-primary/10 px-3 py-2 text-sm">
      <Sparkles aria-hidden="true" className="h-4 w-4 shrink-0 text-primary" />
      <span className="min-w-0 flex-1">{t("aiProposedResolution", { ai: nameOf(request.requester_id), name: nameOf(request.approver_id) })}</span>
      <button type="button" className={cn(buttonSecondary, "h-7 px-2 text-xs")} onClick={() => navigate(`/approvals?request=${encodeURIComponent(entityId(request))}`)}>
        {t("aiProposedResolutionOpen")}
      </button>
    </div>
  );
}
