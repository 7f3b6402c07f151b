// `ExpensesPage`, the route `expenses`: what the company spends in a year
// or quarter, as an overview and three lists (vendor bills, operating
// expenses with their reimbursement claims, company assets). Every list is
// loaded whole once and cut to the period here, so changing the period
// asks the service for nothing.
import { format } from "date-fns";
import { DollarSign, Download } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { InlineLoadFailedAlert } from "../../ui/blocks/inline-load-failed-alert";
import { LoadingState } from "../../ui/blocks/loading-state";
import { SettingsMissingBanner } from "../../ui/blocks/settings-missing-banner";
import { TabbedPageHeader } from "../../ui/frame/tabbed-page-header";
import { YearQuarterPickers } from "../../ui/pickers/year-quarter-pickers";
import { useCompanySettings } from "../../api/resources/company/company-settings";
import { useFinanceReadiness } from "../../domains/company/finance-readiness";
import type { ExpenseBillableItem } from "../../domains/expenses/figures";
import { GenerateVendorBillInvoicesDialog } from "../../domains/expenses/generator/generate-expense-invoices-dialog";
import { defaultTaxRateOf } from "../../domains/expenses/rows";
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
const GENERATOR_SOURCE: Readonly<Record<ExpenseKind, string>> = { bill: "vendor_bill", expense: "operating_expense", asset: "asset" };
const TAB_KEYS: Readonly<Record<Tab, string>> = { overview: "tabOverview", "vendor-bills": "tabVendorBills", operating: "tabOperating", assets: "tabAssets" };

const NO_ITEMS: ExpenseBillableItem[] = [];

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
  const taxRate = defaultTaxRateOf(useCompanySettings().data);
  // The generator stays mounted, so records held after a failed patch are
  // remembered between its runs; what it bills is the list's at opening.
  const [generator, setGenerator] = useState<{ sourceType: string; items: ExpenseBillableItem[] } | null>(null);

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
    taxRate,
    onGenerate: (items: ExpenseBillableItem[]) => setGenerator({ sourceType: GENERATOR_SOURCE[kind], items }),
  });
  // The period's name in the generator, in English as its description reads.
  const periodLabel = `${format(start, "MMM yyyy")} – ${format(end, "MMM yyyy")}`;

  if (data.loading) return <LoadingState message={t("loadingExpenses")} />;

  const counts: Record<Tab, number | undefined> = { overview: undefined, "vendor-bills": period.bills.length, operating: period.expenses.length, assets: period.assets.length };
  const canEditAny = can.bill || can.expense || can.asset;

  return (
    <div className="flex min-h-full flex-col gap-4 px-6 pb-8 xl:px-8">
      <TabbedPageHeader
        title={t("pageTitle")}
        subtitle={t("pageSubtitle")}
        actions={<YearQuarterPickers yearTour="expense-year" periodTour="expense-period" year={year} onYearChange={setYear} quarter={quarter} onQuarterChange={setQuarter} />}
        overflowItems={tab === "overview" ? [] : [{ key: "export", label: t("exportBtn"), icon: Download, onClick: () => set({ exporting: true }) }]}
        tabsTour="expense-tabs"
        tabIds={TABS}
        tabLabel={(id) => t(TAB_KEYS[id])}
        tabCount={(id) => counts[id]}
        activeTab={tab}
        onTabChange={setTab}
      />
      {canEditAny && !readiness.isLoading && (!readiness.hasCurrency || !readiness.hasTaxRate) ? (
        <SettingsMissingBanner icon={DollarSign} title={t("settingsSoftTitle")} message={t("settingsSoftCurrencyTaxMessage")} ctaLabel={t("settingsSoftCta")} settingsSubTab="general" />
      ) : null}
      {data.failed ? <InlineLoadFailedAlert message={t("listsLoadFailed")} retryLabel={t("retryBtn")} onRetry={data.retry} /> : null}
      <div data-tour="expense-list">
        {tab === "overview" ? <ExpensesOverviewTab vendorBills={period.bills} operatingExpenses={period.expenses} assets={period.assets} /> : null}
        {tab === "vendor-bills" ? <VendorBillsTab rows={data.bills} {...listProps("bill")} /> : null}
        {tab === "operating" ? <OperatingExpensesTab rows={data.expenses} people={data.people} {...listProps("expense")} /> : null}
        {tab === "assets" ? <CompanyAssetsTab rows={data.assets} people={data.people} {...listProps("asset")} /> : null}
      </div>
      <GenerateVendorBillInvoicesDialog
        open={generator !== null}
        onClose={() => setGenerator(null)}
        sourceType={generator?.sourceType ?? "vendor_bill"}
        items={generator?.items ?? NO_ITEMS}
        periodLabel={periodLabel}
      />
      <ExpenseDialogs state={dialogs} set={set} data={data} saves={saves} actions={actions} can={can} exportTab={tab === "overview" ? null : tab} period={period} />
    </div>
  );
}
