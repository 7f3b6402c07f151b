// The wizard's last step: due date, tax rate and notes, the lines the
// invoice will hold and its totals; what blocks creating it (several
// currencies, a tax rate outside 0 to 100), and, after a partial failure,
// the records the invoice already made still has to mark billed.
import { AlertTriangle } from "lucide-react";
import { useId } from "react";
import { useTranslation } from "react-i18next";

import { field, fieldError } from "../../../ui/design/recipes";
import { DatePicker } from "../../../ui/pickers/date-picker";
import type { WizardBlock, WizardEntry } from "../../../domains/billing/generation/client-invoice";
import type { InvoiceTotals } from "../../../domains/billing/invoice-draft";
import { unitLabelKey } from "../../../domains/billing/vocabulary";
import { cn } from "../../../lib/cn";
import { formatMoney } from "../../../lib/money-format";
import type { PendingMarks } from "./use-wizard-creation";

export type ReviewCreateStepProps = {
  entries: readonly WizardEntry[];
  currency: string;
  totals: InvoiceTotals;
  block: WizardBlock | null;
  dueDate: string;
  onDueDate: (day: string) => void;
  taxText: string;
  taxRate: number | null;
  onTaxText: (text: string) => void;
  notes: string;
  onNotes: (text: string) => void;
  pending: PendingMarks | null;
};

export function ReviewCreateStep(p: ReviewCreateStepProps) {
  const { t } = useTranslation("billing");
  const ids = { due: useId(), tax: useId(), notes: useId(), taxError: useId() };
  const money = (n: number) => formatMoney(n, p.currency);
  const locked = p.pending !== null;
  const cellR = "px-3 py-1.5 text-right tabular-nums";
  return (
    <div className="flex flex-col gap-4">
      <p className="text-xs font-semibold text-muted-foreground uppercase">{t("step3Header")}</p>
      {p.block?.reason === "mixed_currency" ? (
        <p role="alert" className="flex items-start gap-2 rounded-md border border-amber-500/40 bg-amber-500/10 px-3 py-2 text-sm">
          <AlertTriangle aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-amber-600" />
          {t("wizMixedCurrencyBlocked", { currencies: p.block.currencies.join(", ") })}
        </p>
      ) : null}
      {p.pending ? (
        <p role="status" className="rounded-md border border-amber-500/40 bg-amber-500/10 px-3 py-2 text-sm">
          {t("wizItemsNotMarkedBilled", { number: p.pending.invoice.number || p.pending.invoice.id, count: p.pending.entries.length, items: p.pending.entries.map((e) => e.label).join("; ") })}
        </p>
      ) : null}
      <div className="grid grid-cols-1 gap-3 md:grid-cols-[1fr_1fr_2fr]">
        <label className="flex flex-col gap-1 text-xs font-medium" htmlFor={ids.due}>
          {t("dueDateLabel")}
          <DatePicker id={ids.due} value={p.dueDate} onChange={p.onDueDate} disabled={locked} invalid={p.block?.reason === "due_date"} />
        </label>
        <div className="flex flex-col gap-1 text-xs font-medium">
          <label htmlFor={ids.tax}>{t("taxRatePercent")}</label>
          <input
            id={ids.tax}
            type="number"
            step={0.01}
            min={0}
            max={100}
            inputMode="decimal"
            disabled={locked}
            className={cn(field, p.taxRate === null && fieldError)}
            value={p.taxText}
            aria-invalid={p.taxRate === null}
            aria-describedby={p.taxRate === null ? ids.taxError : undefined}
            onChange={(e) => p.onTaxText(e.target.value)}
          />
          {p.taxRate === null ? <span id={ids.taxError} className="text-destructive">{t("wizTaxRateInvalid")}</span> : null}
        </div>
        <label className="flex flex-col gap-1 text-xs font-medium" htmlFor={ids.notes}>
          {t("notesLabel")}
          <textarea id={ids.notes} rows={2} disabled={locked} className={cn(field, "h-auto py-1.5")} placeholder={t("optionalNotesForThisInvoicePlaceholder")} value={p.notes} onChange={(e) => p.onNotes(e.target.value)} />
        </label>
      </div>
      <div className="overflow-x-auto rounded-lg border border-border">
        <table className="w-full min-w-[560px] text-sm">
          <thead>
            <tr className="text-left text-[11px] font-semibold text-muted-foreground uppercase">
              <th scope="col" className="px-3 py-1.5">{t("descriptionCol")}</th>
              <th scope="col" className="px-3 py-1.5 text-right">{t("qtyCol")}</th>
              <th scope="col" className="px-3 py-1.5">{t("unitCol")}</th>
              <th scope="col" className="px-3 py-1.5 text-right">{t("unitPrice")}</th>
              <th scope="col" className="px-3 py-1.5 text-right">{t("totalCol")}</th>
            </tr>
          </thead>
          <tbody>
            {p.entries.map(({ key, line }) => {
              const unitKey = unitLabelKey(line.unit);
              return (
                <tr key={key} className="border-t border-border">
                  <td className="max-w-[320px] truncate px-3 py-1.5" title={line.description}>{line.description}</td>
                  <td className={cellR}>{line.unit === "hours" ? line.quantity.toFixed(1) : line.quantity}</td>
                  <td className="px-3 py-1.5">{unitKey ? t(unitKey) : line.unit}</td>
                  <td className={cellR}>{money(line.unit_price)}</td>
                  <td className={cellR}>{money(line.total_price)}</td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
      <dl className="ml-auto flex w-64 flex-col gap-1 text-sm" data-testid="wizard-totals">
        <div className="flex justify-between"><dt>{t("subtotalText")}</dt><dd className="tabular-nums">{money(p.totals.subtotal)}</dd></div>
        <div className="flex justify-between"><dt>{t("taxLabel", { rate: p.taxRate ?? "—" })}</dt><dd className="tabular-nums">{money(p.totals.taxAmount)}</dd></div>
        <div className="flex justify-between font-semibold"><dt>{t("totalCol")}</dt><dd className="tabular-nums">{money(p.totals.amount)}</dd></div>
      </dl>
    </div>
  );
}
