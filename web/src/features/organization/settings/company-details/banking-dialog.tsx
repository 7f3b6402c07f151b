// The dialog that edits the bank details, the invoicing currency and tax,
// and the invoices' notes.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { CompanySettings } from "../../../../api/records/time";
import { bankingBody, bankingDraft, type BankingDraft } from "../../../../domains/company/settings/company-details-rules";
import { CURRENCY_OPTIONS } from "../../../../domains/company/settings/company-settings-fields";
import { Modal } from "../../../../ui/dialogs/modal";
import { Select } from "../../../../ui/selects/select";
import { SettingsSaveBar } from "../../../../ui/settings-blocks/settings-controls";
import { settingsLabelStyle } from "../../../../ui/settings-blocks/settings-fields";
import { SettingsField } from "./settings-field";
import { useSettingsSave } from "./use-settings-save";

export type BankingDialogProps = { record: CompanySettings; id: string; onClose: () => void };

const BANK_ROWS: readonly (readonly [string, string][])[] = [
  [["bank_name", "bankName"], ["bank_account_name", "accountName"]],
  [["bank_account_number", "accountNumber"], ["bank_iban", "iban"]],
  [["bank_swift_bic", "swiftBic"], ["bank_routing_number", "routingNumber"], ["bank_branch", "branch"]],
];
const NOTES: readonly [string, string][] = [
  ["payment_terms_note", "paymentTermsNote"],
  ["late_payment_note", "latePaymentNote"],
  ["invoice_footer_note", "invoiceFooter"],
];

export function BankingDialog({ record, id, onClose }: BankingDialogProps) {
  const { t } = useTranslation("organization");
  const [draft, setDraft] = useState<BankingDraft>(() => bankingDraft(record));
  const set = (field: string) => (value: string) => setDraft((current) => ({ ...current, [field]: value }));
  const { save, saving } = useSettingsSave(id, { saved: t("companyDetails.bankingInvoicingUpdatedToast"), failed: t("companyDetails.failedToUpdateBankingToast") }, onClose);
  const currencies = CURRENCY_OPTIONS.map((option) => ({ value: option.value, label: t(`companyDetails.currencyLabels.${option.value}`, option.label) }));
  return (
    <Modal
      open
      onClose={onClose}
      size="lg"
      title={t("companyDetails.editBankingTitle")}
      description={t("companyDetails.editBankingDesc")}
      footer={<SettingsSaveBar onClose={onClose} onSave={() => save(bankingBody(draft, record))} saving={saving} inFooter />}
    >
      <div className="flex flex-col gap-4">
        {BANK_ROWS.map((row) => (
          <div key={row[0]?.[0]} className={`grid grid-cols-1 gap-4 ${row.length === 3 ? "sm:grid-cols-3" : "sm:grid-cols-2"}`}>
            {row.map(([field, label]) => (
              <SettingsField key={field} label={t(`companyDetails.${label}`)} value={draft[field] ?? ""} onChange={set(field)} />
            ))}
          </div>
        ))}
        <hr className="border-border" />
        <div className="grid grid-cols-1 gap-4 sm:grid-cols-3">
          <div className="flex min-w-0 flex-col">
            <span className={settingsLabelStyle}>{t("companyDetails.currency")}</span>
            <Select value={draft.default_currency ?? ""} onChange={set("default_currency")} options={currencies} aria-label={t("companyDetails.currency")} />
          </div>
          <SettingsField label={t("companyDetails.taxRatePercent")} type="number" step="0.01" value={draft.default_tax_rate} onChange={set("default_tax_rate")} />
          <SettingsField label={t("companyDetails.taxLabel")} value={draft.default_tax_label ?? ""} onChange={set("default_tax_label")} />
        </div>
        <SettingsField label={t("companyDetails.invoicePrefix")} value={draft.invoice_prefix ?? ""} onChange={set("invoice_prefix")} />
        {NOTES.map(([field, label]) => (
          <SettingsField key={field} multiline label={t(`companyDetails.${label}`)} value={draft[field] ?? ""} onChange={set(field)} />
        ))}
      </div>
    </Modal>
  );
}
