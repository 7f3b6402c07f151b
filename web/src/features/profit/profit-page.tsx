// `ProfitPage`, the route `profit`: the company's profit and loss for a year
// or one quarter of it, in four tabs drawn from one report of the service,
// with the export of the open tab and the detail dialogs of the revenue and
// costs tabs. Read-only.
import { Download, Info } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { InlineLoadFailedAlert } from "../../ui/blocks/inline-load-failed-alert";
import { ExportSetupDialog } from "../../ui/export/export-setup-dialog";
import { TabbedPageHeader } from "../../ui/frame/tabbed-page-header";
import { type Quarter } from "../../ui/pickers/quarter-selector";
import { YearQuarterPickers } from "../../ui/pickers/year-quarter-pickers";
import { ClientRevenueDialog } from "./client-revenue-dialog";
import { CostCategoryDialog } from "./cost-category-dialog";
import { ProfitCostsTab } from "./costs-tab";
import { ProfitOverviewTab } from "./overview-tab";
import { profitExport, type ProfitTab } from "./profit-export";
import { RevenueSourceDialog } from "./revenue-source-dialog";
import { ProfitRevenueTab } from "./revenue-tab";
import { ProfitTrendsTab } from "./trends-tab";
import { useProfitReport } from "./use-profit-report";

const TABS: readonly ProfitTab[] = ["overview", "revenue", "costs", "trends"];
const TAB_KEYS: Readonly<Record<ProfitTab, string>> = { overview: "tabOverview", revenue: "tabRevenue", costs: "tabCosts", trends: "tabTrends" };

type Selection = { sourceId: string | null; clientId: string | null; categoryId: string | null };

export function ProfitPage() {
  const { t } = useTranslation(["profit", "common"]);
  const [tab, setTab] = useState<ProfitTab>("overview");
  const [year, setYear] = useState(() => new Date().getFullYear());
  const [quarter, setQuarter] = useState<Quarter>("full");
  const [exporting, setExporting] = useState(false);
  const [selected, setSelected] = useState<Selection>({ sourceId: null, clientId: null, categoryId: null });
  const period = useMemo(() => ({ year, quarter }), [year, quarter]);
  const { view, loading, failed, retry } = useProfitReport(period);
  const select = (change: Partial<Selection>) => setSelected((s) => ({ ...s, ...change }));

  // A selection stays while the period changes; its dialog shows while the report holds it.
  const source = view.revenueSources.find((s) => s.id === selected.sourceId) ?? null;
  const client = view.revenueByClient.find((c) => c.id === selected.clientId) ?? null;
  const category = view.costCategories.find((c) => c.id === selected.categoryId) ?? null;
  const setup = exporting ? profitExport(tab, view, period, t) : null;

  return (
    <div className="@container/page flex min-h-full flex-col gap-4 px-6 pb-8 xl:px-8">
      <TabbedPageHeader
        title={t("pageTitle")}
        subtitle={t("pageSubtitle")}
        actions={<YearQuarterPickers yearTour="profit-year" periodTour="profit-period" year={year} onYearChange={setYear} quarter={quarter} onQuarterChange={setQuarter} />}
        overflowItems={[{ key: "export", label: t("exportBtn"), icon: Download, onClick: () => setExporting(true) }]}
        tabsTour="profit-tabs"
        tabIds={TABS}
        tabLabel={(id) => t(TAB_KEYS[id])}
        activeTab={tab}
        onTabChange={setTab}
      />
      {view.currencyCount > 1 ? (
        <p className="flex items-start gap-2 rounded-md border border-border bg-muted/50 px-3 py-2 text-sm text-muted-foreground">
          <Info aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0" />
          {t("multiCurrencyNote", { currency: view.currency })}
        </p>
      ) : null}
      {failed ? (
        <InlineLoadFailedAlert message={t("reportLoadFailed")} retryLabel={t("retryBtn")} onRetry={retry} />
      ) : loading ? (
        <p role="status" className="text-sm text-muted-foreground">
          {t("loadingReport")}
        </p>
      ) : null}
      <div data-tour="profit-content" aria-busy={loading}>
        {tab === "overview" ? <ProfitOverviewTab data={view} /> : null}
        {tab === "revenue" ? (
          <ProfitRevenueTab data={view} onRevenueSourceClick={(s) => select({ sourceId: s.id })} onClientClick={(c) => select({ clientId: c.id })} />
        ) : null}
        {tab === "costs" ? <ProfitCostsTab data={view} onCostCategoryClick={(c) => select({ categoryId: c.id })} /> : null}
        {tab === "trends" ? <ProfitTrendsTab data={view} /> : null}
      </div>
      <RevenueSourceDialog source={source} totalRevenue={view.totalRevenue} currency={view.currency} onClose={() => select({ sourceId: null })} />
      <ClientRevenueDialog client={client} totalRevenue={view.totalRevenue} currency={view.currency} onClose={() => select({ clientId: null })} />
      <CostCategoryDialog category={category} totalCosts={view.totalCosts} currency={view.currency} onClose={() => select({ categoryId: null })} />
      {setup ? (
        <ExportSetupDialog onClose={() => setExporting(false)} setup={setup} />
      ) : null}
    </div>
  );
}
