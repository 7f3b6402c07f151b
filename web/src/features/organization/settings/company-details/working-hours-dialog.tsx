// The dialog that edits the standard working day and the break and rest
// rules. A working day of no hours is refused before anything is sent.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { CompanySettings } from "../../../../api/records/time";
import { hoursBody, hoursDraft, WORKING_HOURS_FIELDS, type HoursDraft } from "../../../../domains/company/settings/company-details-rules";
import { Modal } from "../../../../ui/dialogs/modal";
import { SettingsSaveBar } from "../../../../ui/settings-blocks/settings-controls";
import { SettingsField } from "./settings-field";
import { useSettingsSave } from "./use-settings-save";

export type WorkingHoursDialogProps = { record: CompanySettings; id: string; onClose: () => void };

const LABELS: Record<string, string> = {
  standard_hours_per_day: "hoursPerDayLabel",
  standard_hours_per_week: "hoursPerWeekLabel",
  break_required_after_hours: "breakRequiredAfter",
  break_duration_minutes: "breakDurationMinutes",
  min_rest_between_shifts_hours: "minRestBetweenShiftsHours",
  max_consecutive_work_days: "maxConsecutiveWorkDays",
};

export function WorkingHoursDialog({ record, id, onClose }: WorkingHoursDialogProps) {
  const { t } = useTranslation("organization");
  const [draft, setDraft] = useState<HoursDraft>(() => hoursDraft(record));
  const [refused, setRefused] = useState(false);
  const { save, saving } = useSettingsSave(id, { saved: t("companyDetails.workingHoursUpdatedToast"), failed: t("companyDetails.failedToUpdateWorkingHoursToast") }, onClose);
  const submit = () => {
    const result = hoursBody(draft);
    setRefused(!result.ok);
    if (result.ok) save(result.body);
  };
  return (
    <Modal
      open
      onClose={onClose}
      size="md"
      title={t("companyDetails.editWorkingHoursTitle")}
      description={t("companyDetails.editWorkingHoursDesc")}
      footer={<SettingsSaveBar onClose={onClose} onSave={submit} saving={saving} inFooter />}
    >
      <div className="grid grid-cols-1 gap-4 sm:grid-cols-2">
        {WORKING_HOURS_FIELDS.map(({ field, whole }) => (
          <SettingsField
            key={field}
            type="number"
            step={whole ? "1" : "0.5"}
            label={t(`companyDetails.${LABELS[field]}`)}
            value={draft[field]}
            error={refused && field === "standard_hours_per_day" ? t("companyDetails.hoursPerDayAboveZero") : undefined}
            onChange={(value) => setDraft((current) => ({ ...current, [field]: value }))}
          />
        ))}
      </div>
    </Modal>
  );
}
