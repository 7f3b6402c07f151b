// `ExpensesPage`, the route `expenses`: what the company spends in a year
// or quarter, as an overview and three lists (vendor bills, operating
// expenses with their reimbursement claims, company assets). Every list is
// loaded whole once and cut to the period here, so changing the period
// asks the service for nothing.
import { DollarSign, Download } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { buttonSecondary } from "../../ui/design/recipes";
import { LoadingState } from "../../ui/blocks/loading-state";
import { SettingsMissingBanner } from "../../ui/blocks/settings-missing-banner";
import { PageHeader } from "../../ui/frame/page-header";
import { Tabs } from "../../ui/frame/tabs";
import { QuarterSelector } from "../../ui/pickers/quarter-selector";
import { YearNavigator } from "../../ui/pickers/year-navigator";
import { useFinanceReadiness } from "../../domains/company/finance-readiness";
import { assetInPeriod, dateInPeriod, expensePeriodRange, type ExpenseQuarter } from "../../domains/expenses/period";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { CompanyAssetsTab } from "./assets-tab";
import { ExpenseDialogs, type DialogState, type ExpenseActions } from "./expense-dialogs";
import { OperatingExpensesTab } from "./operating-expenses-tab";
import { ExpensesOverviewTab } from "./overview-tab";
import { useExpenseRows } from "./use-expense-rows";
import { deletionLabel, useExpenseSaves, type ExpenseKind } from "./use-expense-saves";
import { VendorBillsTab } from "./vendor-bills-tab";

const TABS = ["overview", "vendor-bills", "operating", "assets"] as const;
type Tab = (typeof TABS)[number];
const TAB_KEYS: Readonly<Record<Tab, string>> = { overview: "tabOverview", "vendor-bills": "tabVendorBills", operating: "tabOperating", assets: "tabAssets" };

export function ExpensesPage() {
  const { t } = useTranslation(["expenses", "common"]);
  const permissions = usePermissions();
  const can: Record<ExpenseKind, boolean> = {
    bill: permissions.hasEditAny("expenses.vendor_bills"),
    expense: permissions.hasEditAny("expenses.operating"),
    asset: permissions.hasEditAny("expenses.assets"),
  };
  const data = useExpenseRows(t("deletedClientLabel"));
  const readiness = useFinanceReadiness();
  const saves = useExpenseSaves();
  const [tab, setTab] = useState<Tab>("overview");
  const [year, setYear] = useState(() => new Date().getFullYear());
  const [quarter, setQuarter] = useState<ExpenseQuarter>("full");
  const [dialogs, setDialogs] = useState<DialogState>({ form: null, detail: null, exporting: false });
  const set = (next: Partial<DialogState>) => setDialogs((d) => ({ ...d, ...next }));

  const { start, end } = useMemo(() => expensePeriodRange(year, quarter), [year, quarter]);
  const period = useMemo(
    () => ({
      bills: data.bills.filter((b) => dateInPeriod(b.dueDate, start, end)),
      expenses: data.expenses.filter((e) => dateInPeriod(e.date, start, end)),
      assets: data.assets.filter((a) => assetInPeriod(a.purchaseDate, start, end)),
    }),
    [data.bills, data.expenses, data.assets, start, end],
  );

  const actions: ExpenseActions = {
    edit: (kind, row) => set({ form: { kind, edit: { ...row._raw, id: row.id } } }),
    remove: (kind, row) => {
      const name = "billNumber" in row ? row.billNumber : row.name;
      saves.askDeletion({ kind, id: row.id, label: deletionLabel(kind, name) });
    },
  };
  const listProps = (kind: ExpenseKind) => ({
    onAdd: () => set({ form: { kind } }),
    onEdit: (row: Parameters<ExpenseActions["edit"]>[1]) => actions.edit(kind, row),
    onDelete: (row: Parameters<ExpenseActions["remove"]>[1]) => actions.remove(kind, row),
    onView: (row: { id: string }) => set({ detail: { kind, id: row.id } }),
    canEdit: can[kind],
    periodStart: start,
    periodEnd: end,
  });

  if (data.loading) return <LoadingState message={t("loadingExpenses")} />;

  const counts: Record<Tab, number | undefined> = { overview: undefined, "vendor-bills": period.bills.length, operating: period.expenses.length, assets: period.assets.length };
  const canEditAny = can.bill || can.expense || can.asset;

  return (
    <div className="flex min-h-full flex-col gap-4 px-6 pb-8 xl:px-8">
      <PageHeader
        title={t("pageTitle")}
        subtitle={t("pageSubtitle")}
        actions={
          <>
            <YearNavigator data-tour="expense-year" year={year} onYearChange={setYear} />
            <QuarterSelector data-tour="expense-period" quarter={quarter} onQuarterChange={(q) => setQuarter(q as ExpenseQuarter)} />
          </>
        }
        overflowItems={tab === "overview" ? [] : [{ key: "export", label: t("exportBtn"), icon: Download, onClick: () => set({ exporting: true }) }]}
      />
      <Tabs
        pageTop
        data-tour="expense-tabs"
        tabs={TABS.map((id) => ({ id, label: t(TAB_KEYS[id]), ...(counts[id] !== undefined ? { count: counts[id] } : {}) }))}
        activeTab={tab}
        onTabChange={(id) => setTab(id as Tab)}
      />
      {canEditAny && !readiness.isLoading && (!readiness.hasCurrency || !readiness.hasTaxRate) ? (
        <SettingsMissingBanner icon={DollarSign} title={t("settingsSoftTitle")} message={t("settingsSoftCurrencyTaxMessage")} ctaLabel={t("settingsSoftCta")} settingsSubTab="general" />
      ) : null}
      {data.failed ? (
        <div role="alert" className="flex items-center gap-3 rounded-md border border-destructive/40 bg-destructive/10 px-4 py-2 text-sm">
          <span className="flex-1">{t("listsLoadFailed")}</span>
          <button type="button" className={buttonSecondary} onClick={data.retry}>
            {t("retryBtn")}
          </button>
        </div>
      ) : null}
      <div data-tour="expense-list">
        {tab === "overview" ? <ExpensesOverviewTab vendorBills={period.bills} operatingExpenses={period.expenses} assets={period.assets} /> : null}
        {tab === "vendor-bills" ? <VendorBillsTab rows={data.bills} {...listProps("bill")} /> : null}
        {tab === "operating" ? <OperatingExpensesTab rows={data.expenses} people={data.people} {...listProps("expense")} /> : null}
        {tab === "assets" ? <CompanyAssetsTab rows={data.assets} people={data.people} {...listProps("asset")} /> : null}
      </div>
      <ExpenseDialogs state={dialogs} set={set} data={data} saves={saves} actions={actions} can={can} exportTab={tab === "overview" ? null : tab} period={period} />
    </div>
  );
}
