// The cost half of the new phase form: the budget type switch, the fixed
// cost or the resource rows, and the phase total.
import { X } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { formatMoney } from "../../../lib/money-format";
import { field, iconButton, segmentedActive, segmentedOption, segmentedTrack } from "../../../ui/design/recipes";
import { EMPTY_RESOURCE_ROW, phaseTotal, type PhaseBudgetType, type PhaseForm, type ResourceRow } from "./phase-budget";

export type PhaseCostFieldsProps = {
  form: PhaseForm;
  currency: string;
  onChange: (change: Partial<PhaseForm>) => void;
};

export function PhaseCostFields({ form, currency, onChange }: PhaseCostFieldsProps) {
  const { t } = useTranslation("projects");
  const setRow = (index: number, change: Partial<ResourceRow>) =>
    onChange({ resources: form.resources.map((row, i) => (i === index ? { ...row, ...change } : row)) });
  const types: ReadonlyArray<[PhaseBudgetType, string]> = [
    ["fixed", t("fixedPriceLabel")],
    ["resource", t("resourceBasedLabel")],
  ];

  return (
    <>
      <div className="flex flex-col gap-1.5">
        <span className="text-sm font-medium text-foreground">{t("budgetTypeLabel")}</span>
        <div role="radiogroup" aria-label={t("budgetTypeLabel")} className={cn(segmentedTrack, "self-start")}>
          {types.map(([type, label]) => (
            <button
              key={type}
              type="button"
              role="radio"
              aria-checked={form.budgetType === type}
              className={cn(segmentedOption, form.budgetType === type && segmentedActive)}
              onClick={() => onChange({ budgetType: type })}
            >
              {label}
            </button>
          ))}
        </div>
      </div>
      {form.budgetType === "fixed" ? (
        <label className="flex flex-col gap-1.5 text-sm font-medium text-foreground">
          {t("phaseFixedCostLabel", { currency })}
          <input
            type="number"
            min={0}
            step={0.01}
            placeholder="0.00"
            className={field}
            value={form.fixedCost}
            onChange={(e) => onChange({ fixedCost: e.target.value })}
          />
        </label>
      ) : (
        <div className="flex flex-col gap-1.5">
          <span className="text-sm font-medium text-foreground">{t("phaseResourcesLabel")}</span>
          {form.resources.map((row, index) => (
            <div key={index} className="flex items-center gap-2">
              <input
                className={cn(field, "min-w-0 flex-1")}
                aria-label={t("roleNamePlaceholder")}
                placeholder={t("roleNamePlaceholder")}
                value={row.role}
                onChange={(e) => setRow(index, { role: e.target.value })}
              />
              <input
                type="number"
                min={0}
                className={cn(field, "w-[60px] px-2")}
                aria-label={t("ratePlaceholder")}
                placeholder={t("ratePlaceholder")}
                value={row.rate}
                onChange={(e) => setRow(index, { rate: e.target.value })}
              />
              <input
                type="number"
                min={0}
                className={cn(field, "w-[60px] px-2")}
                aria-label={t("hoursPlaceholder")}
                placeholder={t("hoursPlaceholder")}
                value={row.hours}
                onChange={(e) => setRow(index, { hours: e.target.value })}
              />
              <input
                type="number"
                min={1}
                step={1}
                className={cn(field, "w-[44px] px-1.5")}
                aria-label={t("phaseQuantityLabel")}
                value={row.quantity}
                onChange={(e) => setRow(index, { quantity: e.target.value })}
              />
              <button
                type="button"
                className={cn(iconButton, "border-transparent bg-transparent")}
                aria-label={t("tooltipRemove")}
                title={t("tooltipRemove")}
                onClick={() => form.resources.length > 1 && onChange({ resources: form.resources.filter((_, i) => i !== index) })}
              >
                <X aria-hidden="true" className="h-4 w-4" />
              </button>
            </div>
          ))}
          <button
            type="button"
            className="self-start text-sm font-medium text-primary hover:underline"
            onClick={() => onChange({ resources: [...form.resources, { ...EMPTY_RESOURCE_ROW }] })}
          >
            {t("addResourceBtn2")}
          </button>
        </div>
      )}
      <div className="flex items-center justify-between rounded-md bg-muted px-3 py-2 text-sm">
        <span className="text-muted-foreground">{t("phaseTotalText")}</span>
        <span className="font-semibold text-foreground tabular-nums">{formatMoney(phaseTotal(form), currency)}</span>
      </div>
    </>
  );
}
