// `GenerateVendorBillInvoicesDialog`: the billable bills, expenses or assets
// of a list bundled into one draft invoice per client, VAT rate and
// currency, with a preview of each, and the run that creates them. The
// expenses page keeps it mounted, so records held after a failed patch are
// remembered between runs.
import { Package, Receipt, Wallet } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { formatCurrencyTotals, formatMoney } from "../../../lib/money-format";
import { GenerationDialog, GenerationGroupRow, groupPill } from "../../billing/generation/generation-dialog";
import type { ExpenseBillableItem } from "../figures";
import { ExpenseInvoicePreview } from "./expense-invoice-preview";
import { expenseGroups, expenseSourceType, expenseSummary, includedExpenseCount, isChargeableExpenseGroup, type ExpenseGroup, type ExpenseSourceType } from "./expense-generation";
import { useExpenseGeneration } from "./use-expense-generation";

export type GenerateVendorBillInvoicesDialogProps = {
  open: boolean;
  onClose: () => void;
  sourceType: string;
  items: readonly ExpenseBillableItem[];
  periodLabel?: string;
};

const TEXTS: Record<ExpenseSourceType, { icon: typeof Receipt; prefix: string }> = {
  vendor_bill: { icon: Receipt, prefix: "expenseGenerateVendorBills" },
  operating_expense: { icon: Wallet, prefix: "expenseGenerateOperating" },
  asset: { icon: Package, prefix: "expenseGenerateAssets" },
};

function GroupRow({ group, onPreview }: { group: ExpenseGroup; onPreview: () => void }) {
  const { t } = useTranslation("expenses");
  const included = includedExpenseCount(group);
  const billed = group.items.length - included;
  return (
    <GenerationGroupRow
      client={group.clientName}
      chargeable={isChargeableExpenseGroup(group)}
      included={included}
      pills={<span className={cn(groupPill, "bg-muted")}>{group.vatRate > 0 ? t("expenseGenerateVatPill", { rate: group.vatRate }) : t("expenseGenerateNoVatPill")}</span>}
      counts={[
        billed > 0 ? t("expenseGenerateItemCount", { count: billed }) : null,
        group.vatRate > 0 ? t("expenseGenerateVatPart", { subtotal: formatMoney(group.subtotal, group.currency), vat: formatMoney(group.vatAmount, group.currency) }) : null,
      ]}
      amount={formatMoney(group.totalAmount, group.currency)}
      texts={{
        zeroPill: t("expenseGenerateZeroPill"),
        includedTooltip: t("expenseGenerateIncludedTooltip"),
        includedCount: t("expenseGenerateIncludedCount", { count: included }),
        amountHint: t("expenseGenerateInvoiceTotalHint"),
        preview: t("expenseGeneratePreviewBtn"),
      }}
      onPreview={onPreview}
    />
  );
}

export function GenerateVendorBillInvoicesDialog({ open, onClose, sourceType, items, periodLabel }: GenerateVendorBillInvoicesDialogProps) {
  const { t } = useTranslation(["expenses", "billing"]);
  const type = expenseSourceType(sourceType);
  const { icon, prefix } = TEXTS[type];
  const generation = useExpenseGeneration(type);
  const [preview, setPreview] = useState<ExpenseGroup | null>(null);
  const groups = useMemo(() => expenseGroups(items), [items]);
  const summary = expenseSummary(groups);

  return (
    <GenerationDialog
      open={open}
      onClose={onClose}
      emptyIcon={icon}
      groupCount={groups.length}
      invoices={summary.invoices}
      skipped={groups.length - summary.invoices}
      generation={{ running: generation.running, heldCount: generation.heldCount, run: () => generation.run(groups) }}
      texts={{
        title: t(`${prefix}Title`),
        description: periodLabel ? t(`${prefix}DescWithPeriod`, { period: periodLabel }) : t(`${prefix}Desc`),
        summary:
          summary.invoices > 0
            ? t("expenseGenerateInvoicesSummary", { total: formatCurrencyTotals(summary.total), items: summary.items, clients: summary.clients })
            : t(`${prefix}Empty`),
        cancel: t("cancelLabel"),
        generating: t("generatingLabel"),
        generate: t("expenseGenerateInvoicesBtn", { count: summary.invoices }),
        emptyTitle: t(`${prefix}Empty`),
        emptyHint: t(`${prefix}EmptyHint`),
        zeroAmountHint: t("expenseGenerateZeroAmountHint", { count: groups.length - summary.invoices }),
        heldHint: t("expenseGenerateHeldHint", { count: generation.heldCount }),
        taxNote: t("expenseGenerateTaxNote"),
      }}
      aside={<ExpenseInvoicePreview type={type} group={preview} onClose={() => setPreview(null)} />}
    >
      {groups.map((group) => (
        <GroupRow key={group.groupKey} group={group} onPreview={() => setPreview(group)} />
      ))}
    </GenerationDialog>
  );
}
