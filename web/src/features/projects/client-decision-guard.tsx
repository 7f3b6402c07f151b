// Asks before a proposal is moved to a status that is the client's own
// decision, since the team then records it on the client's behalf. Other
// moves commit at once. The caller places `confirmDialog` in its view.
import { useCallback, useRef, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { translateSystemLabel } from "../../api/records/system-labels";
import { ConfirmDialog } from "../../ui/dialogs/confirm-dialog";
import { isClientDecision } from "../../domains/projects/proposal-pipeline";

export type ClientDecisionGuard = {
  guard: (targetStatus: string, commit: () => void | Promise<unknown>) => void;
  confirmDialog: ReactNode;
};

type Pending = { status: string; commit: () => void | Promise<unknown> };

export function useClientDecisionGuard(): ClientDecisionGuard {
  const { t } = useTranslation("projects");
  const [pending, setPending] = useState<Pending | null>(null);
  // The action confirmed is the one the open dialog shows, even if a second
  // guard call lands before the dialog re-renders.
  const pendingRef = useRef<Pending | null>(null);

  const guard = useCallback((targetStatus: string, commit: () => void | Promise<unknown>) => {
    if (!isClientDecision(targetStatus)) {
      void commit();
      return;
    }
    const next = { status: targetStatus, commit };
    pendingRef.current = next;
    setPending(next);
  }, []);

  const close = useCallback(() => {
    pendingRef.current = null;
    setPending(null);
  }, []);

  const confirm = useCallback(() => {
    const kept = pendingRef.current;
    pendingRef.current = null;
    setPending(null);
    if (kept) void kept.commit();
  }, []);

  const confirmDialog = (
    <ConfirmDialog
      open={pending !== null}
      onClose={close}
      onConfirm={confirm}
      variant="warning"
      title={t("recordClientDecisionTitle", { defaultValue: "Record the client’s decision?" })}
      description={t("recordClientDecisionBody", {
        status: translateSystemLabel(pending?.status ?? "", "status"),
        defaultValue:
          "This sets the proposal to “{{status}}” on the client’s behalf. Only do this if they have actually told you — by email, call or in person. They can also do it themselves in the portal.",
      })}
      confirmLabel={t("recordDecisionConfirm", { defaultValue: "Record it" })}
    />
  );

  return { guard, confirmDialog };
}
