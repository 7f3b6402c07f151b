// The incident and change billing section of the tier editor: currency,
// included incidents and overage, standard changes, the change rate and
// the emergency multiplier, with the notes that spell the figures out.
import { useTranslation } from "react-i18next";

import { Select } from "../../../ui/selects/select";
import { currencyPrefix, emergencyRateNote, groupedAmount } from "./tier-card-texts";
import { TIER_CURRENCIES, enteredNumber, type TierDraft } from "./tier-draft";
import { CheckField, NumberField } from "./tier-editor-parts";

const CURRENCY_LABELS: Record<string, string> = { EUR: "EUR (€)", USD: "USD ($)", GBP: "GBP (£)", BGN: "BGN" };

export type TierBillingFieldsProps = { draft: TierDraft; set: <K extends keyof TierDraft>(key: K, value: TierDraft[K]) => void };

export function TierBillingFields({ draft, set }: TierBillingFieldsProps) {
  const { t } = useTranslation("clients");
  const k = (key: string) => t(`clientTiers.${key}`);
  const prefix = currencyPrefix(draft.currency);
  const incidents = enteredNumber(draft.incidents_included_monthly, 0);
  const overage = enteredNumber(draft.incident_overage_rate, 0);
  const rate = enteredNumber(draft.change_rate_per_hour, 0);
  const multiplier = enteredNumber(draft.emergency_premium_multiplier, 1);
  const perHour = k("perHourSuffix");
  const emergency = emergencyRateNote(rate, multiplier, draft.currency, perHour);
  return (
    <>
      <p className="text-xs text-muted-foreground">{k("billingThresholdsDesc")}</p>
      <div className="flex flex-col gap-1">
        <span className="text-xs font-medium text-muted-foreground">{k("currencyLabelSmall")}</span>
        <Select
          aria-label={k("currencyLabelSmall")}
          value={draft.currency}
          onChange={(value) => set("currency", value)}
          options={TIER_CURRENCIES.map((code) => ({ value: code, label: CURRENCY_LABELS[code] ?? code }))}
        />
      </div>
      <div className="grid gap-3 sm:grid-cols-2">
        <NumberField label={k("incidentsMonthLabel")} hint={k("incidentsMonthHint")} min={0} value={draft.incidents_included_monthly} onChange={(v) => set("incidents_included_monthly", v)} />
        <NumberField
          label={`${k("overageRateLabel")} (${prefix.trim()})`}
          hint={k("overageRateHint")}
          min={0}
          prefix={prefix.trim()}
          value={draft.incident_overage_rate}
          onChange={(v) => set("incident_overage_rate", v)}
        />
      </div>
      {incidents > 0 && overage > 0 ? (
        <p className="text-xs text-muted-foreground">
          {`${k("firstIncidentsIncludedPart1")} ${incidents} ${k("firstIncidentsIncludedPart2")} ${prefix}${groupedAmount(overage)}.`}
        </p>
      ) : null}
      <CheckField label={k("standardChangesIncludedText")} hint={k("standardChangesIncludedHint")} checked={draft.standard_changes_included} onChange={(v) => set("standard_changes_included", v)} />
      <div className="grid gap-3 sm:grid-cols-2">
        <NumberField
          label={`${k("changeRateHourLabel")} (${prefix}${perHour})`}
          hint={k("changeRateHint")}
          min={0}
          prefix={prefix.trim()}
          value={draft.change_rate_per_hour}
          onChange={(v) => set("change_rate_per_hour", v)}
        />
        <NumberField
          label={k("emergencyMultiplierLabel")}
          hint={`${k("emergencyMultiplierHint")}${prefix}${groupedAmount(Math.round(rate * multiplier))}${perHour}.`}
          min={1}
          step={0.1}
          suffix="×"
          value={draft.emergency_premium_multiplier}
          onChange={(v) => set("emergency_premium_multiplier", v)}
        />
      </div>
      {emergency ? (
        <p className="rounded-md border border-amber-500/40 bg-amber-500/10 px-3 py-2 text-xs text-foreground">
          {k("emergencyChangeRateLabel")} {emergency}
        </p>
      ) : null}
    </>
  );
}
