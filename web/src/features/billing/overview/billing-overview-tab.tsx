// `BillingOverviewTab`: the period's receivables at a glance: four figures,
// the six-month trend of the ledger, the spread of invoice statuses, the
// clients that paid most and this month's summary. Read only. The charts
// draw the display currency's records; other currencies are not converted.
import { AlertCircle, Clock, DollarSign, Percent } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";
import { Area, AreaChart, Bar, BarChart, CartesianGrid, Cell, Legend, Pie, PieChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";

import { StatCard, StatGrid } from "../../../ui/blocks/stat-grid";
import { card } from "../../../ui/design/recipes";
import type { InvoiceView, TransactionView } from "../../../domains/billing/billing-views";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { COLOR_PALETTE } from "../../../lib/palette";
import { currencySymbol, formatCurrencyTotals, formatMoney } from "../../../lib/money-format";
import { monthBuckets, monthChange, overviewCards, revenueByClient, statusSlices, thousandsTick } from "./overview-figures";

export type BillingOverviewTabProps = {
  invoices: readonly InvoiceView[];
  transactions: readonly TransactionView[];
  displayCurrency: string;
};

const tick = (symbol: string) => (v: number) => thousandsTick(symbol, v);

function ChartCard({ title, subtitle, tour, children, className }: { title: string; subtitle: string; tour: string; children: React.ReactNode; className?: string }) {
  return (
    <section data-tour={tour} className={cn(card, "flex flex-col gap-3 p-4", className)}>
      <header>
        <h3 className="text-sm font-semibold">{title}</h3>
        <p className="text-xs text-muted-foreground">{subtitle}</p>
      </header>
      {children}
    </section>
  );
}

export function BillingOverviewTab({ invoices, transactions, displayCurrency }: BillingOverviewTabProps) {
  const { t } = useTranslation("billing");
  const locale = dateLocale();
  const cards = useMemo(() => overviewCards(invoices, displayCurrency), [invoices, displayCurrency]);
  const buckets = useMemo(() => monthBuckets(transactions, displayCurrency, new Date(), locale), [transactions, displayCurrency, locale]);
  const slices = useMemo(() => statusSlices(invoices), [invoices]);
  const clients = useMemo(() => revenueByClient(invoices, displayCurrency), [invoices, displayCurrency]);
  const money = (n: number) => formatMoney(n, displayCurrency);
  const symbol = currencySymbol(displayCurrency);
  const newest = buckets.at(-1);
  const previous = buckets.at(-2);
  const change = monthChange(buckets);
  const net = (newest?.income ?? 0) - (newest?.expenses ?? 0);
  const income = newest?.income ?? 0;

  return (
    <div className="flex flex-col gap-4">
      <StatGrid cols={4} data-tour="billing-summary">
        <StatCard title={t("totalRevenue")} value={formatCurrencyTotals(cards.revenue)} subtitle={t("collectedPayments")} icon={DollarSign} variant="success" />
        <StatCard title={t("outstanding")} value={formatCurrencyTotals(cards.outstanding)} subtitle={t("awaitingPayment")} icon={Clock} variant="warning" />
        <StatCard title={t("collectionRate")} value={`${cards.collectionRate.toFixed(1)}%`} subtitle={t("activeInvoices")} icon={Percent} />
        <StatCard title={t("overdueLabel")} value={formatCurrencyTotals(cards.overdue)} subtitle={t("invoicesPastDueCount", { count: cards.overdueCount })} icon={AlertCircle} variant="danger" />
      </StatGrid>
      <ChartCard title={t("revenueAndExpensesTrend")} subtitle={`${t("sixMonthOverview")} · ${t("chartCurrencyNote", { currency: displayCurrency })}`} tour="billing-overview-chart">
        <div style={{ height: 300 }}>
          <ResponsiveContainer width="100%" height="100%">
            <AreaChart data={buckets}>
              <defs>
                <linearGradient id="billing-income" x1="0" y1="0" x2="0" y2="1"><stop offset="0%" stopColor="var(--color-productive)" stopOpacity={0.25} /><stop offset="100%" stopColor="var(--color-productive)" stopOpacity={0} /></linearGradient>
                <linearGradient id="billing-expenses" x1="0" y1="0" x2="0" y2="1"><stop offset="0%" stopColor="var(--color-break)" stopOpacity={0.15} /><stop offset="100%" stopColor="var(--color-break)" stopOpacity={0} /></linearGradient>
              </defs>
              <CartesianGrid strokeDasharray="3 3" stroke="var(--color-border)" vertical={false} />
              <XAxis dataKey="label" tick={{ fontSize: 11 }} />
              <YAxis tickFormatter={tick(symbol)} tick={{ fontSize: 11 }} width={48} />
              <Tooltip formatter={(value) => money(Number(value) || 0)} />
              <Legend wrapperStyle={{ fontSize: 12 }} />
              <Area isAnimationActive={false} type="monotone" dataKey="income" name={t("chartIncome")} stroke="var(--color-productive)" strokeWidth={2.5} fill="url(#billing-income)" dot={{ r: 3.5 }} />
              <Area isAnimationActive={false} type="monotone" dataKey="expenses" name={t("chartExpenses")} stroke="var(--color-break)" strokeWidth={2} fill="url(#billing-expenses)" dot={{ r: 3 }} />
            </AreaChart>
          </ResponsiveContainer>
        </div>
      </ChartCard>
      <div className="grid gap-4 lg:grid-cols-2">
        <ChartCard title={t("invoiceStatus")} subtitle={t("currentDistribution")} tour="billing-invoice-status">
          <div className="flex items-center gap-4">
            <div className="relative h-[180px] w-[180px] shrink-0">
              <ResponsiveContainer width="100%" height="100%">
                <PieChart>
                  <Pie isAnimationActive={false} data={slices} dataKey="count" nameKey="name" innerRadius={55} outerRadius={82} paddingAngle={3} cornerRadius={4}>
                    {slices.map((s) => <Cell key={s.status} fill={`var(--color-${s.accent ?? "slate"})`} />)}
                  </Pie>
                  <Tooltip formatter={(value) => `${String(value)} invoices`} />
                </PieChart>
              </ResponsiveContainer>
              <span className="pointer-events-none absolute inset-0 flex flex-col items-center justify-center">
                <span className="text-xl font-semibold tabular-nums">{invoices.length}</span>
                <span className="text-[11px] text-muted-foreground">{t("totalLabel")}</span>
              </span>
            </div>
            <ul className="flex flex-1 flex-col gap-1 text-sm">
              {slices.map((s) => (
                <li key={s.status} className="flex items-center gap-2">
                  <span aria-hidden="true" className="h-2.5 w-2.5 rounded-full" style={{ background: `var(--color-${s.accent ?? "slate"})` }} />
                  <span className="flex-1">{s.name}</span>
                  <span className="tabular-nums">{s.count}</span>
                  <span className="w-10 text-right text-muted-foreground tabular-nums">{`${s.share}%`}</span>
                </li>
              ))}
            </ul>
          </div>
        </ChartCard>
        <ChartCard title={t("revenueByClient")} subtitle={t("topClientsByRevenue")} tour="billing-revenue-client">
          {clients.length === 0 ? (
            <p className="flex h-[180px] items-center justify-center text-sm text-muted-foreground">{t("noPaidInvoicesYet")}</p>
          ) : (
            <div style={{ height: 180 }}>
              <ResponsiveContainer width="100%" height="100%">
                <BarChart data={clients} layout="vertical">
                  <XAxis type="number" tickFormatter={tick(symbol)} tick={{ fontSize: 11 }} />
                  <YAxis type="category" dataKey="name" width={110} tick={{ fontSize: 11 }} />
                  <Tooltip formatter={(value) => [money(Number(value) || 0), t("revenue")]} />
                  <Bar isAnimationActive={false} dataKey="revenue" maxBarSize={22} radius={[0, 4, 4, 0]}>
                    {clients.map((c, at) => <Cell key={c.name} fill={COLOR_PALETTE[at % Math.min(8, COLOR_PALETTE.length)]?.hex} />)}
                  </Bar>
                </BarChart>
              </ResponsiveContainer>
            </div>
          )}
        </ChartCard>
      </div>
      <div data-tour="billing-month-summary" className="grid gap-4 md:grid-cols-3">
        <div className={cn(card, "p-4")}>
          <p className="text-xs text-muted-foreground">{t("monthIncomeLabel", { month: newest?.label ?? "" })}</p>
          <p className="text-lg font-semibold tabular-nums">{money(income)}</p>
          <p className="text-xs text-muted-foreground">{`${change >= 0 ? "+" : ""}${change.toFixed(1)}${t("vsPreviousMonth", { month: previous?.label ?? "" })}`}</p>
        </div>
        <div className={cn(card, "p-4")}>
          <p className="text-xs text-muted-foreground">{t("monthExpensesLabel", { month: newest?.label ?? "" })}</p>
          <p className="text-lg font-semibold tabular-nums">{money(newest?.expenses ?? 0)}</p>
        </div>
        <div className={cn(card, "p-4")}>
          <p className="text-xs text-muted-foreground">{t("netProfitLabel")}</p>
          <p className={cn("text-lg font-semibold tabular-nums", net >= 0 ? "text-productive" : "text-break")}>{money(net)}</p>
          {income > 0 ? <p className="text-xs text-muted-foreground">{`${((net / income) * 100).toFixed(1)}${t("marginSuffix")}`}</p> : null}
        </div>
      </div>
    </div>
  );
}
