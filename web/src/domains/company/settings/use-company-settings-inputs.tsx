// The company settings record's inputs, drawn the same wherever the record is
// edited (the settings page and the setup wizard's company step): each text
// and number field with its message under it, each choice with its options
// (the record's own time zone kept when it is not a common one) and the row
// of work days. The host lays them out.
import { Controller, type FieldError, type UseFormReturn } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { LabelledField } from "../../../ui/selects/select-field";
import { ChoiceField, DayToggles, inputClass } from "./company-settings-controls";
import { COMMON_TIMEZONES, COUNTRY_OPTIONS, CURRENCY_OPTIONS, INDUSTRY_OPTIONS, WORK_DAYS, type CompanySettingsValues } from "./company-settings-fields";

type NumberName = "default_tax_rate" | "standard_hours_per_day" | "standard_hours_per_week" | "break_required_after_hours" | "break_duration_minutes";
type TextName = "company_name" | "default_tax_label";
type ChoiceName = "industry" | "country" | "timezone" | "default_currency";

export function useCompanySettingsInputs(form: UseFormReturn<CompanySettingsValues>) {
  const { t } = useTranslation("onboarding");
  const { errors } = form.formState;
  const message = (error: FieldError | undefined) => (error?.message ? t(error.message) : undefined);

  const timezone = form.watch("timezone");
  const zones = timezone && !COMMON_TIMEZONES.includes(timezone) ? [timezone, ...COMMON_TIMEZONES] : COMMON_TIMEZONES;
  const options: Record<ChoiceName, { value: string; label: string }[]> = {
    industry: INDUSTRY_OPTIONS.map((o) => ({ value: o.value, label: t(`companySettings.industries.${o.value}`, { defaultValue: o.label }) })),
    country: COUNTRY_OPTIONS.map((o) => ({ value: o.value, label: t(`companySettings.countries.${o.value}`, { defaultValue: o.label }) })),
    timezone: zones.map((zone) => ({ value: zone, label: zone })),
    default_currency: [...CURRENCY_OPTIONS],
  };

  const number = (name: NumberName, label: string, attrs: { min: number; max?: number; step?: number }) => (
    <LabelledField label={label} error={message(errors[name])}>
      {({ id, errorId }) => (
        <input
          id={id}
          type="number"
          inputMode="decimal"
          aria-invalid={errors[name] ? true : undefined}
          aria-describedby={errorId}
          className={inputClass(Boolean(errors[name]))}
          {...attrs}
          {...form.register(name, { valueAsNumber: true })}
        />
      )}
    </LabelledField>
  );

  const text = (name: TextName, label: string, placeholder?: string) => (
    <LabelledField label={label} error={message(errors[name])}>
      {({ id, errorId }) => (
        <input
          id={id}
          placeholder={placeholder}
          aria-invalid={errors[name] ? true : undefined}
          aria-describedby={errorId}
          className={inputClass(Boolean(errors[name]))}
          {...form.register(name)}
        />
      )}
    </LabelledField>
  );

  const choice = (name: ChoiceName, label: string) => (
    <Controller
      control={form.control}
      name={name}
      render={({ field: f, fieldState }) => (
        <ChoiceField
          label={label}
          value={f.value}
          onChange={f.onChange}
          options={options[name]}
          placeholder={t("companySettings.choose")}
          error={message(fieldState.error)}
        />
      )}
    />
  );

  // The working day's hours and the break rule, in this order on every form.
  const workingTime = () => (
    <>
      {number("standard_hours_per_day", t("companySettings.fields.hoursPerDay"), { min: 1, max: 24, step: 0.5 })}
      {number("standard_hours_per_week", t("companySettings.fields.hoursPerWeek"), { min: 1, max: 168, step: 0.5 })}
      {number("break_required_after_hours", t("companySettings.fields.breakAfter"), { min: 0, step: 0.5 })}
      {number("break_duration_minutes", t("companySettings.fields.breakMinutes"), { min: 0, step: 5 })}
    </>
  );

  const workDays = () => (
    <Controller
      control={form.control}
      name="work_days"
      render={({ field: f, fieldState }) => (
        <DayToggles
          label={t("companySettings.fields.workDays")}
          days={WORK_DAYS.map((day) => ({ value: day, label: t(`companySettings.days.${day}`) }))}
          chosen={f.value}
          onChange={f.onChange}
          error={message(fieldState.error)}
        />
      )}
    />
  );

  return { number, text, choice, workingTime, workDays };
}
