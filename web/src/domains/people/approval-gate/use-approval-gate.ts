// `useApprovalGate`: what the signed-in employee may do with one guarded
// change, and the action that files an approval request for it. Every page
// that changes something guarded asks here instead of deciding itself:
// with band `hidden` and no permission it tells the user so and stops; with
// `requiresApproval` it calls `requestApproval` (and closes its dialog on
// true); otherwise it makes the change directly. React render thread only.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useMemo } from "react";
import { useTranslation } from "react-i18next";

import { approvalRequestKeys, approvalRequestsApi } from "../../../api/resources/communication/approval-requests";
import { markStale } from "../../../api/resources/query-factories";
import { useSingleRun } from "../../../lib/use-single-run";
import { useAuthStore } from "../../../stores/auth-store";
import { toast } from "../../../ui/toast/toast-store";
import { requestLabelKey, type ActionRule } from "./action-rules";
import { gateDecision, type ApprovalBand, type GuardedChange } from "./approval-band";

export type ApprovalPayload = Record<string, unknown>;

// The entity id is the item's id, "new" for a creation and "bulk" for a bulk
// change; the target endpoint is the request the service runs once the
// request is approved, as method, a blank and path ("DELETE /projects/42").
export type RequestApproval = (entityId: string, payload: ApprovalPayload, targetEndpoint: string) => Promise<boolean>;

export type ApprovalGate = {
  band: ApprovalBand;
  requiresApproval: boolean;
  canRequest: boolean;
  hasPermission: boolean;
  requestLabel: string;
  rule: ActionRule | undefined;
  requestApproval: RequestApproval;
  isPending: boolean;
};

export function useApprovalGate({ entityType, action }: GuardedChange): ApprovalGate {
  const { t, i18n } = useTranslation("common");
  const employee = useAuthStore((s) => s.employee);
  const queryClient = useQueryClient();
  const { running: isPending, run, isRunning } = useSingleRun();

  const decision = useMemo(() => gateDecision(employee, { entityType, action }), [employee, entityType, action]);
  const labelKey = requestLabelKey(entityType, action);
  const requestLabel = labelKey && i18n.exists(labelKey, { ns: "common" }) ? t(labelKey) : t("requestApproval");

  const requestApproval = useCallback<RequestApproval>(
    async (entityId, payload, targetEndpoint) => {
      if (decision.band === "hidden") {
        toast.error(t("noPermissionAction"));
        return false;
      }
      const requesterId = employee?.id;
      if (!requesterId || isRunning()) return false;
      const filed = await run(async () => {
        try {
          await approvalRequestsApi.create({
            requester_id: requesterId,
            entity_type: entityType,
            entity_id: entityId,
            action,
            label: decision.rule ? t(decision.rule.label) : action,
            payload,
            target_endpoint: targetEndpoint,
          });
          void markStale(queryClient, [approvalRequestKeys.all]);
          toast.success(t("approvalRequestSent"), t("approvalRequested"));
          return true;
        } catch {
          toast.error(t("approvalRequestFailed"));
          return false;
        }
      });
      return filed ?? false;
    },
    [decision, employee?.id, entityType, action, queryClient, t, run, isRunning],
  );

  return {
    band: decision.band,
    requiresApproval: decision.band === "request",
    canRequest: decision.band === "request",
    hasPermission: decision.hasPermission,
    requestLabel,
    rule: decision.rule,
    requestApproval,
    isPending,
  };
}
