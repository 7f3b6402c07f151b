// The overview's three charts: operating expenses by category, the claims
// by reimbursement status, and the monthly trend of the latest six months.
// The category and trend charts add currencies as plain numbers and say
// it in the display currency.
import { format, parseISO } from "date-fns";
import { CreditCard, Tag, TrendingUp } from "lucide-react";
import { Bar, BarChart, CartesianGrid, Cell, Line, LineChart, Pie, PieChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import { useTranslation } from "react-i18next";

import { dateLocale } from "../../lib/date-locale";
import { currencySymbol, formatMoney } from "../../lib/money-format";
import { ChartPlaceholder } from "../../ui/blocks/chart-placeholder";
import { categoryGroups, monthlyTrend, reimbursementCounts } from "../../domains/expenses/figures";
import type { OperatingExpenseRow, VendorBillRow } from "../../domains/expenses/rows";
import { chartColor, colorVar } from "../../domains/expenses/vocabulary";

const panel = "rounded-lg border border-border bg-card p-4";
const heading = "mb-3 text-sm font-semibold text-foreground";

export function CategoryPanel({ expenses, currency }: { expenses: readonly OperatingExpenseRow[]; currency: string }) {
  const { t } = useTranslation("expenses");
  const groups = categoryGroups(expenses).map((g, i) => ({ ...g, fill: colorVar(chartColor(i)) }));
  return (
    <section className={panel}>
      <h3 className={heading}>{t("expensesByCategory")}</h3>
      {groups.length === 0 ? (
        <ChartPlaceholder title={t("noExpenseDataYet")} description={t("emptyCategoryHint")} icon={Tag} heightClass="h-[260px]" variant="line" />
      ) : (
        <div className="flex flex-col items-center gap-4 sm:flex-row">
          <div className="h-[220px] w-full sm:w-1/2" role="img" aria-label={t("expensesByCategory")}>
            <ResponsiveContainer width="100%" height="100%">
              <PieChart>
                <Pie data={groups} dataKey="total" nameKey="name" innerRadius={55} outerRadius={90} paddingAngle={3} cornerRadius={4} isAnimationActive={false}>
                  {groups.map((g) => <Cell key={g.name} fill={g.fill} />)}
                </Pie>
                <Tooltip formatter={(v) => formatMoney(Number(v), currency)} />
              </PieChart>
            </ResponsiveContainer>
          </div>
          <ul className="w-full space-y-1 text-sm sm:w-1/2">
            {groups.map((g) => (
              <li key={g.name} className="flex items-center gap-2">
                <span aria-hidden="true" className="h-2.5 w-2.5 rounded-full" style={{ backgroundColor: g.fill }} />
                <span className="flex-1 truncate">{g.name}</span>
                <span className="font-medium">{formatMoney(g.total, currency)}</span>
              </li>
            ))}
          </ul>
        </div>
      )}
    </section>
  );
}

export function ReimbursementPanel({ expenses }: { expenses: readonly OperatingExpenseRow[] }) {
  const { t } = useTranslation("expenses");
  const counts = reimbursementCounts(expenses);
  const bars = [
    { name: t("reimbStatusPending"), count: counts.pending, fill: colorVar("idle") },
    { name: t("reimbStatusApproved"), count: counts.approved, fill: colorVar("break") },
    { name: t("reimbStatusReimbursed"), count: counts.reimbursed, fill: colorVar("productive") },
    { name: t("reimbStatusRejected"), count: counts.rejected, fill: colorVar("overtime") },
  ];
  return (
    <section className={panel}>
      <h3 className={heading}>{t("reimbursementStatus")}</h3>
      {bars.every((b) => b.count === 0) ? (
        <ChartPlaceholder title={t("noReimbursementDataYet")} description={t("emptyReimbursementHint")} icon={CreditCard} heightClass="h-[260px]" />
      ) : (
        <div className="h-[220px]" role="img" aria-label={t("reimbursementStatus")}>
          <ResponsiveContainer width="100%" height="100%">
            <BarChart data={bars}>
              <CartesianGrid strokeDasharray="3 3" vertical={false} />
              <XAxis dataKey="name" tick={{ fontSize: 11 }} />
              <YAxis allowDecimals={false} tick={{ fontSize: 11 }} width={28} />
              <Tooltip formatter={(v) => [String(v), t("expensesLogged")]} />
              <Bar dataKey="count" maxBarSize={56} radius={[4, 4, 0, 0]} isAnimationActive={false}>
                {bars.map((b) => <Cell key={b.name} fill={b.fill} />)}
              </Bar>
            </BarChart>
          </ResponsiveContainer>
        </div>
      )}
    </section>
  );
}

export function TrendPanel({ expenses, bills, currency }: { expenses: readonly OperatingExpenseRow[]; bills: readonly VendorBillRow[]; currency: string }) {
  const { t } = useTranslation("expenses");
  const points = monthlyTrend(expenses, bills).map((p) => ({ ...p, label: format(parseISO(`${p.month}-01`), "MMM yyyy", { locale: dateLocale() }) }));
  return (
    <section className={panel}>
      <h3 className={heading}>{t("monthlyExpenseTrend")}</h3>
      {points.length === 0 ? (
        <ChartPlaceholder title={t("noMonthlyDataYet")} description={t("emptyMonthlyHint")} icon={TrendingUp} heightClass="h-[300px]" />
      ) : (
        <div className="h-[300px]" role="img" aria-label={t("monthlyExpenseTrend")} data-testid="expense-trend" data-months={points.map((p) => p.month).join(",")}>
          <ResponsiveContainer width="100%" height="100%">
            <LineChart data={points}>
              <CartesianGrid strokeDasharray="3 3" vertical={false} />
              <XAxis dataKey="label" tick={{ fontSize: 11 }} />
              <YAxis tick={{ fontSize: 11 }} width={48} tickFormatter={(v: number) => `${currencySymbol(currency)}${Math.round(v / 1000)}k`} />
              <Tooltip formatter={(v) => [formatMoney(Number(v), currency), "Expenses"]} />
              <Line type="monotone" dataKey="total" stroke={colorVar("break")} strokeWidth={2.5} dot={{ r: 4 }} activeDot={{ r: 6 }} isAnimationActive={false} />
            </LineChart>
          </ResponsiveContainer>
        </div>
      )}
    </section>
  );
}
