// Billing & Invoicing of a client project's budget: how often to bill, and
// whether the invoice of a completed project is drafted by itself. While the
// section is shown, the choices are held to what the budget type allows.
import { useEffect, useId } from "react";
import { useTranslation } from "react-i18next";

import { SelectField } from "../../../../ui/selects/select-field";
import { ToggleSwitch } from "../../../../ui/widgets/toggle-switch";
import { card } from "../../../../ui/design/recipes";
import { cn } from "../../../../lib/cn";
import {
  billingFrequencyOptions,
  billingTextKeys,
  isPerItemFrequency,
  settleBilling,
  type BillingFrequency,
  type BudgetType,
} from "../../wizard-budget";
import type { WizardSetState, WizardState } from "../wizard-state";

export type WizardBillingSectionProps = {
  state: Pick<WizardState, "budget_type" | "billing_frequency" | "auto_generate_invoices">;
  setState: WizardSetState;
};

const FREQUENCY_LABELS: Record<BillingFrequency, string> = {
  milestone: "billingFreqMilestone",
  tm_actuals: "billingFreqTMActuals",
  per_phase: "billingFreqPerPhase",
  on_completion: "billingFreqOnCompletion",
};

export function WizardBillingSection({ state, setState }: WizardBillingSectionProps) {
  const { t } = useTranslation("projects");
  const { budget_type: type, billing_frequency: frequency } = state;
  const ids = useId();

  useEffect(() => {
    if (!type) return;
    setState((current) => {
      if (!current.budget_type) return current;
      const settled = settleBilling(current.budget_type, current.billing_frequency, current.auto_generate_invoices);
      const same =
        settled.billing_frequency === current.billing_frequency && settled.auto_generate_invoices === current.auto_generate_invoices;
      return same ? current : { ...current, ...settled };
    });
  }, [type, frequency, setState]);

  if (!type) return null;
  const budgetType: BudgetType = type;
  const options = billingFrequencyOptions(budgetType).map((value) => ({
    value,
    label: t(FREQUENCY_LABELS[value]),
    hint: t(billingTextKeys(budgetType, value, true).frequencyHint),
  }));
  const perItem = isPerItemFrequency(frequency);
  const autoInvoice = !perItem && state.auto_generate_invoices;
  const texts = billingTextKeys(budgetType, frequency, autoInvoice);

  return (
    <section className={cn(card, "flex flex-col gap-4 p-4")} aria-labelledby={`${ids}-heading`}>
      <h4 id={`${ids}-heading`} className="text-sm font-semibold text-foreground">
        {t("wizardBillingInvoicing")}
      </h4>
      <SelectField
        id={`${ids}-frequency`}
        label={t("billingFrequencyLabel")}
        hint={t(texts.frequencyHint)}
        value={frequency}
        options={options}
        onChange={(value) => setState((current) => ({ ...current, billing_frequency: value as BillingFrequency }))}
      />
      <div className="flex items-start justify-between gap-4">
        <div className="flex min-w-0 flex-col gap-0.5">
          <span className="text-sm font-medium text-foreground">
            {t("autoInvoiceLabel")}
          </span>
          <p className="text-xs text-muted-foreground">{t(texts.autoInvoiceLine)}</p>
        </div>
        <ToggleSwitch
          checked={autoInvoice}
          disabled={perItem}
          label={t("autoInvoiceLabel")}
          onToggle={() => setState((current) => ({ ...current, auto_generate_invoices: !current.auto_generate_invoices }))}
        />
      </div>
    </section>
  );
}
