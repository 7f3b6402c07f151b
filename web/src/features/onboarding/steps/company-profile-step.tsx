// `company-profile`: the company's details and work schedule with the fields,
// defaults and rules of the company settings form, saved on the workspace's
// record by the wizard's primary button. The record fills the form once when
// it arrives; a record without a time zone takes the computer's, when that is
// one of the common zones.
import { zodResolver } from "@hookform/resolvers/zod";
import { Building2, Clock } from "lucide-react";
import { useEffect, useState } from "react";
import { useForm } from "react-hook-form";
import { useTranslation } from "react-i18next";

import type { CompanySettings } from "../../../api/records/time";
import { errorMessage } from "../../../api/api-error";
import { useUpdateCompanySettings } from "../../../api/resources/company/company-settings";
import {
  COMMON_TIMEZONES,
  COMPANY_SETTINGS_DEFAULTS,
  companySettingsPatch,
  companySettingsSchema,
  companySettingsValues,
  type CompanySettingsValues,
} from "../../../domains/company/settings/company-settings-fields";
import { useCompanySettingsInputs } from "../../../domains/company/settings/use-company-settings-inputs";
import { useCompanySettingsRecord } from "../../../domains/company/settings/use-company-settings-record";
import { deviceTimezone } from "../../../ui/selects/timezones";
import { IconFieldset } from "../../../ui/sections/icon-fieldset";
import { toast } from "../../../ui/toast/toast-store";
import type { StepProps } from "../step-props";

// The record's values, with the computer's zone where the record has none.
export function profileValues(record: CompanySettings, device: string | null): CompanySettingsValues {
  const values = companySettingsValues(record);
  if (values.timezone === "" && device && COMMON_TIMEZONES.includes(device)) return { ...values, timezone: device };
  return values;
}

export function CompanyProfileStep({ onNext, setBusy }: StepProps) {
  const { t } = useTranslation("onboarding");
  const { settings, id } = useCompanySettingsRecord();
  const update = useUpdateCompanySettings();
  const [filled, setFilled] = useState(false);
  const form = useForm<CompanySettingsValues>({ resolver: zodResolver(companySettingsSchema), defaultValues: COMPANY_SETTINGS_DEFAULTS });
  const inputs = useCompanySettingsInputs(form);

  useEffect(() => {
    if (!settings || filled) return;
    form.reset(profileValues(settings, deviceTimezone()));
    setFilled(true);
  }, [settings, filled, form]);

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

  return (
    <form id="company-profile-form" noValidate className="flex flex-col gap-6" onSubmit={(e) => void form.handleSubmit(save)(e)}>
      <IconFieldset icon={Building2} title={t("steps.companyProfile.detailsTitle")} hint={t("steps.companyProfile.detailsHint")}>
        <div className="grid grid-cols-1 gap-4 sm:grid-cols-2">
          {inputs.text("company_name", t("companySettings.fields.companyName"), t("companySettings.companyNamePlaceholder"))}
          {inputs.choice("industry", t("companySettings.fields.industry"))}
          {inputs.choice("country", t("companySettings.fields.country"))}
          {inputs.choice("timezone", t("companySettings.fields.timezone"))}
          {inputs.choice("default_currency", t("companySettings.fields.currency"))}
          {inputs.number("default_tax_rate", t("companySettings.fields.taxRate"), { min: 0, max: 100, step: 0.01 })}
          {inputs.text("default_tax_label", t("companySettings.fields.taxLabel"))}
        </div>
      </IconFieldset>
      <IconFieldset icon={Clock} title={t("steps.companyProfile.scheduleTitle")} hint={t("steps.companyProfile.scheduleHint")}>
        <div className="grid grid-cols-1 gap-4 sm:grid-cols-2">
          {inputs.workingTime()}
        </div>
        {inputs.workDays()}
      </IconFieldset>
    </form>
  );
}
