// The invoice form's lines: one row per line (description, quantity, unit,
// unit price, remove), "Add Line Item", and the live totals under them.
import { Plus, Trash2 } from "lucide-react";
import { useFieldArray, useWatch, type Control, type FieldErrors, type UseFormRegister, type UseFormSetValue } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { field, fieldError, iconButton } from "../../../ui/design/recipes";
import { Select } from "../../../ui/selects/select";
import { unitLabelKey } from "../../../domains/billing/vocabulary";
import { cn } from "../../../lib/cn";
import { formatMoney } from "../../../lib/money-format";
import { defaultLine, fieldNumber, liveTotals, unitChoices, type InvoiceFormValues } from "./invoice-draft";

const OPTION_KEYS: Readonly<Record<string, string>> = {
  hours: "hoursOption",
  days: "daysOption",
  months: "monthsOption",
  units: "unitsOption",
  fixed: "fixedOption",
};

export type InvoiceLineRowsProps = {
  control: Control<InvoiceFormValues>;
  register: UseFormRegister<InvoiceFormValues>;
  setValue: UseFormSetValue<InvoiceFormValues>;
  errors: FieldErrors<InvoiceFormValues>;
  currency: string;
};

export function InvoiceLineRows({ control, register, setValue, errors, currency }: InvoiceLineRowsProps) {
  const { t } = useTranslation(["billing", "common"]);
  const { fields, append, remove } = useFieldArray({ control, name: "lineItems" });
  const lines = useWatch({ control, name: "lineItems" }) ?? [];
  const taxRate = useWatch({ control, name: "taxRate" }) ?? "";
  const taxLabel = useWatch({ control, name: "taxLabel" }) ?? "";
  const totals = liveTotals({ lineItems: lines, taxRate });
  const rate = fieldNumber(taxRate);
  const message = (key: string | undefined) => (key ? t(key) : null);

  return (
    <div className="space-y-2">
      {fields.map((row, index) => {
        const line = lines[index] ?? row;
        const rowErrors = errors.lineItems?.[index];
        const unitOptions = unitChoices(line).map((unit) => ({
          value: unit,
          label: OPTION_KEYS[unit] ? t(OPTION_KEYS[unit]) : t(unitLabelKey(unit) ?? unit, { defaultValue: unit }),
        }));
        return (
          <div key={row.id} className="grid grid-cols-[minmax(0,1fr)_90px_120px_110px_36px] items-start gap-2">
            <div>
              <input
                aria-label={t("descriptionPlaceholder")}
                placeholder={t("descriptionPlaceholder")}
                className={cn(field, rowErrors?.description && fieldError)}
                {...register(`lineItems.${index}.description`)}
              />
              <FieldMessage text={message(rowErrors?.description?.message)} />
            </div>
            <div>
              <input
                type="number"
                step="0.01"
                aria-label={t("qtyPlaceholder")}
                placeholder={t("qtyPlaceholder")}
                className={cn(field, rowErrors?.quantity && fieldError)}
                {...register(`lineItems.${index}.quantity`)}
              />
              <FieldMessage text={message(rowErrors?.quantity?.message)} />
            </div>
            <div>
              <Select
                aria-label={t("unitLabel")}
                value={line.unit}
                options={unitOptions}
                onChange={(unit) => setValue(`lineItems.${index}.unit`, unit, { shouldDirty: true })}
              />
              <FieldMessage text={message(rowErrors?.unit?.message)} />
            </div>
            <div>
              <input
                type="number"
                step="0.01"
                aria-label={t("pricePlaceholder")}
                placeholder={t("pricePlaceholder")}
                className={cn(field, rowErrors?.unitPrice && fieldError)}
                {...register(`lineItems.${index}.unitPrice`)}
              />
              <FieldMessage text={message(rowErrors?.unitPrice?.message)} />
            </div>
            <button
              type="button"
              className={cn(iconButton, "mt-0.5 h-9 w-9")}
              aria-label={t("removeLineLabel", { number: index + 1 })}
              disabled={fields.length <= 1}
              onClick={() => remove(index)}
            >
              <Trash2 aria-hidden="true" className="h-4 w-4" />
            </button>
          </div>
        );
      })}
      <FieldMessage text={message(errors.lineItems?.root?.message ?? errors.lineItems?.message)} />
      <button type="button" className="inline-flex items-center gap-1.5 text-sm font-medium text-primary hover:underline" onClick={() => append(defaultLine())}>
        <Plus aria-hidden="true" className="h-4 w-4" />
        {t("addLineItem")}
      </button>
      <dl className="ml-auto w-full max-w-xs space-y-1 border-t border-border pt-2 text-sm">
        <Total label={t("subtotalText")} value={formatMoney(totals.subtotal, currency)} />
        <Total label={`${taxLabel.trim() || t("taxLabelDefault")} (${Number.isFinite(rate) ? rate : 0}%)`} value={formatMoney(totals.tax, currency)} />
        <Total label={t("totalText")} value={formatMoney(totals.total, currency)} strong />
      </dl>
    </div>
  );
}

export function FieldMessage({ text }: { text: string | null | undefined }) {
  if (!text) return null;
  return <p className="mt-1 text-xs text-destructive">{text}</p>;
}

function Total({ label, value, strong = false }: { label: string; value: string; strong?: boolean }) {
  return (
    <div className="flex items-baseline justify-between gap-3">
      <dt className={strong ? "font-semibold text-foreground" : "text-muted-foreground"}>{label}</dt>
      <dd className={cn("tabular-nums", strong && "text-base font-semibold text-foreground")}>{value}</dd>
    </div>
  );
}
