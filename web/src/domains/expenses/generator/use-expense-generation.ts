// One pass of the expense invoice generator: the chargeable groups in turn,
// each invoice created and then its records marked billed, before the next
// group starts. A record whose patch failed stays held against the invoice
// already made for as long as the expenses page is open, so a second run
// only retries its patch and never bills it on a new invoice.
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { useCreateClientInvoice } from "../../../api/resources/clients/client-invoices";
import { useUpdateCompanyAsset, useUpdateOperatingExpense, useUpdateVendorBill } from "../../../api/resources/company/finance";
import { toast } from "../../../ui/toast/toast-store";
import { isBillingNotReady, refusalMessage } from "../../billing/failure";
import { billedPatch, createdInvoiceOf, planGroup, runOutcome, type CreatedInvoice } from "../../billing/generation/support-generation";
import { defaultDueDate, utcToday } from "../../billing/invoice-draft";
import type { ExpenseBillableItem } from "../figures";
import { billedExpenseItems, expenseInvoiceBody, isChargeableExpenseGroup, type ExpenseGroup, type ExpenseSourceType } from "./expense-generation";

export function useExpenseGeneration(type: ExpenseSourceType) {
  const { t } = useTranslation(["expenses", "billing"]);
  const create = useCreateClientInvoice();
  const updates: Record<ExpenseSourceType, ReturnType<typeof useUpdateVendorBill>> = {
    vendor_bill: useUpdateVendorBill(),
    operating_expense: useUpdateOperatingExpense(),
    asset: useUpdateCompanyAsset(),
  };
  const [running, setRunning] = useState(false);
  const runningRef = useRef(false);
  // Held records by source type and id: the dialog serves three kinds.
  const held = useRef(new Map<string, CreatedInvoice>());
  const [heldCount, setHeldCount] = useState(0);
  const keyOf = (item: ExpenseBillableItem) => `${type}:${item.id}`;

  const patchAll = async (invoice: CreatedInvoice, items: readonly ExpenseBillableItem[]): Promise<unknown> => {
    const now = new Date();
    const results = await Promise.allSettled(items.map((item) => updates[type].mutateAsync({ id: item.id, data: billedPatch(invoice, now) })));
    let failure: unknown = null;
    results.forEach((result, at) => {
      const item = items[at];
      if (!item) return;
      if (result.status === "fulfilled") held.current.delete(keyOf(item));
      else {
        held.current.set(keyOf(item), invoice);
        failure ??= result.reason;
      }
    });
    return failure;
  };

  const runGroup = async (group: ExpenseGroup, made: string[]): Promise<unknown> => {
    const plan = planGroup(billedExpenseItems(group).filter((item) => item.id !== ""), held.current, keyOf);
    let failure: unknown = null;
    for (const entry of plan.retry) failure = (await patchAll(entry.invoice, entry.items)) ?? failure;
    if (plan.fresh.length === 0) return failure;
    let invoice: CreatedInvoice;
    try {
      const body = expenseInvoiceBody(type, group, plan.fresh, { taxLabel: t("billing:actionVat"), issueDate: utcToday(), dueDate: defaultDueDate() });
      invoice = createdInvoiceOf(await create.mutateAsync(body));
    } catch (error) {
      return error;
    }
    made.push(invoice.number || invoice.id);
    return (await patchAll(invoice, plan.fresh)) ?? failure;
  };

  // Runs every chargeable group; true when the dialog may close.
  const run = async (groups: readonly ExpenseGroup[]): Promise<boolean> => {
    if (runningRef.current) return false;
    runningRef.current = true;
    setRunning(true);
    let created = 0;
    let failed = 0;
    const made: string[] = [];
    try {
      for (const group of groups.filter(isChargeableExpenseGroup)) {
        const failure = await runGroup(group, made);
        if (failure === null) {
          created += 1;
          continue;
        }
        failed += 1;
        console.error("Failed to create expense invoice for client", group.clientId, failure);
        const said = isBillingNotReady(failure) ? t("billing:errorBillingNotReady") : refusalMessage(failure);
        if (said) toast.error(said);
      }
    } finally {
      runningRef.current = false;
      setRunning(false);
      setHeldCount([...held.current.keys()].filter((key) => key.startsWith(`${type}:`)).length);
    }
    const say = (show: (message: string, title?: string) => string, main: string) =>
      made.length > 0 ? show(t("expenseGenerateMadeNumbers", { numbers: made.join(", ") }), main) : show(main);
    const outcome = runOutcome(created, failed);
    if (outcome === "all_created") say(toast.success, t("expenseGenerateInvoicesCreated", { count: created }));
    else if (outcome === "partial") say(toast.warning, t("expenseGenerateInvoicesPartial", { created, failed }));
    else say(toast.error, t("expenseGenerateInvoicesFailed"));
    return outcome !== "none_created";
  };

  return { run, running, heldCount };
}
