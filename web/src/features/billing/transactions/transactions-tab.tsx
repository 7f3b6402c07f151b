// `TransactionsTab`: the period's ledger: four cards, the filters, the table
// and the six-month trend of income and expenses. The search and filters
// narrow only the table and start empty each time the tab is shown; the
// trend draws the display currency's entries.
import { Activity, ArrowDownRight, ArrowUpRight, Plus, Scale, Wallet } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";
import { CartesianGrid, Legend, Line, LineChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";

import { StatCard, StatGrid } from "../../../ui/blocks/stat-grid";
import { buttonPrimary, card } from "../../../ui/design/recipes";
import { FilterBar } from "../../../ui/frame/filter-bar";
import { FilterSearch } from "../../../ui/frame/filter-search";
import { FilterDropdown } from "../../../ui/selects/filter-dropdown";
import type { TransactionView } from "../../../domains/billing/billing-views";
import { ClientFilter } from "../../../domains/clients/selects/client-filter";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { currencySymbol, formatCurrencyTotals, formatMoney } from "../../../lib/money-format";
import { monthBuckets, thousandsTick } from "../overview/overview-figures";
import { ALL, filterTransactions, isFiltered, NO_FILTERS, transactionCards, transactionClients, type TransactionFilters } from "./transaction-list";
import { TransactionsTable, type TransactionRowHandlers } from "./transactions-table";

export type TransactionsTabProps = {
  transactions: readonly TransactionView[];
  transactionActionHandlers: TransactionRowHandlers;
  onViewTransaction: (tx: TransactionView) => void;
  canEdit: boolean;
  onCreateTransaction: () => void;
  displayCurrency: string;
};

const TYPE_DOTS = { income: "var(--color-sage)", expense: "var(--color-terracotta)", refund: "var(--color-amber)", transfer: "var(--color-dusty)" } as const;

export function TransactionsTab({ transactions, transactionActionHandlers, onViewTransaction, canEdit, onCreateTransaction, displayCurrency }: TransactionsTabProps) {
  const { t } = useTranslation("billing");
  const [filters, setFilters] = useState<TransactionFilters>(NO_FILTERS);
  const cards = useMemo(() => transactionCards(transactions), [transactions]);
  const rows = useMemo(() => filterTransactions(transactions, filters), [transactions, filters]);
  const extraClients = useMemo(() => transactionClients(transactions), [transactions]);
  const locale = dateLocale();
  const trend = useMemo(() => monthBuckets(transactions, displayCurrency, new Date(), locale), [transactions, displayCurrency, locale]);
  const set = (change: Partial<TransactionFilters>) => setFilters((f) => ({ ...f, ...change }));
  const symbol = currencySymbol(displayCurrency);

  return (
    <div className="flex flex-col gap-4">
      <StatGrid cols={4}>
        <StatCard title={t("tabTransactions")} value={cards.count} subtitle={t("allRecorded")} icon={Activity} />
        <StatCard title={t("income")} value={formatCurrencyTotals(cards.income)} subtitle={t("totalReceived")} icon={ArrowUpRight} variant="success" />
        <StatCard title={t("expenses")} value={formatCurrencyTotals(cards.expenses)} subtitle={t("totalSpent")} icon={ArrowDownRight} variant="danger" />
        <StatCard title={t("net")} value={formatCurrencyTotals(cards.net)} subtitle={t("incomeMinusExpensesLabel")} icon={Scale} />
      </StatGrid>
      <div className="@container/filters">
        <FilterBar
          data-tour="billing-transaction-filters"
          leadMinWidth={180}
          lead={<FilterSearch label={t("searchTransactions")} value={filters.search} onChange={(search) => set({ search })} />}
          items={[
            {
              key: "type",
              node: (
                <FilterDropdown ariaLabel={t("allTypes")} icon={Wallet} value={filters.type} onChange={(type) => set({ type })}
                  options={[{ value: ALL, label: t("allTypes") }, ...(["income", "expense", "refund", "transfer"] as const).map((v) => ({ value: v, label: t(`action${v.charAt(0).toUpperCase()}${v.slice(1)}`), dotColor: TYPE_DOTS[v] }))]} />
              ),
            },
            {
              key: "status",
              node: (
                <FilterDropdown ariaLabel={t("allStatuses")} icon={Activity} value={filters.status} onChange={(status) => set({ status })}
                  options={[
                    { value: ALL, label: t("allStatuses") },
                    { value: "completed", label: t("actionCompleted"), dotColor: "var(--color-sage)" },
                    { value: "pending", label: t("actionPending"), dotColor: "var(--color-idle)" },
                    { value: "failed", label: t("actionFailed"), dotColor: "var(--color-break)" },
                  ]} />
              ),
            },
            { key: "client", node: <ClientFilter value={filters.client} onChange={(client) => set({ client })} allLabel={t("allClients")} extraClients={extraClients} /> },
            ...(isFiltered(filters) ? [{ key: "clear", node: <button type="button" className="text-sm text-primary hover:underline" onClick={() => setFilters(NO_FILTERS)}>{t("clearFilters")}</button> }] : []),
            { key: "count", node: <span className="text-sm whitespace-nowrap text-muted-foreground">{`${rows.length} ${t(rows.length === 1 ? "transactionCountSingular" : "transactionCountPlural")}`}</span> },
            ...(canEdit
              ? [{ key: "new", end: true, node: (
                  <button type="button" data-tour="billing-transaction-create" className={buttonPrimary} onClick={onCreateTransaction}>
                    <Plus aria-hidden="true" className="h-4 w-4" />
                    <span className="@max-[640px]/filters:sr-only">{t("newTransactionBtn")}</span>
                  </button>
                ) }]
              : []),
          ]}
        />
      </div>
      <TransactionsTable rows={rows} canEdit={canEdit} onView={onViewTransaction} handlers={transactionActionHandlers} />
      <section data-tour="billing-transaction-chart" className={cn(card, "flex flex-col gap-3 p-4")}>
        <header>
          <h3 className="text-sm font-semibold">{t("monthlyIncomeVsExpenses")}</h3>
          <p className="text-xs text-muted-foreground">{`${t("sixMonthTrend")} · ${t("chartCurrencyNote", { currency: displayCurrency })}`}</p>
        </header>
        <div style={{ height: 280 }}>
          <ResponsiveContainer width="100%" height="100%">
            <LineChart data={trend}>
              <CartesianGrid strokeDasharray="3 3" stroke="var(--color-border)" vertical={false} />
              <XAxis dataKey="label" tick={{ fontSize: 11 }} />
              <YAxis tickFormatter={(v: number) => thousandsTick(symbol, v)} tick={{ fontSize: 11 }} width={48} />
              <Tooltip formatter={(value) => formatMoney(Number(value) || 0, displayCurrency)} />
              <Legend wrapperStyle={{ fontSize: 12 }} />
              <Line isAnimationActive={false} type="monotone" dataKey="income" name="Income" stroke="var(--color-productive)" strokeWidth={2.5} dot={{ r: 4 }} />
              <Line isAnimationActive={false} type="monotone" dataKey="expenses" name="Expenses" stroke="var(--color-break)" strokeWidth={2.5} dot={{ r: 4 }} />
            </LineChart>
          </ResponsiveContainer>
        </div>
      </section>
    </div>
  );
}
