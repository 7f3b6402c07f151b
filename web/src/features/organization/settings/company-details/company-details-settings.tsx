// `CompanyDetailsSettings`: the company settings record in three read-only
// sections, each with its own edit dialog for those who may change the
// workspace's settings, under the payment account panel.
import { Building2, Clock, Landmark } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { CompanySettings } from "../../../../api/records/time";
import { useCompanySettings } from "../../../../api/resources/company/company-settings";
import { recordPaymentStatus } from "../../../../domains/company/payment-account/payment-account-rules";
import { addressText, shownValue, taxRateText, workingHourValue } from "../../../../domains/company/settings/company-details-rules";
import { asList, withId } from "../../../../domains/company/settings/settings-records";
import { usePermissions } from "../../../../domains/people/permissions/use-permissions";
import { formatHours } from "../../../../lib/format-duration";
import { SettingsError, SettingsSkeleton } from "../../../../ui/settings-blocks/settings-controls";
import { SettingsRow, SettingsSection } from "../../../../ui/settings-blocks/settings-section";
import { PaymentAccountPanel } from "../payment-account/payment-account-panel";
import { BankingDialog } from "./banking-dialog";
import { CompanyDetailsDialog } from "./company-details-dialog";
import { WorkingHoursDialog } from "./working-hours-dialog";

type Editing = "details" | "banking" | "hours" | null;

function Rows({ rows }: { rows: readonly [string, string][] }) {
  return (
    <div className="flex flex-col">
      {rows.map(([label, value]) => (
        <SettingsRow key={label} label={label} value={value} />
      ))}
    </div>
  );
}

export function CompanyDetailsSettings() {
  const { t } = useTranslation("organization");
  const query = useCompanySettings();
  const mayEdit = usePermissions().hasEditAny("workspace_settings.general");
  const [editing, setEditing] = useState<Editing>(null);

  if (query.isError) {
    return <SettingsError message={t("companyDetails.failedToLoadSettings")} onRetry={() => void query.refetch()} />;
  }
  const loading = query.isLoading;
  const record: CompanySettings | undefined = asList<CompanySettings>(query.data).map(withId)[0];
  const id = record?.id;
  const edit = (which: Editing) => (mayEdit && record && id ? () => setEditing(which) : undefined);
  const c = (key: string) => t(`companyDetails.${key}`);
  const text = (field: string) => shownValue(record?.[field]);
  const hours = (field: Parameters<typeof workingHourValue>[1]) => workingHourValue(record, field);

  return (
    <div data-tour="org-company-profile" className="flex flex-col gap-4">
      {loading ? (
        <div aria-busy="true" className="h-24 animate-pulse rounded-md bg-muted" />
      ) : (
        <PaymentAccountPanel
          status={recordPaymentStatus(record)} accountId={typeof record?.stripe_connect_account_id === "string" ? record.stripe_connect_account_id : ""}
          readOnly={!mayEdit}
        />
      )}
      <SettingsSection title={c("companyDetails")} icon={Building2} onEdit={edit("details")} data-tour="org-company-info">
        {loading ? (
          <SettingsSkeleton rows={8} />
        ) : !record ? (
          <SettingsError message={c("noCompanySettingsFound")} />
        ) : (
          <div className="grid grid-cols-1 gap-x-8 md:grid-cols-2">
            <Rows
              rows={[
                [c("companyName"), text("company_name")],
                [c("tradingName"), text("trading_name")],
                [c("registrationNumber"), text("registration_number")],
                [typeof record.tax_id_label === "string" && record.tax_id_label !== "" ? record.tax_id_label : c("taxId"), text("tax_id")],
                [c("country"), text("country")],
              ]}
            />
            <Rows
              rows={[
                [c("addressLabel"), addressText(record)],
                [c("city"), text("city")],
                [c("state"), text("state")],
                [c("postalCode"), text("postal_code")],
                [c("phone"), text("phone")],
                [c("email"), text("email")],
                [c("website"), text("website")],
              ]}
            />
          </div>
        )}
      </SettingsSection>
      <div className="grid grid-cols-1 gap-4 lg:grid-cols-2">
        <SettingsSection title={c("bankingAndInvoicing")} icon={Landmark} onEdit={edit("banking")} data-tour="org-currency">
          {loading ? (
            <SettingsSkeleton rows={7} />
          ) : record ? (
            <Rows
              rows={[
                [c("bankName"), text("bank_name")],
                [c("accountName"), text("bank_account_name")],
                [c("accountNumber"), text("bank_account_number")],
                [c("iban"), text("bank_iban")],
                [c("swiftBic"), text("bank_swift_bic")],
                [c("invoicePrefix"), text("invoice_prefix")],
                [c("taxRate"), taxRateText(record, c("taxDefault"))],
                [c("currency"), text("default_currency")],
              ]}
            />
          ) : null}
        </SettingsSection>
        <SettingsSection title={c("workingHours")} icon={Clock} onEdit={edit("hours")} data-tour="org-working-hours">
          {loading ? (
            <SettingsSkeleton rows={6} />
          ) : record ? (
            <Rows
              rows={[
                [c("hoursPerDay"), formatHours(hours("standard_hours_per_day"))],
                [c("hoursPerWeek"), formatHours(hours("standard_hours_per_week"))],
                [c("breakAfter"), formatHours(hours("break_required_after_hours"))],
                [c("breakDuration"), t("companyDetails.minutesValue", { count: hours("break_duration_minutes") })],
                [c("minRestBetweenShifts"), formatHours(hours("min_rest_between_shifts_hours"))],
                [c("maxConsecutiveDays"), String(hours("max_consecutive_work_days"))],
              ]}
            />
          ) : null}
        </SettingsSection>
      </div>
      {record && id && editing === "details" ? <CompanyDetailsDialog record={record} id={id} onClose={() => setEditing(null)} /> : null}
      {record && id && editing === "banking" ? <BankingDialog record={record} id={id} onClose={() => setEditing(null)} /> : null}
      {record && id && editing === "hours" ? <WorkingHoursDialog record={record} id={id} onClose={() => setEditing(null)} /> : null}
    </div>
  );
}
