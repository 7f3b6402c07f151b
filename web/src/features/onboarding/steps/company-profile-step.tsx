// `company-profile`: the company's details and work schedule with the fields,
// defaults and rules of the company settings form, saved on the workspace's
// record by the wizard's primary button. The record fills the form once when
// it arrives; a record without a time zone takes the computer's, when that is
// one of the common zones.
import { zodResolver } from "@hookform/resolvers/zod";
import { Building2, Clock } from "lucide-react";
import { useEffect, useState, type ReactNode } from "react";
import { Controller, useForm, type FieldError } from "react-hook-form";
import { useTranslation } from "react-i18next";

import type { CompanySettings } from "../../../api/records/time";
import { errorMessage } from "../../../api/api-error";
import { useUpdateCompanySettings } from "../../../api/resources/company/company-settings";
import { ChoiceField, DayToggles, inputClass } from "../../../domains/company/settings/company-settings-controls";
import { LabelledField } from "../../../ui/selects/select-field";
import {
  COMMON_TIMEZONES,
  COMPANY_SETTINGS_DEFAULTS,
  COUNTRY_OPTIONS,
  CURRENCY_OPTIONS,
  INDUSTRY_OPTIONS,
  WORK_DAYS,
  companySettingsPatch,
  companySettingsSchema,
  companySettingsValues,
  type CompanySettingsValues,
} from "../../../domains/company/settings/company-settings-fields";
import { useCompanySettingsRecord } from "../../../domains/company/settings/use-company-settings-record";
import { deviceTimezone } from "../../../ui/selects/timezones";
import { toast } from "../../../ui/toast/toast-store";
import type { StepProps } from "../step-props";

type NumberField = "default_tax_rate" | "standard_hours_per_day" | "standard_hours_per_week" | "break_required_after_hours" | "break_duration_minutes";

// The record's values, with the computer's zone where the record has none.
export function profileValues(record: CompanySettings, device: string | null): CompanySettingsValues {
  const values = companySettingsValues(record);
  if (values.timezone === "" && device && COMMON_TIMEZONES.includes(device)) return { ...values, timezone: device };
  return values;
}

function Group({ icon: Icon, title, hint, children }: { icon: typeof Clock; title: string; hint: string; children: ReactNode }) {
  return (
    <fieldset className="flex flex-col gap-4">
      <legend className="mb-1 flex items-center gap-2 text-sm font-semibold text-foreground">
        <Icon aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
        {title}
      </legend>
      <p className="-mt-2 text-xs text-muted-foreground">{hint}</p>
      {children}
    </fieldset>
  );
}

export function CompanyProfileStep({ onNext, setBusy }: StepProps) {
  const { t } = useTranslation("onboarding");
  const { settings, id } = useCompanySettingsRecord();
  const update = useUpdateCompanySettings();
  const [filled, setFilled] = useState(false);
  const form = useForm<CompanySettingsValues>({ resolver: zodResolver(companySettingsSchema), defaultValues: COMPANY_SETTINGS_DEFAULTS });
  const { errors } = form.formState;
  const message = (error: FieldError | undefined) => (error?.message ? t(error.message) : undefined);

  useEffect(() => {
    if (!settings || filled) return;
    form.reset(profileValues(settings, deviceTimezone()));
    setFilled(true);
  }, [settings, filled, form]);

  const timezone = form.watch("timezone");
  const zones = timezone && !COMMON_TIMEZONES.includes(timezone) ? [timezone, ...COMMON_TIMEZONES] : COMMON_TIMEZONES;
  const choices = {
    industry: INDUSTRY_OPTIONS.map((o) => ({ value: o.value, label: t(`companySettings.industries.${o.value}`, { defaultValue: o.label }) })),
    country: COUNTRY_OPTIONS.map((o) => ({ value: o.value, label: t(`companySettings.countries.${o.value}`, { defaultValue: o.label }) })),
    timezone: zones.map((zone) => ({ value: zone, label: zone })),
    default_currency: [...CURRENCY_OPTIONS],
  };

  const save = async (values: CompanySettingsValues) => {
    if (!id) return void toast.error(t("companySettings.toasts.notFound"));
    setBusy(true);
    try {
      await update.mutateAsync({ id, data: companySettingsPatch(values) });
      toast.success(t("companySettings.toasts.updated"));
      onNext();
    } catch (error) {
      toast.error(errorMessage(error, t("companySettings.toasts.failed")));
    } finally {
      setBusy(false);
    }
  };

  const number = (name: NumberField, label: string, attrs: { min: number; max?: number; step?: number }) => (
    <LabelledField label={label} error={message(errors[name])}>
      {({ id: fieldId, errorId }) => (
        <input id={fieldId} type="number" inputMode="decimal" aria-invalid={errors[name] ? true : undefined} aria-describedby={errorId} className={inputClass(Boolean(errors[name]))} {...attrs} {...form.register(name, { valueAsNumber: true })} />
      )}
    </LabelledField>
  );
  const text = (name: "company_name" | "default_tax_label", label: string, placeholder?: string) => (
    <LabelledField label={label} error={message(errors[name])}>
      {({ id: fieldId, errorId }) => (
        <input
          id={fieldId}
          placeholder={placeholder}
          aria-invalid={errors[name] ? true : undefined}
          aria-describedby={errorId}
          className={inputClass(Boolean(errors[name]))}
          {...form.register(name)}
        />
      )}
    </LabelledField>
  );
  const choice = (name: keyof typeof choices, label: string) => (
    <Controller
      control={form.control}
      name={name}
      render={({ field: f, fieldState }) => (
        <ChoiceField label={label} value={f.value} onChange={f.onChange} options={choices[name]} placeholder={t("companySettings.choose")} error={message(fieldState.error)} />
      )}
    />
  );

  return (
    <form id="company-profile-form" noValidate className="flex flex-col gap-6" onSubmit={(e) => void form.handleSubmit(save)(e)}>
      <Group icon={Building2} title={t("steps.companyProfile.detailsTitle")} hint={t("steps.companyProfile.detailsHint")}>
        <div className="grid grid-cols-1 gap-4 sm:grid-cols-2">
          {text("company_name", t("companySettings.fields.companyName"), t("companySettings.companyNamePlaceholder"))}
          {choice("industry", t("companySettings.fields.industry"))}
          {choice("country", t("companySettings.fields.country"))}
          {choice("timezone", t("companySettings.fields.timezone"))}
          {choice("default_currency", t("companySettings.fields.currency"))}
          {number("default_tax_rate", t("companySettings.fields.taxRate"), { min: 0, max: 100, step: 0.01 })}
          {text("default_tax_label", t("companySettings.fields.taxLabel"))}
        </div>
      </Group>
      <Group icon={Clock} title={t("steps.companyProfile.scheduleTitle")} hint={t("steps.companyProfile.scheduleHint")}>
        <div className="grid grid-cols-1 gap-4 sm:grid-cols-2">
          {number("standard_hours_per_day", t("companySettings.fields.hoursPerDay"), { min: 1, max: 24, step: 0.5 })}
          {number("standard_hours_per_week", t("companySettings.fields.hoursPerWeek"), { min: 1, max: 168, step: 0.5 })}
          {number("break_required_after_hours", t("companySettings.fields.breakAfter"), { min: 0, step: 0.5 })}
          {number("break_duration_minutes", t("companySettings.fields.breakMinutes"), { min: 0, step: 5 })}
        </div>
        <Controller
          control={form.control}
          name="work_days"
          render={({ field: f, fieldState }) => (
            <DayToggles label={t("companySettings.fields.workDays")} days={WORK_DAYS.map((day) => ({ value: day, label: t(`companySettings.days.${day}`) }))} chosen={f.value} onChange={f.onChange} error={message(fieldState.error)} />
          )}
        />
      </Group>
    </form>
  );
}
