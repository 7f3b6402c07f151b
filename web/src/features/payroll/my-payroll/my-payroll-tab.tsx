// `MyPayrollTab`: the signed-in employee's payslip for the chosen month, the
// last twelve months, and the payslip as a PDF saved through the save dialog.
// Every employee may open it; it reads only their own records.
import { format } from "date-fns";
import { Download, Receipt } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { usePayslips } from "../../../api/resources/company/payroll";
import { useEmployee } from "../../../api/resources/people/organisation";
import { localDateOf } from "../../../domains/payroll/dates";
import { STANDARD_MONTHLY_HOURS } from "../../../domains/payroll/pay-calc";
import { payslipItemsOf } from "../../../domains/payroll/payslip-items";
import { payslipFileName, renderPayslipPdf } from "../../../domains/payroll/payslip-pdf";
import { payslipCurrency, type PayrollEmployee, type PayslipRecord } from "../../../domains/payroll/vocabulary";
import { dateLocale } from "../../../lib/date-locale";
import { formatMoney } from "../../../lib/money-format";
import { useAuthStore } from "../../../stores/auth-store";
import { EmptyState } from "../../../ui/blocks/empty-state";
import { LoadingState } from "../../../ui/blocks/loading-state";
import { buttonSecondary } from "../../../ui/design/recipes";
import { saveExport } from "../../../ui/export/save-export";
import { toast } from "../../../ui/toast/toast-store";
import { PayBarsChart } from "./pay-bars-chart";
import { lastTwelveMonths, monthsPayslip, salaryLines } from "./my-payroll-figures";
import { PayslipCard } from "./payslip-card";

export function MyPayrollTab({ selectedDate }: { selectedDate: Date }) {
  const { t } = useTranslation("payroll");
  const me = useAuthStore((s) => s.employee?.id);
  const employeeQuery = useEmployee(me);
  const slipsQuery = usePayslips(me ? { employee_id: me } : undefined, { enabled: Boolean(me) });
  const slips = useMemo(() => (slipsQuery.data ?? []) as PayslipRecord[], [slipsQuery.data]);
  const employee = employeeQuery.data as PayrollEmployee | undefined;
  const slip = useMemo(() => monthsPayslip(slips, selectedDate.getFullYear(), selectedDate.getMonth()), [slips, selectedDate]);
  const locale = dateLocale();
  const bars = useMemo(() => lastTwelveMonths(slips, new Date(), (d) => format(d, "MMM yy", { locale })), [slips, locale]);

  if (employeeQuery.isLoading || slipsQuery.isLoading) return <LoadingState message={t("loadingYourPayroll")} />;
  if (!employee) return <EmptyState icon={Receipt} title={t("noEmployeeRecord")} description={t("noEmployeeRecordDesc")} />;

  // The payslip's own currency first: it was paid in it.
  const currency = payslipCurrency(slip, employee);
  const lines = salaryLines(slip, employee);
  const items = payslipItemsOf(slip);
  const start = localDateOf(slip?.period_start);

  const download = async () => {
    if (!slip) return;
    try {
      const saved = await saveExport(
        payslipFileName(employee.name ?? "", slip.period_start),
        [
          { name: t("pdfFilesLabel"), extensions: ["pdf"] },
          { name: t("allFilesLabel"), extensions: ["*"] },
        ],
        () =>
          renderPayslipPdf({
            employeeName: employee.name ?? "",
            employeeEmail: employee.email ?? "",
            periodStart: slip.period_start,
            currency,
            ...lines,
            totalDeductions: lines.deductions,
            hourlyRate: lines.hourly,
            premiumItems: items.premiumItems,
            deductionItems: items.deductions,
            today: new Date(),
          }),
      );
      if (saved) toast.success(t("payslipSavedSuccessfullyToast"));
    } catch {
      toast.error(t("failedToSavePayslipToast"));
    }
  };

  return (
    <div className="grid gap-4 xl:grid-cols-[minmax(0,1fr)_minmax(0,1.2fr)]">
      <section className="rounded-lg border border-border bg-card" data-tour="payroll-my-stats" data-testid="my-payslip">
        <header className="flex items-start justify-between gap-2 border-b border-border px-4 py-3">
          <div>
            <h2 className="font-semibold">{slip && start ? t("payslipForMonth", { month: format(start, "MMMM yyyy", { locale }) }) : t("noPayslipForMonth", { month: format(selectedDate, "MMMM yyyy", { locale }) })}</h2>
            {!slip ? <p className="text-sm text-muted-foreground">{t("noPayslipDataAvailable")}</p> : null}
          </div>
          {slip ? (
            <button type="button" className={buttonSecondary} onClick={() => void download()}>
              <Download className="size-4" aria-hidden="true" />
              {t("downloadPayslipBtn")}
            </button>
          ) : null}
        </header>
        <PayslipCard hasSlip={slip !== null} lines={lines} items={items} money={(n) => formatMoney(n, currency)} standardHours={STANDARD_MONTHLY_HOURS} />
      </section>
      <section className="rounded-lg border border-border bg-card p-4" data-tour="payroll-my-history">
        <h2 className="mb-2 font-semibold">{t("monthlyEarningsTitle")}</h2>
        <PayBarsChart data={bars} currency={currency} height={280} barSize={24} decimals={1} />
      </section>
    </div>
  );
}
