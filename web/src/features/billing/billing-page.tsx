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
import { InlineLoadFailedAlert } from "../../ui/blocks/inline-load-failed-alert";
import { TabbedPageHeader } from "../../ui/frame/tabbed-page-header";
import { YearQuarterPickers } from "../../ui/pickers/year-quarter-pickers";
import { issueLabelKey } from "../../domains/billing/readiness";
import { useBillingReadiness } from "../../domains/billing/use-billing-readiness";
import { useDisplayCurrency } from "../../domains/company/display-currency-hooks";
import { companySettingsRecord } from "../../domains/company/finance-readiness";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { blockingIssues } from "./billing-counts";
import { BillingDialogsHost } from "./billing-dialogs-host";
import { BillingReadinessBanner } from "../../domains/billing/readiness-banner";
import { StripeConnectNotice, stripeConnectStatus } from "./billing-notices";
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
      <TabbedPageHeader
        title={t("pageTitle")}
        subtitle={t("pageSubtitle")}
        actions={
          <YearQuarterPickers
            yearTour="billing-year"
            periodTour="billing-period"
            year={period.year}
            onYearChange={(year) => setPeriod((p) => ({ ...p, year }))}
            quarter={period.quarter}
            onQuarterChange={(quarter) => setPeriod((p) => withQuarter(p, quarter))}
            month={{ value: period.month, onChange: (month) => setPeriod((p) => withMonth(p, month)) }}
          />
        }
        overflowItems={tab === "overview" ? [] : [{ key: "export", label: t("exportBtn"), icon: Download, onClick: () => set({ exporting: true }) }]}
        tabsTour="billing-tabs"
        tabIds={TABS}
        tabLabel={(id) => t(TAB_KEYS[id])}
        tabCount={(id) => counts[id]}
        activeTab={tab}
        onTabChange={setTab}
      />
      {canEditInvoices ? (
        <>
          <BillingReadinessBanner readiness={readiness} />
          <StripeConnectNotice status={stripeConnectStatus(companySettingsRecord(settingsQuery.data))} loading={settingsQuery.isLoading} />
        </>
      ) : null}
      {data.invoicesFailed ? <InlineLoadFailedAlert message={t("invoicesLoadFailed")} retryLabel={t("retryBtn")} onRetry={data.retryInvoices} /> : null}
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
