// The dialog that adds or edits a holiday: its name and calendar day are
// required before anything is sent, and a failed save keeps the draft.
import { useTranslation } from "react-i18next";

import { HOLIDAY_CATEGORIES, holidayBody, holidayProblem, type HolidayDraft } from "../../../../domains/company/holidays/holiday-rules";
import { Modal } from "../../../../ui/dialogs/modal";
import { DatePicker } from "../../../../ui/pickers/date-picker";
import { Select } from "../../../../ui/selects/select";
import { SettingsSaveBar, SettingsSwitch } from "../../../../ui/settings-blocks/settings-controls";
import { useCheckedDraft } from "../checked-draft";
import { Field, ProblemLine, TextAreaField, TextField } from "../policy-parts";

export type HolidayDialogProps = {
  editing: boolean;
  initial: HolidayDraft;
  saving: boolean;
  onClose: () => void;
  onSave: (body: Record<string, unknown>) => Promise<void>;
};

export function HolidayDialog({ editing, initial, saving, onClose, onSave }: HolidayDialogProps) {
  const { t } = useTranslation("organization");
  const k = (key: string, options?: Record<string, unknown>) => t(`holidaySettings.${key}`, options);
  const { draft, setDraft, problem, save } = useCheckedDraft(initial, { problemOf: holidayProblem, bodyOf: holidayBody, problemText: (found) => k(`problem.${found}`), onSave });
  const set = <K extends keyof HolidayDraft>(key: K, value: HolidayDraft[K]) => setDraft((d) => ({ ...d, [key]: value }));
  const categories = HOLIDAY_CATEGORIES.map((c) => ({ value: c.value, label: k(c.labelKey, { defaultValue: c.label }) }));

  return (
    <Modal open onClose={onClose} size="md" title={editing ? k("editHoliday") : k("addHoliday")} description={k("holidayDialogDesc")}>
      <div className="flex flex-col gap-4">
        <TextField label={k("nameLabel")} value={draft.name} onChange={(v) => set("name", v)} invalid={problem === k("problem.nameRequired")} />
        <div className="grid grid-cols-2 gap-3">
          <Field label={k("dateLabel")}>
            {(id) => <DatePicker id={id} value={draft.date} onChange={(v) => set("date", v)} clearable invalid={problem === k("problem.dateRequired")} />}
          </Field>
          <Field label={k("categoryLabel")}>{(id) => <Select id={id} value={draft.category} options={categories} onChange={(v) => set("category", v)} />}</Field>
        </div>
        <TextField label={k("countryCodeLabel")} placeholder={k("egUsDePlaceholder")} value={draft.country_code} onChange={(v) => set("country_code", v)} />
        <TextAreaField label={k("notesLabel")} value={draft.notes} onChange={(v) => set("notes", v)} />
        <div className="flex flex-wrap gap-x-6 gap-y-2">
          <SettingsSwitch label={k("recurringToggle")} checked={draft.is_recurring} onChange={(v) => set("is_recurring", v)} />
          <SettingsSwitch label={k("activeToggle")} checked={draft.is_active} onChange={(v) => set("is_active", v)} />
        </div>
        <ProblemLine text={problem} />
      </div>
      <SettingsSaveBar onClose={onClose} onSave={save} saving={saving} saveLabel={k("saveChanges")} />
    </Modal>
  );
}
