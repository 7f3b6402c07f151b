// The tier step (four tiers and the spending cap) and the shift step (the
// hours it works, or the way to the Shifts page when there are none).
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import { cn } from "../../../lib/cn";
import { buttonSecondary } from "../../../ui/design/recipes";
import { SelectField } from "../../../ui/selects/select-field";
import { idOf } from "../placement/placement-records";
import { AI_TIER_LABEL_KEYS, AI_TIER_ORDER, AI_TIERS, defaultAiCapCents, formatEuroCents } from "../tiers";
import { HireNote, HireTextField } from "./hire-fields";
import type { AiHireWizardState } from "./use-ai-hire-wizard";

export function HireTierStep({ wizard }: { wizard: AiHireWizardState }) {
  const { t } = useTranslation("team");
  const { values, errors } = wizard;
  return (
    <div className="flex flex-col gap-4">
      <div role="radiogroup" aria-label={t("aiStepTier")} className="grid grid-cols-2 gap-3 lg:grid-cols-4">
        {AI_TIER_ORDER.map((key) => {
          const tier = AI_TIERS[key];
          const chosen = values.tier === key;
          return (
            <button
              key={key}
              type="button"
              role="radio"
              aria-checked={chosen}
              onClick={() => wizard.update({ tier: key })}
              className={cn("flex flex-col gap-1 rounded-lg border border-border bg-card p-3 text-left hover:bg-muted/50", chosen && "border-primary ring-1 ring-primary")}
            >
              <span className="font-semibold text-foreground">{t(AI_TIER_LABEL_KEYS[key])}</span>
              <span className="text-xs text-muted-foreground">{t(tier.modelClassKey)}</span>
              <span className="text-sm font-medium text-foreground">{t("aiTierPerMonth", { price: formatEuroCents(tier.monthly_cents) })}</span>
              <span className="text-xs text-muted-foreground">{t("aiTierIncludedHours", { hours: tier.included_active_hours })}</span>
              <span className="text-xs text-muted-foreground">{t("aiTierOverage", { price: formatEuroCents(tier.overage_cents_per_hour) })}</span>
            </button>
          );
        })}
      </div>
      <HireTextField
        label={t("aiFieldCap")}
        type="number"
        inputProps={{ min: 0, step: 1 }}
        value={values.monthly_cap_eur}
        onChange={(v) => wizard.type("monthly_cap_eur", v)}
        hint={t("aiFieldCapHint", { price: formatEuroCents(defaultAiCapCents(values.tier)) })}
        error={errors.monthly_cap_eur}
      />
    </div>
  );
}

export function HireShiftStep({ wizard }: { wizard: AiHireWizardState }) {
  const { t } = useTranslation("team");
  const navigate = useNavigate();
  const { values, errors, data } = wizard;
  const options = data.shifts.map((s) => ({ value: idOf(s), label: s.name ?? s.template_name ?? idOf(s) }));
  return (
    <div className="flex flex-col gap-4">
      <SelectField
        label={t("aiFieldShift")}
        required
        value={values.shift_template_id}
        onChange={(v) => wizard.update({ shift_template_id: v })}
        options={options}
        placeholder={t("aiFieldShiftPlaceholder")}
        hint={t("aiFieldShiftHint")}
        error={errors.shift_template_id}
      />
      {data.shiftsLoaded && data.shifts.length === 0 ? (
        <HireNote tone="warning">
          <p>{t("aiShiftNoTemplates")}</p>
          <button
            type="button"
            className={cn(buttonSecondary, "mt-2")}
            onClick={() => {
              wizard.props.onClose();
              void navigate("/shifts");
            }}
          >
            {t("aiOpenShifts")}
          </button>
        </HireNote>
      ) : null}
    </div>
  );
}
