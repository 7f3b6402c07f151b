// The dialog that adds or edits a payroll component. Amounts are held as
// typed; an emptied amount is sent as null so a stored one is cleared.
import { useTranslation } from "react-i18next";

import {
  COMPONENT_CALCULATIONS,
  COMPONENT_PAYERS,
  COMPONENT_TYPES,
  payrollComponentBody,
  payrollComponentProblem,
  type PayrollComponentDraft,
} from "../../../../domains/payroll/components/payroll-component-rules";
import { Modal } from "../../../../ui/dialogs/modal";
import { Select } from "../../../../ui/selects/select";
import { SettingsSaveBar, SettingsSwitch } from "../../../../ui/settings-blocks/settings-controls";
import { useCheckedDraft } from "../checked-draft";
import { Field, ProblemLine, TextAreaField, TextField } from "../policy-parts";

export type PayrollComponentDialogProps = {
  editing: boolean;
  initial: PayrollComponentDraft;
  saving: boolean;
  onClose: () => void;
  onSave: (body: Record<string, unknown>) => Promise<void>;
};

type TextKey = Exclude<keyof PayrollComponentDraft, "is_pre_tax" | "is_active" | "is_mandatory">;
type SwitchKey = "is_pre_tax" | "is_active" | "is_mandatory";

export function PayrollComponentDialog({ editing, initial, saving, onClose, onSave }: PayrollComponentDialogProps) {
  const { t } = useTranslation("organization");
  const k = (key: string) => t(`payrollComponents.${key}`);
  const { draft, setDraft, problem, save } = useCheckedDraft(initial, { problemOf: payrollComponentProblem, bodyOf: payrollComponentBody, problemText: (found) => k(`problem.${found}`), onSave });
  const set = (key: TextKey) => (value: string) => setDraft((d) => ({ ...d, [key]: value }));
  const flip = (key: SwitchKey) => (value: boolean) => setDraft((d) => ({ ...d, [key]: value }));
  const options = (list: ReadonlyArray<{ value: string; labelKey: string }>) => list.map((o) => ({ value: o.value, label: k(o.labelKey) }));
  const amount = (key: TextKey, label: string, placeholder: string) => (
    <TextField type="number" step="0.01" placeholder={placeholder} label={k(label)} value={draft[key]} onChange={set(key)} />
  );

  return (
    <Modal open onClose={onClose} size="lg" title={editing ? k("editPayrollComponent") : k("addPayrollComponent")} description={k("compDialogDesc")}>
      <div className="flex flex-col gap-4">
        <div className="grid grid-cols-2 gap-3">
          <TextField label={k("nameLabel")} placeholder={k("egSocialSecurityPlaceholder")} value={draft.name} onChange={set("name")} invalid={problem !== null && draft.name.trim() === ""} />
          <TextField label={k("codeLabel")} placeholder={k("egDooPlaceholder")} value={draft.code} onChange={set("code")} />
        </div>
        <div className="grid grid-cols-3 gap-3">
          <Field label={k("typeLabel")}>{(id) => <Select id={id} value={draft.type} options={options(COMPONENT_TYPES)} onChange={set("type")} />}</Field>
          <Field label={k("payerLabel")}>{(id) => <Select id={id} value={draft.payer} options={options(COMPONENT_PAYERS)} onChange={set("payer")} />}</Field>
          <Field label={k("calculationLabel")}>
            {(id) => <Select id={id} value={draft.calculation_type} options={options(COMPONENT_CALCULATIONS)} onChange={set("calculation_type")} />}
          </Field>
        </div>
        <div className="grid grid-cols-3 gap-3">
          {amount("employee_rate", "employeeRatePercent", "0.00")}
          {amount("employer_rate", "employerRatePercent", "0.00")}
          {amount("fixed_amount", "fixedAmountLabel", "—")}
        </div>
        <div className="grid grid-cols-3 gap-3">
          {amount("min_base", "minBaseLabel", "—")}
          {amount("max_base", "maxBaseCap", "—")}
          <TextField type="number" placeholder="0" label={k("calculationOrder")} value={draft.calculation_order} onChange={set("calculation_order")} />
        </div>
        <TextAreaField label={k("descriptionLabel")} placeholder={k("optionalDescription")} value={draft.description} onChange={set("description")} />
        <div className="flex flex-wrap gap-x-6 gap-y-2">
          <SettingsSwitch label={k("preTaxToggle")} checked={draft.is_pre_tax} onChange={flip("is_pre_tax")} />
          <SettingsSwitch label={k("activeToggle")} checked={draft.is_active} onChange={flip("is_active")} />
          <SettingsSwitch label={k("mandatoryToggle")} checked={draft.is_mandatory} onChange={flip("is_mandatory")} />
        </div>
        <ProblemLine text={problem} />
      </div>
      <SettingsSaveBar onClose={onClose} onSave={save} saving={saving} saveLabel={editing ? k("saveChanges") : k("createComponent")} />
    </Modal>
  );
}
