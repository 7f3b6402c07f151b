// `BillingPage`, the route `billing`: the company's receivables for a year,
// quarter or month, in four tabs, with the readiness and card-payment
// notices for those who may edit invoices. Every list is loaded whole once
// and cut to the period here; the page hosts every billing dialog.
import { Download, Inbox } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { useCompanySettings } from "../../api/resources/company/company-settings";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { buttonSecondary } from "../../ui/design/recipes";
import { PageHeader } from "../../ui/frame/page-header";
import { Tabs } from "../../ui/frame/tabs";
import { QuarterSelector } from "../../ui/pickers/quarter-selector";
import { YearNavigator } from "../../ui/pickers/year-navigator";
import { issueLabelKey } from "../../domains/billing/readiness";
import { useBillingReadiness } from "../../domains/billing/use-billing-readiness";
import { useDisplayCurrency } from "../../domains/company/display-currency-hooks";
import { companySettingsRecord } from "../../domains/company/finance-readiness";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { blockingIssues } from "./billing-counts";
import { BillingDialogsHost } from "./billing-dialogs-host";
import { BillingReadinessBanner, StripeConnectNotice, stripeConnectStatus } from "./billing-notices";
import { inPeriod, initialPeriod, periodBounds, periodLabel, withMonth, withQuarter, type BillingPeriod } from "./billing-period";
import { InvoicesTab } from "./invoices/invoices-tab";
import { BillingOverviewTab } from "./overview/billing-overview-tab";
import { TransactionsTab } from "./transactions/transactions-tab";
import { useTransactionHandlers } from "./transactions/use-transaction-handlers";
import { SupportBillingTab } from "./support/support-billing-tab";
import { useSupportBilling } from "./support/use-support-billing";
import { useInvoiceHandlers } from "./invoices/use-invoice-handlers";
import { useBillingData } from "./use-billing-data";
import { useBillingDialogs } from "./use-billing-dialogs";

const TABS = ["overview", "invoices", "transactions", "support"] as const;
type Tab = (typeof TABS)[number];
const TAB_KEYS: Readonly<Record<Tab, string>> = { overview: "tabOverview", invoices: "tabInvoices", transactions: "tabTransactions", support: "tabSupport" };

export function BillingPage() {
  const { t, i18n } = useTranslation(["billing", "common"]);
  const permissions = usePermissions();
  const canEditInvoices = permissions.hasEditAny("billing.invoices");
  const data = useBillingData(t("deletedClientLabel"));
  const readiness = useBillingReadiness();
  const settingsQuery = useCompanySettings();
  const displayCurrency = useDisplayCurrency();
  const [tab, setTab] = useState<Tab>("overview");
  const [period, setPeriod] = useState<BillingPeriod>(() => initialPeriod());
  const { dialogs, set } = useBillingDialogs();
  const handlers = useInvoiceHandlers({ data, canEdit: canEditInvoices, dialogs, set });
  const canEditTransactions = permissions.hasEditAny("billing.transactions");
  const ledger = useTransactionHandlers({ ask: (confirm) => set({ confirm }), closeDetail: () => set({ transactionId: null }) });

  const { start, end } = periodBounds(period);
  const invoices = useMemo(() => data.invoices.filter((i) => inPeriod(i.issueDate, { start, end })), [data.invoices, start, end]);
  const transactions = useMemo(() => data.transactions.filter((x) => inPeriod(x.date, { start, end })), [data.transactions, start, end]);
  const support = useSupportBilling(data, { start, end }, canEditInvoices, set);
  const blocking = blockingIssues(readiness);
  const blockedReason = blocking ? t("newInvoiceBlockedTooltip", { items: blocking.map((i) => t(issueLabelKey(i.key))).join(", ") }) : null;

  if (data.loading) return <LoadingState message={t("loadingBilling")} />;

  const counts: Record<Tab, number | undefined> = { overview: undefined, invoices: invoices.length, transactions: transactions.length, support: support.period.length };
  const notBuilt = <EmptyState icon={Inbox} title={t("tabNotBuiltTitle")} description={t("tabNotBuiltDescription")} />;

  return (
    <div className="flex min-h-full flex-col gap-4 px-6 pb-8 xl:px-8">
      <PageHeader
        title={t("pageTitle")}
        subtitle={t("pageSubtitle")}
        actions={
          <>
            <YearNavigator data-tour="billing-year" year={period.year} onYearChange={(year) => setPeriod((p) => ({ ...p, year }))} />
            <QuarterSelector
              data-tour="billing-period"
              showMonth
              quarter={period.quarter}
              month={period.month}
              onQuarterChange={(quarter) => setPeriod((p) => withQuarter(p, quarter))}
              onMonthChange={(month) => setPeriod((p) => withMonth(p, month))}
            />
          </>
        }
        overflowItems={tab === "overview" ? [] : [{ key: "export", label: t("exportBtn"), icon: Download, onClick: () => set({ exporting: true }) }]}
      />
      <Tabs
        pageTop
        data-tour="billing-tabs"
        tabs={TABS.map((id) => ({ id, label: t(TAB_KEYS[id]), ...(counts[id] !== undefined ? { count: counts[id] } : {}) }))}
        activeTab={tab}
        onTabChange={(id) => setTab(id as Tab)}
      />
      {canEditInvoices ? (
        <>
          <BillingReadinessBanner readiness={readiness} />
          <StripeConnectNotice status={stripeConnectStatus(companySettingsRecord(settingsQuery.data))} loading={settingsQuery.isLoading} />
        </>
      ) : null}
      {data.invoicesFailed ? (
        <div role="alert" className="flex items-center gap-3 rounded-md border border-destructive/40 bg-destructive/10 px-4 py-2 text-sm">
          <span className="flex-1">{t("invoicesLoadFailed")}</span>
          <button type="button" className={buttonSecondary} onClick={data.retryInvoices}>
            {t("retryBtn")}
          </button>
        </div>
      ) : null}
      {tab === "invoices" ? (
        <InvoicesTab
          invoices={invoices}
          invoiceActionHandlers={handlers.rowHandlers}
          onViewInvoice={(invoice) => set({ invoiceId: invoice.id })}
          canEdit={canEditInvoices}
          onCreateInvoice={() => set({ form: {} })}
          onGenerateFromBillable={() => set({ generator: "wizard" })}
          unbilledCount={data.unbilled}
          readinessBlockedReason={blockedReason}
        />
      ) : tab === "overview" ? (
        <BillingOverviewTab invoices={invoices} transactions={transactions} displayCurrency={displayCurrency} />
      ) : tab === "transactions" ? (
        <TransactionsTab
          transactions={transactions}
          transactionActionHandlers={ledger.rowHandlers}
          onViewTransaction={(tx) => set({ transactionId: tx.id })}
          canEdit={canEditTransactions}
          onCreateTransaction={() => set({ transactionForm: true })}
          displayCurrency={displayCurrency}
        />
      ) : tab === "support" ? (
        <SupportBillingTab
          supportItems={support.period}
          supportActionHandlers={support.handlers.rowHandlers}
          onViewItem={(item) => set({ supportItem: { id: item.id, type: item.type } })}
          {...(canEditInvoices ? { onGenerateInvoices: () => set({ generator: "support" }) } : {})}
          unbilledCount={support.chargeable}
          onViewInvoiceById={(invoiceId) => set({ invoiceId })}
          defaultTaxRate={data.defaults.taxRate}
        />
      ) : (
        notBuilt
      )}
      <BillingDialogsHost
        data={data}
        dialogs={dialogs}
        set={set}
        handlers={handlers}
        canEditInvoices={canEditInvoices}
        exportTab={tab === "overview" ? null : tab}
        periodRecords={{ invoices, transactions, support: support.period }}
        support={support}
        ledger={canEditTransactions ? ledger : null}
        periodLabel={periodLabel(period, i18n.language)}
      />
    </div>
  );
}
