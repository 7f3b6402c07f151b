// `payroll`: the basics of the workspace's payroll settings record, filled
// from it once it arrives.
import { useEffect, useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { listOf } from "../../../api/resources/rest-resource";
import { usePayrollSettings, useUpdatePayrollSettings } from "../../../api/resources/company/payroll";
import { errorMessage } from "../../../api/api-error";
import { toast } from "../../../ui/toast/toast-store";
import { TextField } from "../form-parts";
import { SelectField } from "../../../ui/selects/select-field";
import type { StepProps } from "../step-props";

export type PayrollValues = { pay_frequency: string; monthly_pay_day: string; fiscal_year_start: string; show_employer_costs: boolean };

export const PAYROLL_DEFAULTS: PayrollValues = { pay_frequency: "monthly", monthly_pay_day: "25", fiscal_year_start: "", show_employer_costs: true };

const FREQUENCIES = ["weekly", "biweekly", "monthly"] as const;
const FISCAL_STARTS = [["", "sameAsCalendar"], ["01-01", "january"], ["04-01", "april"], ["07-01", "july"], ["10-01", "october"]] as const;

export function payDayValid(text: string): boolean {
  if (!/^\d{1,2}$/.test(text.trim())) return false;
  const day = Number(text);
  return day >= 1 && day <= 31;
}

export function payrollValuesOf(record: Record<string, unknown>): PayrollValues {
  const text = (value: unknown, fallback: string) => (value == null || value === "" ? fallback : String(value));
  return {
    pay_frequency: text(record.pay_frequency, PAYROLL_DEFAULTS.pay_frequency),
    monthly_pay_day: text(record.monthly_pay_day, PAYROLL_DEFAULTS.monthly_pay_day),
    fiscal_year_start: text(record.fiscal_year_start, ""),
    show_employer_costs: typeof record.show_employer_costs === "boolean" ? record.show_employer_costs : true,
  };
}

export function PayrollStep({ onNext, setBusy }: StepProps) {
  const { t } = useTranslation("onboarding");
  const record = listOf<Record<string, unknown>>(usePayrollSettings().data)[0];
  const update = useUpdatePayrollSettings();
  const [values, setValues] = useState<PayrollValues>(PAYROLL_DEFAULTS);
  const [filled, setFilled] = useState(false);
  const [payDayError, setPayDayError] = useState<string | undefined>();
  useEffect(() => {
    if (!record || filled) return;
    setValues(payrollValuesOf(record));
    setFilled(true);
  }, [record, filled]);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!payDayValid(values.monthly_pay_day)) return setPayDayError(t("steps.payroll.payDayRange"));
    setPayDayError(undefined);
    if (!record) return void toast.error(t("steps.payroll.notFound"));
    setBusy(true);
    try {
      await update.mutateAsync({ id: entityId(record as { _id?: unknown }), data: values });
      toast.success(t("steps.payroll.updated"));
      onNext();
    } catch (error) {
      toast.error(errorMessage(error, t("steps.payroll.failed")));
    } finally {
      setBusy(false);
    }
  };

  return (
    <form id="payroll-form" noValidate onSubmit={(e) => void submit(e)} className="flex flex-col gap-4">
      <SelectField
        label={t("steps.payroll.frequency")}
        value={values.pay_frequency}
        onChange={(pay_frequency) => setValues((v) => ({ ...v, pay_frequency }))}
        options={FREQUENCIES.map((f) => ({ value: f, label: t(`steps.payroll.frequencies.${f}`) }))}
      />
      <TextField label={t("steps.payroll.payDay")} inputMode="numeric" value={values.monthly_pay_day} onChange={(monthly_pay_day) => setValues((v) => ({ ...v, monthly_pay_day }))} error={payDayError} />
      <SelectField
        label={t("steps.payroll.fiscalYear")}
        value={values.fiscal_year_start}
        onChange={(fiscal_year_start) => setValues((v) => ({ ...v, fiscal_year_start }))}
        options={FISCAL_STARTS.map(([value, key]) => ({ value, label: t(`steps.payroll.fiscalStarts.${key}`) }))}
      />
      <label className="flex items-center gap-2 text-sm text-foreground">
        <input type="checkbox" checked={values.show_employer_costs} onChange={(e) => setValues((v) => ({ ...v, show_employer_costs: e.target.checked }))} />
        {t("steps.payroll.showEmployerCosts")}
      </label>
    </form>
  );
}
