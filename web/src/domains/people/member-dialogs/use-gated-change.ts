// The one submit order of the member change dialogs: refuse in band
// `hidden`, file an approval request in band `request` (and close once it is
// filed; the gate reports its own outcome), else make the change, tell the user and
// close. A failed change keeps the dialog open with what was entered. One
// click sends one request: a second submit while one runs does nothing.
// Render thread only.
import { useCallback } from "react";
import { useTranslation } from "react-i18next";

import { useSingleRun } from "../../../lib/use-single-run";
import { toast } from "../../../ui/toast/toast-store";
import type { ApprovalGate, ApprovalPayload } from "../approval-gate/use-approval-gate";

export type GatedChange = {
  entityId: string;
  payload: ApprovalPayload;
  targetEndpoint: string;
  // The direct change; resolves once the service accepted it.
  send: () => Promise<unknown>;
  successText: string;
  failureText: (error: unknown) => string;
  // Run after success, before closing (the session's own refresh).
  afterSend?: () => Promise<unknown>;
};

export function useGatedChange(gate: ApprovalGate, onClose: () => void) {
  const { t } = useTranslation("common");
  const { running: submitting, run } = useSingleRun();

  const submit = useCallback(
    async (change: GatedChange) => {
      if (gate.band === "hidden") {
        toast.error(t("noPermission"));
        return;
      }
      await run(async () => {
        try {
          if (gate.requiresApproval) {
            // The gate tells a failed request itself; the dialog then stays
            // open with what was entered.
            if (await gate.requestApproval(change.entityId, change.payload, change.targetEndpoint)) onClose();
            return;
          }
          await change.send();
          // The change is made; a failed refresh afterwards is no failed save.
          await change.afterSend?.().catch(() => undefined);
          toast.success(change.successText);
          onClose();
        } catch (error) {
          toast.error(change.failureText(error));
        }
      });
    },
    [gate, onClose, t, run],
  );

  return { submit, submitting, busy: submitting || gate.isPending };
}
