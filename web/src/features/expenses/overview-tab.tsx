// `ExpensesOverviewTab`: the period in six figures, three charts and the
// first bills. Money totals are per currency, joined by " + ".
import { AlertTriangle, Calendar, CreditCard, DollarSign, ListChecks, Package } from "lucide-react";
import { useTranslation } from "react-i18next";

import { formatMoney } from "../../lib/money-format";
import { StatCard, StatGrid } from "../../ui/blocks/stat-grid";
import { useDisplayCurrency } from "../../domains/company/display-currency-hooks";
import { UNPAID_BILL_STATUSES, currentMonthKey, totalsText } from "../../domains/expenses/figures";
import type { CompanyAssetRow, OperatingExpenseRow, VendorBillRow } from "../../domains/expenses/rows";
import { BILL_STATUS_OPTIONS, PAYMENT_STATUS_OPTIONS, optionOf } from "../../domains/expenses/vocabulary";
import { CategoryBadge, ListBadge } from "../../domains/expenses/widgets/list-badges";
import { shortDate } from "./list-parts";
import { CategoryPanel, ReimbursementPanel, TrendPanel } from "./overview-charts";

export type ExpensesOverviewTabProps = { vendorBills: readonly VendorBillRow[]; operatingExpenses: readonly OperatingExpenseRow[]; assets: readonly CompanyAssetRow[] };

export function ExpensesOverviewTab({ vendorBills, operatingExpenses, assets }: ExpensesOverviewTabProps) {
  const { t } = useTranslation("expenses");
  const currency = useDisplayCurrency();
  const month = currentMonthKey();
  const thisMonth = operatingExpenses.filter((e) => e.date.slice(0, 7) === month);
  const unpaid = vendorBills.filter((b) => UNPAID_BILL_STATUSES.has(b.status));
  const pending = operatingExpenses.filter((e) => e.approvalStatus === "pending");
  const recent = vendorBills.slice(0, 5);

  return (
    <div className="flex flex-col gap-4">
      <StatGrid cols={3} data-tour="expense-summary">
        <StatCard title={t("totalExpenses")} value={totalsText(operatingExpenses, (e) => e.amount)} subtitle={t("thisPeriod")} icon={DollarSign} />
        <StatCard title={t("thisMonth")} value={totalsText(thisMonth, (e) => e.amount)} subtitle={t("thisMonthSubtitle")} icon={Calendar} />
        <StatCard title={t("unpaidVendorBills")} value={totalsText(unpaid, (b) => b.amount)} subtitle={t("billsOutstandingSubtitle", { count: unpaid.length })} icon={AlertTriangle} />
        <StatCard title={t("pendingReimbursements")} value={totalsText(pending, (e) => e.amount)} subtitle={t("awaitingApprovalSubtitle", { count: pending.length })} icon={CreditCard} />
        <StatCard title={t("expensesLogged")} value={String(operatingExpenses.length)} subtitle={t("expensesLoggedSubtitle")} icon={ListChecks} />
        <StatCard title={t("totalAssetsValue")} value={totalsText(assets, (a) => a.currentValue)} subtitle={t("trackedAssetsSubtitle", { count: assets.length })} icon={Package} />
      </StatGrid>
      <div className="flex flex-col gap-4" data-tour="expense-overview-charts">
        <div className="grid grid-cols-1 gap-4 lg:grid-cols-2">
          <CategoryPanel expenses={operatingExpenses} currency={currency} />
          <ReimbursementPanel expenses={operatingExpenses} />
        </div>
        <TrendPanel expenses={operatingExpenses} bills={vendorBills} currency={currency} />
      </div>
      <section className="rounded-lg border border-border bg-card p-4" data-tour="expense-overview-recent">
        <h3 className="mb-3 flex items-center gap-2 text-sm font-semibold">
          {t("recentVendorBills")}
          <span className="rounded-full border border-border bg-muted px-2 text-xs">{recent.length}</span>
        </h3>
        {recent.length === 0 ? (
          <p className="text-sm text-muted-foreground">{t("noVendorBillsYet")}</p>
        ) : (
          <div className="overflow-x-auto">
            <table className="w-full min-w-[760px] text-sm">
              <thead>
                <tr className="border-b border-border text-left text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">
                  {[t("columnBillNum"), t("vendorNameLabel"), t("clientLabel"), t("categoryLabel"), t("amountLabel"), t("columnDueDate"), t("statusLabel"), t("sectionPayment")].map((h) => (
                    <th key={h} scope="col" className="px-3 py-2">{h}</th>
                  ))}
                </tr>
              </thead>
              <tbody>
                {recent.map((b) => {
                  const status = optionOf(BILL_STATUS_OPTIONS, b.status);
                  const payment = optionOf(PAYMENT_STATUS_OPTIONS, b.paymentStatus);
                  return (
                    <tr key={b.id} className="border-b border-border last:border-b-0">
                      <td className="px-3 py-2">{b.billNumber}</td>
                      <td className="px-3 py-2">{b.vendorName}</td>
                      <td className="px-3 py-2">{b.clientName || "—"}</td>
                      <td className="px-3 py-2"><CategoryBadge value={b.category} /></td>
                      <td className="px-3 py-2">{formatMoney(b.amount, b.currency)}</td>
                      <td className="px-3 py-2">{shortDate(b.dueDate)}</td>
                      <td className="px-3 py-2"><ListBadge label={status ? t(status.labelKey) : b.status} color={status?.color ?? "slate"} /></td>
                      <td className="px-3 py-2"><ListBadge label={payment ? t(payment.labelKey) : b.paymentStatus} color={payment?.color ?? "slate"} /></td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          </div>
        )}
      </section>
    </div>
  );
}
