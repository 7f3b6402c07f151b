// `CompanySettingsForm`: the company's details and working time, edited on the
// workspace's company settings record and saved as one change. The record
// fills the form when it arrives, unless the user has already changed it.
import { zodResolver } from "@hookform/resolvers/zod";
import { Building2, Clock } from "lucide-react";
import { useEffect, useMemo, type ReactNode } from "react";
import { Controller, useForm, type FieldError } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../../api/api-error";
import { useUpdateCompanySettings } from "../../../api/resources/company/company-settings";
import { toast } from "../../../ui/toast/toast-store";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { buttonPrimary } from "../../../ui/design/recipes";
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
import { ChoiceField, DayToggles, inputClass } from "../../../domains/company/settings/company-settings-controls";
import { LabelledField } from "../../../ui/selects/select-field";
import { useCompanySettingsRecord } from "../../../domains/company/settings/use-company-settings-record";

type NumberField = "default_tax_rate" | "standard_hours_per_day" | "standard_hours_per_week" | "break_required_after_hours" | "break_duration_minutes";

function Group({ icon: Icon, title, children, dataTour }: { icon: typeof Clock; title: string; children: ReactNode; dataTour?: string }) {
  return (
    <fieldset className="flex flex-col gap-4" data-tour={dataTour}>
      <legend className="mb-3 flex items-center gap-2 text-sm font-semibold text-foreground">
        <Icon aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
        {title}
      </legend>
      {children}
    </fieldset>
  );
}

export function CompanySettingsForm() {
  const { t } = useTranslation("onboarding");
  const { settings, id, isLoading } = useCompanySettingsRecord();
  const update = useUpdateCompanySettings();
  const form = useForm<CompanySettingsValues>({
    resolver: zodResolver(companySettingsSchema),
    defaultValues: COMPANY_SETTINGS_DEFAULTS,
  });
  const { errors, isDirty } = form.formState;
  const message = (error: FieldError | undefined) => (error?.message ? t(error.message) : undefined);

  useEffect(() => {
    if (settings && !isDirty) form.reset(companySettingsValues(settings));
    // Only a newly arrived record fills the form; the user's changes stay.
  }, [settings]);

  const timezone = form.watch("timezone");
  const timezoneOptions = useMemo(() => {
    const zones = timezone && !COMMON_TIMEZONES.includes(timezone) ? [timezone, ...COMMON_TIMEZONES] : COMMON_TIMEZONES;
    return zones.map((zone) => ({ value: zone, label: zone }));
  }, [timezone]);
  const countries = COUNTRY_OPTIONS.map((o) => ({ value: o.value, label: t(`companySettings.countries.${o.value}`, { defaultValue: o.label }) }));
  const industries = INDUSTRY_OPTIONS.map((o) => ({ value: o.value, label: t(`companySettings.industries.${o.value}`, { defaultValue: o.label }) }));
  const days = WORK_DAYS.map((day) => ({ value: day, label: t(`companySettings.days.${day}`) }));

  if (isLoading) return <LoadingState />;

  const save = (values: CompanySettingsValues) => {
    if (!id) {
      toast.error(t("companySettings.toasts.notFound"));
      return;
    }
    update.mutate(
      { id, data: companySettingsPatch(values) },
      {
        onSuccess: () => {
          form.reset(values);
          toast.success(t("companySettings.toasts.updated"));
        },
        onError: (error) => toast.error(errorMessage(error, t("companySettings.toasts.failed"))),
      },
    );
  };

  const number = (name: NumberField, label: string, attrs: { min: number; max?: number; step?: number }) => (
    <LabelledField label={label} error={message(errors[name])}>
      {({ id: fieldId, errorId }) => (
        <input
          id={fieldId}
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

  const choice = (name: "industry" | "country" | "default_currency" | "timezone", label: string, options: { value: string; label: string }[], dataTour?: string) => (
    <Controller
      control={form.control}
      name={name}
      render={({ field: f, fieldState }) => (
        <ChoiceField
          label={label}
          value={f.value}
          onChange={f.onChange}
          options={options}
          placeholder={t("companySettings.choose")}
          error={message(fieldState.error)}
          data-tour={dataTour}
        />
      )}
    />
  );

  return (
    <form noValidate className="flex flex-col gap-6" onSubmit={(e) => void form.handleSubmit(save)(e)}>
      <Group icon={Building2} title={t("companySettings.detailsTitle")} dataTour="org-company-info">
        <div className="grid grid-cols-1 gap-4 @lg/page:grid-cols-2">
          <LabelledField label={t("companySettings.fields.companyName")} error={message(errors.company_name)}>
            {({ id: fieldId, errorId }) => (
              <input
                id={fieldId}
                placeholder="Acme Inc."
                aria-invalid={errors.company_name ? true : undefined}
                aria-describedby={errorId}
                className={inputClass(Boolean(errors.company_name))}
                {...form.register("company_name")}
              />
            )}
          </LabelledField>
          {choice("industry", t("companySettings.fields.industry"), industries)}
          {choice("country", t("companySettings.fields.country"), countries)}
          {choice("timezone", t("companySettings.fields.timezone"), timezoneOptions)}
        </div>
        <div className="grid grid-cols-1 gap-4 @lg/page:grid-cols-3" data-tour="org-currency">
          {choice("default_currency", t("companySettings.fields.currency"), [...CURRENCY_OPTIONS])}
          {number("default_tax_rate", t("companySettings.fields.taxRate"), { min: 0, max: 100, step: 0.01 })}
          <LabelledField label={t("companySettings.fields.taxLabel")} error={message(errors.default_tax_label)}>
            {({ id: fieldId, errorId }) => (
              <input
                id={fieldId}
                aria-invalid={errors.default_tax_label ? true : undefined}
                aria-describedby={errorId}
                className={inputClass(Boolean(errors.default_tax_label))}
                {...form.register("default_tax_label")}
              />
            )}
          </LabelledField>
        </div>
      </Group>
      <Group icon={Clock} title={t("companySettings.workTitle")} dataTour="org-working-hours">
        <div className="grid grid-cols-1 gap-4 @lg/page:grid-cols-2">
          {number("standard_hours_per_day", t("companySettings.fields.hoursPerDay"), { min: 1, max: 24, step: 0.5 })}
          {number("standard_hours_per_week", t("companySettings.fields.hoursPerWeek"), { min: 1, max: 168, step: 0.5 })}
          {number("break_required_after_hours", t("companySettings.fields.breakAfter"), { min: 0, step: 0.5 })}
          {number("break_duration_minutes", t("companySettings.fields.breakMinutes"), { min: 0, step: 5 })}
        </div>
        <Controller
          control={form.control}
          name="work_days"
          render={({ field: f, fieldState }) => (
            <DayToggles label={t("companySettings.fields.workDays")} days={days} chosen={f.value} onChange={f.onChange} error={message(fieldState.error)} />
          )}
        />
      </Group>
      <div className="flex justify-end">
        <button type="submit" className={buttonPrimary} disabled={update.isPending}>
          {update.isPending ? <span aria-hidden="true" className="h-4 w-4 animate-spin rounded-full border-2 border-current border-t-transparent" /> : null}
          {t("companySettings.save")}
        </button>
      </div>
    </form>
  );
}
