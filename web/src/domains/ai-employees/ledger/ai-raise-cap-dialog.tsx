// `AiRaiseCapDialog`: a higher monthly cap for one AI employee, applied at
// once for a senior enough user and otherwise sent for approval through the
// `ai.raise_cap` gate. A failed raise keeps the dialog and its entries.
import { Info } from "lucide-react";
import { useId, useRef, useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../../api/api-error";
import { useUpdateAiEmployee } from "../../../api/resources/people/ai-employees";
import { cn } from "../../../lib/cn";
import { field } from "../../../ui/design/recipes";
import { FormSubmitFooter } from "../../../ui/dialogs/form-submit-footer";
import { Modal } from "../../../ui/dialogs/modal";
import { toast } from "../../../ui/toast/toast-store";
import { useApprovalGate } from "../../people/approval-gate/use-approval-gate";
import { formatEuroCents } from "../tiers";
import { RAISE_CAP_REASON_MAX, capInWholeEuros, raiseCapEntry } from "./ledger-rules";

export type AiRaiseCapDialogProps = { employeeId: string; name: string; currentCents: number; onClose: () => void };

export function AiRaiseCapDialog({ employeeId, name, currentCents, onClose }: AiRaiseCapDialogProps) {
  const { t } = useTranslation(["team", "common"]);
  const formId = useId();
  const gate = useApprovalGate({ entityType: "ai", action: "raise_cap" });
  const update = useUpdateAiEmployee();
  const [euros, setEuros] = useState(() => capInWholeEuros(currentCents));
  const [reason, setReason] = useState("");
  const [submitting, setSubmitting] = useState(false);
  // A second submit in the same frame must already see the first.
  const running = useRef(false);
  const entry = raiseCapEntry(euros, reason, currentCents);
  const requesting = gate.band === "request";

  const submit = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (!entry.valid || gate.band === "hidden" || running.current) return;
    running.current = true;
    setSubmitting(true);
    try {
      if (requesting) {
        const sent = await gate.requestApproval(employeeId, { new_cap_cents: entry.newCapCents, reason: entry.reason }, `PATCH /ai-employees/${employeeId}`);
        if (sent) onClose();
        return;
      }
      await update.mutateAsync({ id: employeeId, changes: { monthly_cap_cents: entry.newCapCents } });
      toast.success(t("aiDetailCapRaised", { amount: formatEuroCents(entry.newCapCents) }));
      onClose();
    } catch (error) {
      toast.error(errorMessage(error, t("aiDetailCapRaiseFailed")));
    } finally {
      running.current = false;
      setSubmitting(false);
    }
  };

  const footer = (
    <FormSubmitFooter
      formId={formId}
      onCancel={onClose}
      submitting={submitting}
      disabled={!entry.valid || gate.band === "hidden"}
      submitLabel={requesting ? t("aiDetailRaiseCapSubmit") : t("aiDetailRaiseCapApply")}
    />
  );
  return (
    <Modal open onClose={onClose} size="sm" title={t("aiDetailRaiseCapTitle")} description={t("aiDetailRaiseCapDescription", { name })} footer={footer}>
      <form id={formId} noValidate className="space-y-4" onSubmit={(event) => void submit(event)}>
        <p className="flex gap-2 rounded-md border border-border bg-muted/40 p-3 text-sm text-muted-foreground">
          <Info aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-primary" />
          {requesting ? t("aiDetailRaiseCapApprovalNote") : t("aiDetailRaiseCapDirectNote")}
        </p>
        <label className="block space-y-1 text-sm">
          <span className="font-medium text-foreground">{t("aiDetailRaiseCapNewCap")}</span>
          <input type="number" min={0} step={1} inputMode="decimal" className={cn(field, "w-full")} value={euros} onChange={(event) => setEuros(event.target.value)} />
          <span className="block text-xs text-muted-foreground">{t("aiDetailRaiseCapCurrent", { amount: formatEuroCents(currentCents) })}</span>
        </label>
        <label className="block space-y-1 text-sm">
          <span className="font-medium text-foreground">{t("aiDetailRaiseCapReason")}</span>
          <textarea
            rows={3}
            maxLength={RAISE_CAP_REASON_MAX}
            className={cn(field, "h-auto w-full resize-none py-2")}
            placeholder={t("aiDetailRaiseCapReasonPlaceholder")}
            value={reason}
            onChange={(event) => setReason(event.target.value)}
          />
        </label>
      </form>
    </Modal>
  );
}
