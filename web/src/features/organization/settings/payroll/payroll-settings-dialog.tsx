// The dialog that edits the payroll cycle. Weekly and bi-weekly pay choose
// a weekday, monthly pay a day of the month; both pay days are sent. The
// fiscal year start must be a real "MM-DD" day before anything is sent.
import { useTranslation } from "react-i18next";

import {
  PAY_FREQUENCIES,
  PAY_FREQUENCY_LABEL_KEYS,
  PAY_WEEKDAY_LABEL_KEYS,
  PAYROLL_CURRENCIES,
  monthDayLabel,
  paysOnWeekday,
  payrollSettingsBody,
  payrollSettingsProblem,
  type PayrollSettingsDraft,
} from "../../../../domains/payroll/settings/payroll-settings-rules";
import { Modal } from "../../../../ui/dialogs/modal";
import { Select } from "../../../../ui/selects/select";
import { SettingsSaveBar, SettingsSwitch } from "../../../../ui/settings-blocks/settings-controls";
import { useCheckedDraft } from "../checked-draft";
import { Field, ProblemLine, TextField } from "../policy-parts";

export type PayrollSettingsDialogProps = {
  initial: PayrollSettingsDraft;
  saving: boolean;
  onClose: () => void;
  onSave: (body: Record<string, unknown>) => Promise<void>;
};

const MONTH_DAYS = Array.from({ length: 31 }, (_, i) => i + 1);

export function PayrollSettingsDialog({ initial, saving, onClose, onSave }: PayrollSettingsDialogProps) {
  const { t } = useTranslation("organization");
  const k = (key: string) => t(`payrollSettings.${key}`);
  const { draft, setDraft, problem, save } = useCheckedDraft(initial, { problemOf: payrollSettingsProblem, bodyOf: payrollSettingsBody, problemText: (found) => k(`problem.${found}`), onSave });
  const set = <K extends keyof PayrollSettingsDraft>(key: K) => (value: PayrollSettingsDraft[K]) => setDraft((d) => ({ ...d, [key]: value }));
  const frequencies = PAY_FREQUENCIES.map((f) => ({ value: f, label: k(PAY_FREQUENCY_LABEL_KEYS[f]) }));
  const currencies = PAYROLL_CURRENCIES.map((c) => ({ value: c, label: k(`currency${c[0]}${c.slice(1).toLowerCase()}Label`) }));
  const weekdays = Object.entries(PAY_WEEKDAY_LABEL_KEYS).map(([value, key]) => ({ value, label: k(key) }));
  const monthDays = MONTH_DAYS.map((d) => ({ value: String(d), label: monthDayLabel(d, k) }));

  return (
    <Modal open onClose={onClose} size="lg" title={k("editPayrollSettings")} description={k("editPayrollDesc")}>
      <div className="flex flex-col gap-4">
        <div className="grid grid-cols-2 gap-3">
          <Field label={k("payFrequencyLabel")}>{(id) => <Select id={id} value={draft.pay_frequency} options={frequencies} onChange={set("pay_frequency")} />}</Field>
          <Field label={k("defaultCurrencyLabel")}>{(id) => <Select id={id} value={draft.default_currency} options={currencies} onChange={set("default_currency")} />}</Field>
        </div>
        {paysOnWeekday(draft.pay_frequency) ? (
          <Field label={k("weeklyPayDay")}>{(id) => <Select id={id} value={draft.weekly_pay_day} options={weekdays} onChange={set("weekly_pay_day")} />}</Field>
        ) : (
          <div>
            <Field label={k("monthlyPayDay")}>{(id) => <Select id={id} value={draft.monthly_pay_day} options={monthDays} onChange={set("monthly_pay_day")} />}</Field>
            <p className="mt-1 text-xs text-muted-foreground">{k("payDayHint")}</p>
          </div>
        )}
        <div className="grid grid-cols-2 gap-3">
          <TextField label={k("countryLabel")} placeholder={k("egBgDeUsPlaceholder")} value={draft.country} onChange={set("country")} />
          <TextField
            label={k("fiscalYearStartLabel")}
            placeholder={k("fiscalYearStartPlaceholder")}
            value={draft.fiscal_year_start}
            onChange={set("fiscal_year_start")}
            invalid={problem !== null}
          />
        </div>
        <SettingsSwitch label={k("showEmployerCostsToggle")} checked={draft.show_employer_costs} onChange={set("show_employer_costs")} />
        <ProblemLine text={problem} />
      </div>
      <SettingsSaveBar onClose={onClose} onSave={save} saving={saving} saveLabel={k("saveChanges")} />
    </Modal>
  );
}
