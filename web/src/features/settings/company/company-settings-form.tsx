// `CompanySettingsForm`: the company's details and working time, edited on the
// workspace's company settings record and saved as one change. The record
// fills the form when it arrives, unless the user has already changed it.
import { zodResolver } from "@hookform/resolvers/zod";
import { Building2, Clock } from "lucide-react";
import { useEffect } from "react";
import { useForm } from "react-hook-form";
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../../api/api-error";
import { useUpdateCompanySettings } from "../../../api/resources/company/company-settings";
import { toast } from "../../../ui/toast/toast-store";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { buttonPrimary } from "../../../ui/design/recipes";
import { IconFieldset } from "../../../ui/sections/icon-fieldset";
import {
  COMPANY_SETTINGS_DEFAULTS,
  companySettingsPatch,
  companySettingsSchema,
  companySettingsValues,
  type CompanySettingsValues,
} from "../../../domains/company/settings/company-settings-fields";
import { useCompanySettingsInputs } from "../../../domains/company/settings/use-company-settings-inputs";
import { useCompanySettingsRecord } from "../../../domains/company/settings/use-company-settings-record";

export function CompanySettingsForm() {
  const { t } = useTranslation("onboarding");
  const { settings, id, isLoading } = useCompanySettingsRecord();
  const update = useUpdateCompanySettings();
  const form = useForm<CompanySettingsValues>({
    resolver: zodResolver(companySettingsSchema),
    defaultValues: COMPANY_SETTINGS_DEFAULTS,
  });
  const { isDirty } = form.formState;
  const inputs = useCompanySettingsInputs(form);

  useEffect(() => {
    if (settings && !isDirty) form.reset(companySettingsValues(settings));
    // Only a newly arrived record fills the form; the user's changes stay.
  }, [settings]);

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

  return (
    <form noValidate className="flex flex-col gap-6" onSubmit={(e) => void form.handleSubmit(save)(e)}>
      <IconFieldset icon={Building2} title={t("companySettings.detailsTitle")} dataTour="org-company-info">
        <div className="grid grid-cols-1 gap-4 @lg/page:grid-cols-2">
          {inputs.text("company_name", t("companySettings.fields.companyName"), "Acme Inc.")}
          {inputs.choice("industry", t("companySettings.fields.industry"))}
          {inputs.choice("country", t("companySettings.fields.country"))}
          {inputs.choice("timezone", t("companySettings.fields.timezone"))}
        </div>
        <div className="grid grid-cols-1 gap-4 @lg/page:grid-cols-3" data-tour="org-currency">
          {inputs.choice("default_currency", t("companySettings.fields.currency"))}
          {inputs.number("default_tax_rate", t("companySettings.fields.taxRate"), { min: 0, max: 100, step: 0.01 })}
          {inputs.text("default_tax_label", t("companySettings.fields.taxLabel"))}
        </div>
      </IconFieldset>
      <IconFieldset icon={Clock} title={t("companySettings.workTitle")} dataTour="org-working-hours">
        <div className="grid grid-cols-1 gap-4 @lg/page:grid-cols-2">
          {inputs.workingTime()}
        </div>
        {inputs.workDays()}
      </IconFieldset>
      <div className="flex justify-end">
        <button type="submit" className={buttonPrimary} disabled={update.isPending}>
          {update.isPending ? <span aria-hidden="true" className="h-4 w-4 animate-spin rounded-full border-2 border-current border-t-transparent" /> : null}
          {t("companySettings.save")}
        </button>
      </div>
    </form>
  );
}
