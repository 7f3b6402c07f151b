// The dialog that edits the company's identity, address and contact.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { CompanySettings } from "../../../../api/records/time";
import { detailsBody, detailsDraft, type TextDraft } from "../../../../domains/company/settings/company-details-rules";
import { Modal } from "../../../../ui/dialogs/modal";
import { SettingsSaveBar } from "../../../../ui/settings-blocks/settings-controls";
import { SettingsField } from "./settings-field";
import { useSettingsSave } from "./use-settings-save";

export type CompanyDetailsDialogProps = { record: CompanySettings; id: string; onClose: () => void };

const ROWS: readonly (readonly [string, string][])[] = [
  [["company_name", "companyName"], ["trading_name", "tradingName"]],
  [["registration_number", "registrationNumberFull"], ["country", "country"]],
  [["tax_id_label", "taxIdLabel"], ["tax_id", "taxId"]],
  [["address_line1", "addressLine1"]],
  [["address_line2", "addressLine2"]],
  [["city", "city"], ["state", "state"], ["postal_code", "postalCode"]],
  [["phone", "phone"], ["email", "email"], ["website", "website"]],
];
// A dividing line goes before these rows.
const SET_APART = new Set([3, 6]);

const COLUMNS: Record<number, string> = { 1: "grid-cols-1", 2: "grid-cols-1 sm:grid-cols-2", 3: "grid-cols-1 sm:grid-cols-3" };

export function CompanyDetailsDialog({ record, id, onClose }: CompanyDetailsDialogProps) {
  const { t } = useTranslation("organization");
  const [draft, setDraft] = useState<TextDraft>(() => detailsDraft(record));
  const { save, saving } = useSettingsSave(id, { saved: t("companyDetails.companyDetailsUpdatedToast"), failed: t("companyDetails.failedToUpdateCompanyDetailsToast") }, onClose);
  return (
    <Modal
      open
      onClose={onClose}
      size="lg"
      title={t("companyDetails.editCompanyDetails")}
      description={t("companyDetails.editCompanyDetailsDesc")}
      footer={<SettingsSaveBar onClose={onClose} onSave={() => save(detailsBody(draft, record))} saving={saving} inFooter />}
    >
      <div className="flex flex-col gap-4">
        {ROWS.map((row, index) => (
          <div key={row[0]?.[0]} className="flex flex-col gap-4">
            {SET_APART.has(index) ? <hr className="border-border" /> : null}
            <div className={`grid gap-4 ${COLUMNS[row.length] ?? ""}`}>
              {row.map(([field, label]) => (
                <SettingsField
                  key={field}
                  label={t(`companyDetails.${label}`)}
                  type={field === "email" ? "email" : "text"}
                  value={draft[field] ?? ""}
                  onChange={(value) => setDraft((current) => ({ ...current, [field]: value }))}
                />
              ))}
            </div>
          </div>
        ))}
      </div>
    </Modal>
  );
}
