// One pass of the support invoice generator: the chargeable groups in turn,
// each invoice created and then its tickets marked billed, before the next
// group starts. A ticket whose patch failed stays held against the invoice
// already made, for as long as the billing page is open, so a second run
// only retries its patch and never bills it on a new invoice.
import { useCallback, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { useCreateClientInvoice } from "../../../api/resources/clients/client-invoices";
import { useUpdateChangeRequest, useUpdateIncident } from "../../../api/resources/clients/support";
import { isBillingNotReady, refusalMessage } from "../../../domains/billing/failure";
import {
  billedItemsOf,
  billedPatch,
  createdInvoiceOf,
  isChargeableGroup,
  planGroup,
  runOutcome,
  supportInvoiceBody,
  type CreatedInvoice,
  type SupportGroup,
} from "../../../domains/billing/generation/support-generation";
import { defaultDueDate, utcToday } from "../../../domains/billing/invoice-draft";
import type { SupportBillableItem } from "../../../domains/billing/support-items";
import { toast } from "../../../ui/toast/toast-store";

export type GenerationSettings = { taxRate: number; currency: string };

export function useSupportGeneration({ taxRate, currency }: GenerationSettings) {
  const { t } = useTranslation("billing");
  const create = useCreateClientInvoice();
  const updateIncident = useUpdateIncident();
  const updateChange = useUpdateChangeRequest();
  const [running, setRunning] = useState(false);
  const runningRef = useRef(false);
  const held = useRef(new Map<string, CreatedInvoice>());
  const [heldCount, setHeldCount] = useState(0);

  // Marks the tickets billed on the invoice; the ones that failed are held.
  const patchAll = useCallback(
    async (invoice: CreatedInvoice, items: readonly SupportBillableItem[]) => {
      const now = new Date();
      const results = await Promise.allSettled(
        items.map((item) => (item.type === "incident" ? updateIncident : updateChange).mutateAsync({ id: item.id, data: billedPatch(invoice, now) })),
      );
      let failure: unknown = null;
      results.forEach((result, at) => {
        const id = items[at]?.id ?? "";
        if (result.status === "fulfilled") held.current.delete(id);
        else {
          held.current.set(id, invoice);
          failure ??= result.reason;
        }
      });
      return failure;
    },
    [updateIncident, updateChange],
  );

  const runGroup = useCallback(
    async (group: SupportGroup, made: string[]): Promise<unknown> => {
      const plan = planGroup(billedItemsOf(group), held.current);
      let failure: unknown = null;
      for (const entry of plan.retry) failure = (await patchAll(entry.invoice, entry.items)) ?? failure;
      if (plan.fresh.length === 0) return failure;
      let invoice: CreatedInvoice;
      try {
        const body = supportInvoiceBody(group.clientId, plan.fresh, { taxRate, currency, taxLabel: t("actionVat"), issueDate: utcToday(), dueDate: defaultDueDate() });
        invoice = createdInvoiceOf(await create.mutateAsync(body));
      } catch (error) {
        return error;
      }
      made.push(invoice.number || invoice.id);
      return (await patchAll(invoice, plan.fresh)) ?? failure;
    },
    [patchAll, create, taxRate, currency, t],
  );

  // Runs every chargeable group; true when the dialog may close.
  const run = useCallback(
    async (groups: readonly SupportGroup[]): Promise<boolean> => {
      if (runningRef.current) return false;
      runningRef.current = true;
      setRunning(true);
      let created = 0;
      let failed = 0;
      const made: string[] = [];
      try {
        for (const group of groups.filter(isChargeableGroup)) {
          const failure = await runGroup(group, made);
          if (failure === null) {
            created += 1;
            continue;
          }
          failed += 1;
          console.error("Failed to create support invoice for client", group.clientId, failure);
          const said = isBillingNotReady(failure) ? t("errorBillingNotReady") : refusalMessage(failure);
          if (said) toast.error(said);
        }
      } finally {
        runningRef.current = false;
        setRunning(false);
        setHeldCount(held.current.size);
      }
      // The result names the invoices made, so a partial run is never mistaken
      // for nothing done.
      const say = (show: (message: string, title?: string) => string, main: string) =>
        made.length > 0 ? show(t("supportInvoicesMadeNumbers", { numbers: made.join(", ") }), main) : show(main);
      const outcome = runOutcome(created, failed);
      if (outcome === "all_created") say(toast.success, t("toastSupportInvoicesCreated", { count: created }));
      else if (outcome === "partial") say(toast.warning, t("toastSupportInvoicesPartial", { created, failed }));
      else say(toast.error, t("toastSupportInvoicesFailed"));
      return outcome !== "none_created";
    },
    [runGroup, t],
  );

  return { run, running, heldCount, isHeld: (id: string) => held.current.has(id) };
}
