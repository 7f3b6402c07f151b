// The dialog that adds or edits a leave type. It checks the name and the
// pay tiers before sending, and keeps its draft when the save fails.
import { useTranslation } from "react-i18next";

import { wholeOr } from "../../../../domains/company/draft-numbers/draft-numbers";
import { LEAVE_CATEGORIES, leaveTypeBody, leaveTypeProblem, type LeaveTypeDraft } from "../../../../domains/company/leave-types/leave-type-rules";
import { Modal } from "../../../../ui/dialogs/modal";
import { ColorPicker } from "../../../../ui/pickers/color-picker";
import { Select } from "../../../../ui/selects/select";
import { SettingsSaveBar, SettingsSwitch } from "../../../../ui/settings-blocks/settings-controls";
import { useCheckedDraft } from "../checked-draft";
import { Field, ProblemLine, TextAreaField, TextField } from "../policy-parts";
import { PayTierEditor } from "./pay-tier-editor";

export type LeaveTypeDialogProps = {
  editing: boolean;
  initial: LeaveTypeDraft;
  saving: boolean;
  onClose: () => void;
  onSave: (body: Record<string, unknown>) => Promise<void>;
};

type NumberKey = "default_days_per_year" | "advance_notice_days" | "waiting_period_days" | "max_carry_over_days";

export function LeaveTypeDialog({ editing, initial, saving, onClose, onSave }: LeaveTypeDialogProps) {
  const { t } = useTranslation("organization");
  const k = (key: string) => t(`leaveSettings.${key}`);
  const { draft, setDraft, problem, save } = useCheckedDraft(initial, { problemOf: leaveTypeProblem, bodyOf: leaveTypeBody, problemText: (found) => k(`problem.${found}`), onSave });
  const set = <K extends keyof LeaveTypeDraft>(key: K, value: LeaveTypeDraft[K]) => setDraft((d) => ({ ...d, [key]: value }));
  const number = (key: NumberKey, label: string) => (
    <TextField type="number" min={0} label={k(label)} value={String(draft[key])} onChange={(text) => set(key, wholeOr(text, 0))} />
  );
  const categories = LEAVE_CATEGORIES.map((c) => ({ value: c.value, label: k(c.labelKey) }));

  return (
    <Modal open onClose={onClose} size="lg" title={editing ? k("editLeaveType") : k("addLeaveType")} description={k("leaveDialogDesc")}>
      <div className="flex flex-col gap-4">
        <div className="grid grid-cols-2 gap-3">
          <TextField label={k("codeLabel")} placeholder={k("egAnnualPlaceholder")} value={draft.code} onChange={(v) => set("code", v)} />
          <TextField label={k("nameLabel")} value={draft.name} onChange={(v) => set("name", v)} invalid={problem !== null && draft.name.trim() === ""} />
        </div>
        <TextAreaField label={k("descriptionLabel")} value={draft.description} onChange={(v) => set("description", v)} />
        <div className="grid grid-cols-3 items-end gap-3">
          <Field label={k("categoryLabel")}>{(id) => <Select id={id} value={draft.category} options={categories} onChange={(v) => set("category", v)} />}</Field>
          {number("default_days_per_year", "defaultDaysPerYear")}
          <Field label={k("colorLabel")}>{() => <ColorPicker size={22} value={draft.color_hex} onChange={(hex) => set("color_hex", hex)} />}</Field>
        </div>
        <div className="grid grid-cols-2 gap-3">
          {number("advance_notice_days", "advanceNoticeDays")}
          {number("waiting_period_days", "waitingPeriodDays")}
        </div>
        <div className="grid grid-cols-2 gap-3">
          {number("max_carry_over_days", "maxCarryOverDays")}
          <TextField label={k("iconNameLabel")} placeholder={k("egPalmTreePlaceholder")} value={draft.icon_name} onChange={(v) => set("icon_name", v)} />
        </div>
        <div className="flex flex-wrap gap-x-6 gap-y-2">
          <SettingsSwitch label={k("paidToggle")} checked={draft.is_paid} onChange={(v) => set("is_paid", v)} />
          <SettingsSwitch label={k("carryOverToggle")} checked={draft.is_carry_over_allowed} onChange={(v) => set("is_carry_over_allowed", v)} />
          <SettingsSwitch label={k("requiresApprovalToggle")} checked={draft.requires_approval} onChange={(v) => set("requires_approval", v)} />
          <SettingsSwitch label={k("requiresDocsToggle")} checked={draft.requires_documentation} onChange={(v) => set("requires_documentation", v)} />
        </div>
        {draft.is_paid ? <PayTierEditor tiers={draft.pay_tiers} onChange={(tiers) => set("pay_tiers", tiers)} /> : null}
        <ProblemLine text={problem} />
      </div>
      <SettingsSaveBar onClose={onClose} onSave={save} saving={saving} saveLabel={k("saveChanges")} />
    </Modal>
  );
}
