// Budget Config: the form of the chosen budget type (a fixed total, rows of
// roles, or phases), the payment terms, and for a client project the billing
// section. A fresh phased budget is first given its default phases.
import { useEffect, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { LabelledField } from "../../../../ui/selects/select-field";
import { formatMoney } from "../../../../lib/money-format";
import {
  addResourceRow,
  defaultPhases,
  inputNumber,
  phaseCost,
  removeResourceRow,
  resourceHourLimits,
  resourceRowCost,
  updateResourceRow,
} from "../../wizard-budget";
import { newWizardRowId, type WizardErrors, type WizardSetState, type WizardState, type WizardUpdate } from "../wizard-state";
import { NumberField } from "./number-field";
import { ResourceRowsEditor } from "./resource-rows-editor";
import { WizardBillingSection } from "./wizard-billing-section";
import { WizardPhasesEditor } from "./wizard-phases-editor";

export type WizardBudgetConfigStepProps = {
  state: WizardState;
  setState: WizardSetState;
  update: WizardUpdate;
  errors: WizardErrors;
  roleOptions: readonly string[];
  rolesLoading: boolean;
};

function StepError({ message }: { message: string | undefined }) {
  if (!message) return null;
  return (
    <p role="alert" className="rounded-md border border-destructive/40 bg-destructive/10 px-3 py-2 text-sm text-destructive">
      {message}
    </p>
  );
}

function TotalLine({ label, amount }: { label: string; amount: string }) {
  return (
    <div className="flex items-center justify-between border-t border-border pt-3 text-sm">
      <span className="font-medium text-muted-foreground">{label}</span>
      <span className="font-semibold tabular-nums text-foreground">{amount}</span>
    </div>
  );
}

export function WizardBudgetConfigStep({ state, setState, update, errors, roleOptions, rolesLoading }: WizardBudgetConfigStepProps) {
  const { t } = useTranslation("projects");
  const code = state.currency.toUpperCase();

  useEffect(() => {
    const names = { kickoff: t("defaultPhaseKickoff"), development: t("defaultPhaseDevelopment"), delivery: t("defaultPhaseDelivery") };
    setState((current) => {
      const phases = defaultPhases(current, names, newWizardRowId);
      return phases ? { ...current, phases } : current;
    });
    // Once each time the step is shown: a phase emptied and unnamed later on
    // this step is the user's to fill.
  }, []);

  const paymentTerms = (
    <LabelledField label={t("wizardPaymentTermsDays")} className="max-w-xs">
      {({ id }) => (
        <NumberField
          id={id}
          step={1}
          value={state.payment_terms_days}
          placeholder="30"
          onChange={(typed) => update("payment_terms_days", Math.trunc(inputNumber(typed)))}
        />
      )}
    </LabelledField>
  );

  const projectLimits = resourceHourLimits(state.start_date, state.end_date);
  let form: ReactNode = null;
  if (state.budget_type === "simple") {
    form = (
      <>
        <h3 className="text-base font-semibold text-foreground">{t("wizardFixedBudget")}</h3>
        <LabelledField label={`${t("totalBudgetLabel")} *`} error={errors.simple_total} className="max-w-sm">
          {({ id, errorId }) => (
            <NumberField
              id={id}
              value={state.simple_total}
              placeholder="0.00"
              prefix={code}
              invalid={Boolean(errors.simple_total)}
              aria-describedby={errorId}
              onChange={(typed) => update("simple_total", inputNumber(typed))}
            />
          )}
        </LabelledField>
        {paymentTerms}
      </>
    );
  } else if (state.budget_type === "resource") {
    form = (
      <>
        <h3 className="text-base font-semibold text-foreground">{t("wizardTeamAllocation")}</h3>
        <StepError message={errors.resources} />
        <ResourceRowsEditor
          resources={state.resources}
          currency={state.currency}
          hourLimits={projectLimits}
          roleOptions={roleOptions}
          rolesLoading={rolesLoading}
          onUpdate={(index, fieldName, value) =>
            update("resources", updateResourceRow(state.resources, index, fieldName, value, state.rates_by_role, projectLimits))
          }
          onAdd={() => update("resources", addResourceRow(state.resources, newWizardRowId))}
          onRemove={(index) => update("resources", removeResourceRow(state.resources, index))}
        />
        <TotalLine label={t("totalText")} amount={formatMoney(state.resources.reduce((sum, row) => sum + resourceRowCost(row), 0), code)} />
        {paymentTerms}
      </>
    );
  } else if (state.budget_type === "phased") {
    form = (
      <>
        <h3 className="text-base font-semibold text-foreground">{t("wizardProjectPhases")}</h3>
        <StepError message={errors.phases} />
        <WizardPhasesEditor
          phases={state.phases}
          onChange={(phases) => update("phases", phases)}
          projectStart={state.start_date}
          projectEnd={state.end_date}
          currency={state.currency}
          ratesByRole={state.rates_by_role}
          roleOptions={roleOptions}
          rolesLoading={rolesLoading}
        />
        <TotalLine label={t("grandTotalText")} amount={formatMoney(state.phases.reduce((sum, phase) => sum + phaseCost(phase), 0), code)} />
        {paymentTerms}
      </>
    );
  }

  return (
    <div className="flex flex-col gap-4">
      {form}
      {state.project_type === "client" && state.budget_type ? <WizardBillingSection state={state} setState={setState} /> : null}
    </div>
  );
}
