// The payroll cycle in two columns, with the dialog that edits it once the
// record has loaded. The card and the dialog name the same pay day.
import type { UseQueryResult } from "@tanstack/react-query";
import { Wallet } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useUpdatePayrollSettings } from "../../../../api/resources/company/payroll";
import {
  PAY_FREQUENCY_LABEL_KEYS,
  payDayText,
  payrollSettingsDraft,
  type PayFrequency,
  type PayrollSettingsDraft,
  type PayrollSettingsRecord,
} from "../../../../domains/payroll/settings/payroll-settings-rules";
import { SettingsError, SettingsSkeleton } from "../../../../ui/settings-blocks/settings-controls";
import { SettingsRow, SettingsSection } from "../../../../ui/settings-blocks/settings-section";
import { saveAndClose, useMayEditSettings } from "../policy-parts";
import { PayrollSettingsDialog } from "./payroll-settings-dialog";

export type PayrollSettingsCardProps = { query: UseQueryResult<unknown>; record: PayrollSettingsRecord | null };

export function PayrollSettingsCard({ query, record }: PayrollSettingsCardProps) {
  const { t } = useTranslation("organization");
  const { t: tc } = useTranslation("common");
  const k = (key: string) => t(`payrollSettings.${key}`);
  const mayEdit = useMayEditSettings();
  const update = useUpdatePayrollSettings();
  const [draft, setDraft] = useState<PayrollSettingsDraft | null>(null);
  const text = (value: unknown) => (typeof value === "string" && value.trim() !== "" ? value : "—");

  const save = (body: Record<string, unknown>) => {
    const id = record?.id;
    if (!id) return Promise.resolve();
    return saveAndClose(() => update.mutateAsync({ id, data: body }), () => setDraft(null), {
      success: [k("payrollSettingsUpdatedToast"), k("savedToastTitle")],
      failure: [k("failedToUpdatePayrollSettingsToast"), k("errorToastTitle")],
    });
  };

  let body;
  if (query.isPending) body = <SettingsSkeleton rows={5} />;
  else if (query.isError) body = <SettingsError message={k("failedToLoadPayrollSettings")} onRetry={() => void query.refetch()} />;
  else if (!record) body = <SettingsError message={k("noPayrollSettingsFound")} />;
  else {
    const frequency = typeof record.pay_frequency === "string" ? record.pay_frequency : "";
    const frequencyKey = PAY_FREQUENCY_LABEL_KEYS[frequency as PayFrequency] as string | undefined;
    body = (
      <div className="grid gap-x-8 md:grid-cols-2">
        <div>
          <SettingsRow label={k("payFrequencyLabel")} value={frequencyKey ? k(frequencyKey) : text(frequency)} />
          <SettingsRow label={k("payDayLabel")} value={payDayText(record, k)} />
          <SettingsRow label={k("defaultCurrencyLabel")} value={text(record.default_currency)} />
        </div>
        <div>
          <SettingsRow label={k("countryLabel")} value={text(record.country)} />
          <SettingsRow label={k("fiscalYearStartLabel")} value={text(record.fiscal_year_start)} />
          <SettingsRow label={k("showEmployerCosts")} value={record.show_employer_costs === true ? tc("yes") : tc("no")} />
        </div>
      </div>
    );
  }

  return (
    <div data-tour="org-payroll-settings">
      <SettingsSection title={k("payrollSettings")} icon={Wallet} onEdit={mayEdit && record ? () => setDraft(payrollSettingsDraft(record)) : undefined}>
        {body}
      </SettingsSection>
      {draft ? <PayrollSettingsDialog initial={draft} saving={update.isPending} onClose={() => setDraft(null)} onSave={save} /> : null}
    </div>
  );
}
