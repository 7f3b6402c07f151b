// The editor of a client's own support prices: the incident price, the
// change pricing mode (inherit, flat or per hour) and the change price the
// mode needs. Blank fields inherit the workspace's prices, which the
// placeholders name.
import { useId } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { currencySymbol } from "../../../lib/money-format";
import { buttonPrimary, buttonSecondary, field } from "../../../ui/design/recipes";
import { chooseOverrideMode, overrideProblem, type OverrideDraft, type OverrideMode } from "./support-pricing-override";
import { useInheritedSupportPricing } from "./use-inherited-support-pricing";

export type SupportPricingOverrideEditorProps = {
  draft: OverrideDraft;
  onChange: (draft: OverrideDraft) => void;
  currency: string;
  saving: boolean;
  onCancel: () => void;
  onSave: () => void;
};

const MODES: ReadonlyArray<[OverrideMode, string]> = [
  ["inherit", "supportPricingOverrideModeInherit"],
  ["flat", "supportPricingModeFlat"],
  ["per_hour", "supportPricingModePerHour"],
];

const CHANGE_LABEL: Record<OverrideMode, string> = {
  inherit: "supportPricingOverrideChangeLabel",
  flat: "supportPricingOverrideChangeLabelFlat",
  per_hour: "supportPricingOverrideChangeLabelHourly",
};

export function SupportPricingOverrideEditor({ draft, onChange, currency, saving, onCancel, onSave }: SupportPricingOverrideEditorProps) {
  const { t } = useTranslation("clients");
  const inherited = useInheritedSupportPricing();
  const ids = { incident: useId(), change: useId(), error: useId() };
  const problem = overrideProblem(draft);
  const inherit = draft.mode === "inherit";
  const symbol = currencySymbol(currency);
  const money = (id: string, value: string, placeholder: string, set: (value: string) => void, disabled = false, describedBy?: string) => (
    <div className={cn("flex items-center gap-2", disabled && "opacity-50")}>
      <span className="w-6 text-sm text-muted-foreground">{symbol}</span>
      <input
        id={id}
        type="number"
        min={0}
        step={0.01}
        inputMode="decimal"
        className={cn(field, "w-full")}
        value={value}
        placeholder={placeholder}
        disabled={disabled}
        aria-describedby={describedBy}
        aria-invalid={describedBy ? true : undefined}
        onChange={(e) => set(e.target.value)}
      />
    </div>
  );

  return (
    <div className="flex flex-col gap-3">
      <p className="text-xs text-muted-foreground">{t("supportPricingOverrideDesc")}</p>
      <div className="grid gap-3 sm:grid-cols-2">
        <div className="flex flex-col gap-1">
          <label htmlFor={ids.incident} className="text-xs font-medium text-foreground">
            {t("supportPricingOverrideIncidentLabel")}
          </label>
          {money(ids.incident, draft.incident, inherited.incident, (incident) => onChange({ ...draft, incident }))}
        </div>
        <div className="flex flex-col gap-1">
          <label htmlFor={ids.change} className="text-xs font-medium text-foreground">
            {t(CHANGE_LABEL[draft.mode])}
          </label>
          {money(
            ids.change,
            draft.change,
            inherit ? inherited.changeFor(null) : t("supportPricingOverrideAmountPlaceholder"),
            (change) => onChange({ ...draft, change }),
            inherit,
            problem ? ids.error : undefined,
          )}
          {problem ? (
            <p id={ids.error} className="text-xs text-destructive">
              {t(problem === "modeRequiresValue" ? "supportPricingOverrideModeRequiresValue" : "supportPricingOverrideInvalidPrice")}
            </p>
          ) : null}
        </div>
      </div>
      <div role="radiogroup" aria-label={t("supportPricingOverrideModeLabel")} className="flex flex-wrap items-center gap-2">
        <span className="text-xs font-medium text-muted-foreground">{t("supportPricingOverrideModeLabel")}</span>
        {MODES.map(([mode, key]) => (
          <button
            key={mode}
            type="button"
            role="radio"
            aria-checked={draft.mode === mode}
            className={cn(buttonSecondary, "h-8 px-3 text-xs", draft.mode === mode && "border-primary bg-primary/10 text-foreground")}
            onClick={() => onChange(chooseOverrideMode(draft, mode))}
          >
            {t(key)}
          </button>
        ))}
      </div>
      {!inherit ? (
        <p className="text-xs text-muted-foreground">{t(draft.mode === "flat" ? "supportPricingChangeFlatDesc" : "supportPricingChangePerHourDesc")}</p>
      ) : null}
      <div className="flex items-center justify-end gap-2">
        <button type="button" className={buttonSecondary} onClick={onCancel} disabled={saving}>
          {t("common:cancel")}
        </button>
        <button type="button" className={buttonPrimary} onClick={onSave} disabled={saving || problem !== null} aria-busy={saving || undefined}>
          {t("common:save")}
        </button>
      </div>
    </div>
  );
}
