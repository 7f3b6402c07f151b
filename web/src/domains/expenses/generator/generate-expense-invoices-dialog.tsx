// `GenerateVendorBillInvoicesDialog`: the billable bills, expenses or assets
// of a list bundled into one draft invoice per client, VAT rate and
// currency, with a preview of each, and the run that creates them. The
// expenses page keeps it mounted, so records held after a failed patch are
// remembered between runs.
import { AlertTriangle, Eye, FileText, Loader2, Package, Receipt, Wallet } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { EmptyState } from "../../../ui/blocks/empty-state";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { buttonPrimary, buttonSecondary, iconButton } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { cn } from "../../../lib/cn";
import { formatCurrencyTotals, formatMoney } from "../../../lib/money-format";
import { BillingReadinessBanner } from "../../billing/readiness-banner";
import { useBillingReadiness } from "../../billing/use-billing-readiness";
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
  const chargeable = isChargeableExpenseGroup(group);
  const included = includedExpenseCount(group);
  const billed = group.items.length - included;
  const counts = [
    billed > 0 ? t("expenseGenerateItemCount", { count: billed }) : null,
    group.vatRate > 0 ? t("expenseGenerateVatPart", { subtotal: formatMoney(group.subtotal, group.currency), vat: formatMoney(group.vatAmount, group.currency) }) : null,
  ].filter(Boolean);
  const pill = "rounded-full px-2 text-[11px]";
  return (
    <li className={cn("flex items-center gap-3 rounded-md border border-border px-3 py-2", !chargeable && "opacity-55")}>
      <div className="flex min-w-0 flex-1 flex-col gap-0.5">
        <span className="flex flex-wrap items-center gap-1.5 text-sm font-medium">
          {group.clientName}
          <span className={cn(pill, "bg-muted")}>{group.vatRate > 0 ? t("expenseGenerateVatPill", { rate: group.vatRate }) : t("expenseGenerateNoVatPill")}</span>
          {!chargeable ? <span className={cn(pill, "bg-amber-500/15 text-amber-700 dark:text-amber-300")}>{t("expenseGenerateZeroPill")}</span> : null}
          {chargeable && included > 0 ? (
            <Tooltip content={t("expenseGenerateIncludedTooltip")}>
              <span className={cn(pill, "bg-teal/15")}>{t("expenseGenerateIncludedCount", { count: included })}</span>
            </Tooltip>
          ) : null}
        </span>
        <span className="text-xs text-muted-foreground">{counts.join(" · ")}</span>
      </div>
      <div className="flex flex-col items-end">
        <span className="text-sm font-semibold tabular-nums">{formatMoney(group.totalAmount, group.currency)}</span>
        <span className="text-[11px] text-muted-foreground">{t("expenseGenerateInvoiceTotalHint")}</span>
      </div>
      {chargeable ? (
        <Tooltip content={t("expenseGeneratePreviewBtn")}>
          <button type="button" className={iconButton} aria-label={`${t("expenseGeneratePreviewBtn")}: ${group.clientName}`} onClick={onPreview}>
            <Eye aria-hidden="true" className="h-4 w-4" />
          </button>
        </Tooltip>
      ) : null}
    </li>
  );
}

export function GenerateVendorBillInvoicesDialog({ open, onClose, sourceType, items, periodLabel }: GenerateVendorBillInvoicesDialogProps) {
  const { t } = useTranslation(["expenses", "billing"]);
  const type = expenseSourceType(sourceType);
  const { icon, prefix } = TEXTS[type];
  const readiness = useBillingReadiness();
  const generation = useExpenseGeneration(type);
  const [preview, setPreview] = useState<ExpenseGroup | null>(null);
  const groups = useMemo(() => expenseGroups(items), [items]);
  const summary = expenseSummary(groups);
  const skipped = groups.length - summary.invoices;
  const ready = readiness.isReady;
  const close = () => {
    if (!generation.running) onClose();
  };
  const generate = async () => {
    if (summary.invoices === 0 || !ready) return;
    if (await generation.run(groups)) onClose();
  };

  return (
    <>
      <Modal
        open={open}
        onClose={close}
        size="md"
        title={t(`${prefix}Title`)}
        description={periodLabel ? t(`${prefix}DescWithPeriod`, { period: periodLabel }) : t(`${prefix}Desc`)}
        footer={
          <div className="flex w-full items-center gap-3">
            <span className="flex-1 text-xs text-muted-foreground">
              {summary.invoices > 0
                ? t("expenseGenerateInvoicesSummary", { total: formatCurrencyTotals(summary.total), items: summary.items, clients: summary.clients })
                : t(`${prefix}Empty`)}
            </span>
            <button type="button" className={buttonSecondary} disabled={generation.running} onClick={close}>
              {t("cancelLabel")}
            </button>
            <button type="button" className={buttonPrimary} disabled={summary.invoices === 0 || generation.running || !ready} onClick={() => void generate()}>
              {generation.running ? <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" /> : <FileText aria-hidden="true" className="h-4 w-4" />}
              {generation.running ? t("generatingLabel") : t("expenseGenerateInvoicesBtn", { count: summary.invoices })}
            </button>
          </div>
        }
      >
        <div className="flex flex-col gap-3">
          {!readiness.isLoading && !ready ? <BillingReadinessBanner readiness={readiness} /> : null}
          {groups.length === 0 ? (
            <EmptyState icon={icon} title={t(`${prefix}Empty`)} description={t(`${prefix}EmptyHint`)} />
          ) : (
            <>
              {skipped > 0 ? (
                <p className="flex items-center gap-2 text-xs text-amber-700 dark:text-amber-300">
                  <AlertTriangle aria-hidden="true" className="h-3.5 w-3.5" />
                  {t("expenseGenerateZeroAmountHint", { count: skipped })}
                </p>
              ) : null}
              {generation.heldCount > 0 ? (
                <p role="status" className="rounded-md border border-amber-500/40 bg-amber-500/10 px-3 py-2 text-xs">
                  {t("expenseGenerateHeldHint", { count: generation.heldCount })}
                </p>
              ) : null}
              <ul className="flex max-h-[45vh] flex-col gap-2 overflow-auto">
                {groups.map((group) => (
                  <GroupRow key={group.groupKey} group={group} onPreview={() => setPreview(group)} />
                ))}
              </ul>
              <p className="text-xs text-muted-foreground">{t("expenseGenerateTaxNote")}</p>
            </>
          )}
        </div>
      </Modal>
      <ExpenseInvoicePreview type={type} group={preview} onClose={() => setPreview(null)} />
    </>
  );
}
