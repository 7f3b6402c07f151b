// The payroll sub-tab of the company settings: the payroll cycle, the note
// on payslip generation, then the payroll components, whose defaults come
// from the payroll settings' country.
import { CalendarDays } from "lucide-react";
import { useTranslation } from "react-i18next";

import { usePayrollSettings } from "../../../../api/resources/company/payroll";
import { asList } from "../../../../domains/company/settings/settings-records";
import { EmphasisedText } from "../../../../ui/blocks/emphasised-text";
import { card } from "../../../../ui/design/recipes";
import { PayrollComponentsSection } from "./payroll-components-section";
import { PayrollSettingsCard } from "./payroll-settings-card";

export function PayrollSettingsPanel() {
  const { t } = useTranslation("organization");
  const query = usePayrollSettings();
  const record = asList<Record<string, unknown>>(query.data)[0] ?? null;
  const country = typeof record?.country === "string" ? record.country.trim() : "";
  return (
    <div data-tour="org-payroll-config" className="flex flex-col gap-6">
      <PayrollSettingsCard query={query} record={record} />
      <div className={`${card} flex gap-3 p-4`}>
        <CalendarDays aria-hidden="true" className="mt-0.5 h-5 w-5 shrink-0 text-primary" />
        <div className="min-w-0">
          <p className="text-sm font-semibold text-foreground">{t("payrollSettings.payslipGeneration")}</p>
          <p className="text-xs text-muted-foreground">
            <EmphasisedText text={t("payrollSettings.payslipGenerationDesc")} />
          </p>
        </div>
      </div>
      <PayrollComponentsSection payrollCountry={country} />
    </div>
  );
}
