// The dialog that edits the termination settings; the two lists are typed
// as comma-separated text and a failed save keeps the draft.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { wholeOr } from "../../../../domains/company/draft-numbers/draft-numbers";
import { terminationBody, type TerminationDraft } from "../../../../domains/company/termination/termination-rules";
import { Modal } from "../../../../ui/dialogs/modal";
import { SettingsSaveBar, SettingsSwitch } from "../../../../ui/settings-blocks/settings-controls";
import { TextField } from "../policy-parts";

export type TerminationDialogProps = {
  initial: TerminationDraft;
  saving: boolean;
  onClose: () => void;
  onSave: (body: Record<string, unknown>) => Promise<void>;
};

type NumberKey = "default_notice_period_days" | "probation_notice_period_days" | "senior_role_notice_period_days" | "max_leave_payout_days";
type SwitchKey =
  | "calculate_leave_payout_at_daily_rate"
  | "pro_rate_leave_on_termination"
  | "require_termination_reason"
  | "require_termination_notes"
  | "allow_immediate_termination";

const SWITCHES: Array<[SwitchKey, string]> = [
  ["calculate_leave_payout_at_daily_rate", "dailyRatePayoutToggle"],
  ["pro_rate_leave_on_termination", "proRateLeaveToggle"],
  ["require_termination_reason", "requireReasonToggle"],
  ["require_termination_notes", "requireNotesToggle"],
  ["allow_immediate_termination", "allowImmediateToggle"],
];

export function TerminationDialog({ initial, saving, onClose, onSave }: TerminationDialogProps) {
  const { t } = useTranslation("organization");
  const k = (key: string) => t(`terminationSettings.${key}`);
  const [draft, setDraft] = useState(initial);
  const set = <K extends keyof TerminationDraft>(key: K, value: TerminationDraft[K]) => setDraft((d) => ({ ...d, [key]: value }));
  const number = (key: NumberKey, label: string) => (
    <TextField type="number" min={0} label={k(label)} value={String(draft[key])} onChange={(text) => set(key, wholeOr(text, 0))} />
  );

  return (
    <Modal open onClose={onClose} size="lg" title={k("editTerminationSettings")} description={k("termEditDesc")}>
      <div className="flex flex-col gap-4">
        <div className="grid grid-cols-3 gap-3">
          {number("default_notice_period_days", "defaultNoticeDays")}
          {number("probation_notice_period_days", "probationNoticeDays")}
          {number("senior_role_notice_period_days", "seniorNoticeDays")}
        </div>
        <TextField label={k("noticePeriodOptions")} value={draft.notice_period_options} onChange={(v) => set("notice_period_options", v)} />
        <TextField label={k("leaveTypesToPayOut")} value={draft.leave_types_to_pay_out} onChange={(v) => set("leave_types_to_pay_out", v)} />
        {number("max_leave_payout_days", "maxLeavePayoutDays")}
        <div className="flex flex-wrap gap-x-6 gap-y-2">
          {SWITCHES.map(([key, label]) => (
            <SettingsSwitch key={key} label={k(label)} checked={draft[key]} onChange={(v) => set(key, v)} />
          ))}
        </div>
      </div>
      <SettingsSaveBar onClose={onClose} onSave={() => void onSave(terminationBody(draft))} saving={saving} saveLabel={k("saveChanges")} />
    </Modal>
  );
}
