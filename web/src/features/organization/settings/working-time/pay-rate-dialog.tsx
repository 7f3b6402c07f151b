// The dialog that adds or edits a country's pay rates. Numbers are held as
// typed until saving; the weekend days are kept as the rate has them.
import { useTranslation } from "react-i18next";

import { PAY_RATE_CAPS, payRateBody, payRateProblem, type PayRateDraft } from "../../../../domains/company/pay-rates/pay-rate-rules";
import { Modal } from "../../../../ui/dialogs/modal";
import { SettingsSaveBar } from "../../../../ui/settings-blocks/settings-controls";
import { useCheckedDraft } from "../checked-draft";
import { ProblemLine, TextAreaField, TextField } from "../policy-parts";

export type PayRateDialogProps = {
  editing: boolean;
  initial: PayRateDraft;
  saving: boolean;
  onClose: () => void;
  onSave: (body: Record<string, unknown>) => Promise<void>;
};

type TextKey = Exclude<keyof PayRateDraft, "weekend_days">;

const MULTIPLIERS: Array<[TextKey, string]> = [
  ["overtime_rate_regular", "otRegular"],
  ["overtime_rate_weekend", "otWeekend"],
  ["overtime_rate_holiday", "otHoliday"],
  ["overtime_rate_holiday_overtime", "otHolidayOT"],
];
const CAP_LABELS: Record<(typeof PAY_RATE_CAPS)[number], string> = {
  max_overtime_hours_per_week: "otCapWeekHours",
  max_overtime_hours_per_month: "otCapMonthHours",
  max_overtime_hours_per_year: "otCapYearHours",
};

export function PayRateDialog({ editing, initial, saving, onClose, onSave }: PayRateDialogProps) {
  const { t } = useTranslation("organization");
  const k = (key: string) => t(`workingTime.${key}`);
  const { draft, setDraft, problem, save } = useCheckedDraft(initial, { problemOf: payRateProblem, bodyOf: payRateBody, problemText: (found) => k(`problem.${found}`), onSave });
  const set = (key: TextKey) => (value: string) => setDraft((d) => ({ ...d, [key]: value }));

  return (
    <Modal open onClose={onClose} size="lg" title={editing ? k("editLaborLawRate") : k("addLaborLawRate")} description={k("rateDialogDesc")}>
      <div className="flex flex-col gap-4">
        <div className="grid grid-cols-2 gap-3">
          <TextField label={k("countryCodeLabel")} placeholder={k("egDePlaceholder")} value={draft.country_code} onChange={set("country_code")} invalid={problem !== null} />
          <TextField label={k("countryNameLabel")} value={draft.country_name} onChange={set("country_name")} />
        </div>
        <div className="grid grid-cols-2 gap-3 md:grid-cols-4">
          {MULTIPLIERS.map(([key, label]) => (
            <TextField key={key} type="number" step="0.05" label={k(label)} value={draft[key]} onChange={set(key)} />
          ))}
        </div>
        <div className="grid grid-cols-3 gap-3">
          <TextField type="number" step="0.01" label={k("nightDiffRateLabel")} value={draft.night_differential_rate} onChange={set("night_differential_rate")} />
          <TextField type="time" label={k("nightStartLabel")} value={draft.night_start_time} onChange={set("night_start_time")} />
          <TextField type="time" label={k("nightEndLabel")} value={draft.night_end_time} onChange={set("night_end_time")} />
        </div>
        <div className="grid grid-cols-2 gap-3">
          <TextField type="number" step="0.5" label={k("stdHoursDay")} value={draft.standard_daily_hours} onChange={set("standard_daily_hours")} />
          <TextField type="number" step="0.5" label={k("stdHoursWeek")} value={draft.standard_weekly_hours} onChange={set("standard_weekly_hours")} />
        </div>
        <div className="grid grid-cols-3 gap-3">
          {PAY_RATE_CAPS.map((key) => (
            <TextField key={key} type="number" min={0} placeholder="—" label={k(CAP_LABELS[key])} value={draft[key]} onChange={set(key)} />
          ))}
        </div>
        <TextField label={k("legalRefLabel")} value={draft.legal_reference} onChange={set("legal_reference")} />
        <TextAreaField label={k("notesLabel")} value={draft.notes} onChange={set("notes")} />
        <ProblemLine text={problem} />
      </div>
      <SettingsSaveBar onClose={onClose} onSave={save} saving={saving} saveLabel={k("saveChanges")} />
    </Modal>
  );
}
