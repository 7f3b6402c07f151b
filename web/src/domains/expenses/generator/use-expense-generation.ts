// The expense invoice generator's run: the records of each client group,
// marked billed by their source type's request. Records held after a failed
// patch are remembered for as long as the expenses page is open.
import { useTranslation } from "react-i18next";

import { useCreateClientInvoice } from "../../../api/resources/clients/client-invoices";
import { useUpdateCompanyAsset, useUpdateOperatingExpense, useUpdateVendorBill } from "../../../api/resources/company/finance";
import { useGenerationRun } from "../../billing/generation/use-generation-run";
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
  return useGenerationRun<ExpenseGroup, ExpenseBillableItem>({
    isChargeable: isChargeableExpenseGroup,
    billedItems: (group) => billedExpenseItems(group).filter((item) => item.id !== ""),
    clientIdOf: (group) => group.clientId,
    body: (group, items, dates) => expenseInvoiceBody(type, group, items, { taxLabel: t("billing:actionVat"), ...dates }),
    create: (body) => create.mutateAsync(body),
    patch: (item, data) => updates[type].mutateAsync({ id: item.id, data }),
    // The dialog serves three kinds of record, held apart by source type.
    heldPrefix: `${type}:`,
    failureLog: "Failed to create expense invoice for client",
    texts: {
      notReady: () => t("billing:errorBillingNotReady"),
      madeNumbers: (numbers) => t("expenseGenerateMadeNumbers", { numbers }),
      created: (count) => t("expenseGenerateInvoicesCreated", { count }),
      partial: (created, failed) => t("expenseGenerateInvoicesPartial", { created, failed }),
      failed: () => t("expenseGenerateInvoicesFailed"),
    },
  });
}
