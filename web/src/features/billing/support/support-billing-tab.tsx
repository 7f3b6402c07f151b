// `SupportBillingTab`: the period's billable incidents and change requests
// with their totals, filters, the table and the way into the support
// invoice generator. The search and filters narrow only the table and
// start empty each time the tab is shown.
import { Activity, AlertCircle, DollarSign, FileText, Receipt, Tag } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { StatCard, StatGrid } from "../../../ui/blocks/stat-grid";
import { buttonPrimary } from "../../../ui/design/recipes";
import { FilterDropdown } from "../../../ui/selects/filter-dropdown";
import type { SupportBillableItem } from "../../../domains/billing/support-items";
import { formatDuration } from "../../../lib/format-duration";
import { formatCurrencyTotals } from "../../../lib/money-format";
import { badgeCount } from "../billing-counts";
import { ALL, filterSupportItems, isFiltered, NO_FILTERS, supportCards, supportClients, type SupportFilters } from "./support-list";
import { SupportTable, type SupportRowHandlers } from "./support-table";
import { BillingListFilters } from "../billing-list-filters";

export type SupportBillingTabProps = {
  supportItems: readonly SupportBillableItem[];
  supportActionHandlers: SupportRowHandlers;
  onViewItem: (item: SupportBillableItem) => void;
  onGenerateInvoices?: () => void;
  unbilledCount?: number;
  onViewInvoiceById: (invoiceId: string) => void;
  defaultTaxRate?: number;
};

export function SupportBillingTab({
  supportItems,
  supportActionHandlers,
  onViewItem,
  onGenerateInvoices,
  unbilledCount = 0,
  onViewInvoiceById,
  defaultTaxRate = 20,
}: SupportBillingTabProps) {
  const { t } = useTranslation("billing");
  const [filters, setFilters] = useState<SupportFilters>(NO_FILTERS);
  const cards = useMemo(() => supportCards(supportItems), [supportItems]);
  const rows = useMemo(() => filterSupportItems(supportItems, filters), [supportItems, filters]);
  const extraClients = useMemo(() => supportClients(supportItems), [supportItems]);
  const set = (change: Partial<SupportFilters>) => setFilters((f) => ({ ...f, ...change }));

  const generate =
    onGenerateInvoices && unbilledCount > 0
      ? [
          {
            key: "generate",
            end: true,
            node: (
              <button type="button" className={buttonPrimary} onClick={onGenerateInvoices}>
                <FileText aria-hidden="true" className="h-4 w-4" />
                <span>{t("generateSupportInvoicesBtn")}</span>
                <span className="rounded-full bg-primary-foreground/20 px-1.5 text-[11px] tabular-nums">{badgeCount(unbilledCount)}</span>
              </button>
            ),
          },
        ]
      : [];

  return (
    <div className="flex flex-col gap-4">
      <StatGrid cols={4}>
        <StatCard title={t("billableItems")} value={cards.count} subtitle={t("totalWorkSubtitle", { duration: formatDuration(cards.hours) })} icon={Receipt} />
        <StatCard title={t("totalBillable")} value={formatCurrencyTotals(cards.total)} subtitle={t("incidentsAndChanges")} icon={DollarSign} />
        <StatCard title={t("billed")} value={formatCurrencyTotals(cards.billed)} subtitle={t("itemsInvoicedSubtitle", { count: cards.billedCount })} icon={FileText} variant="success" />
        <StatCard title={t("unbilled")} value={formatCurrencyTotals(cards.unbilled)} subtitle={t("readyToInvoice")} icon={AlertCircle} variant="warning" />
      </StatGrid>
      <BillingListFilters
        searchLabel={t("searchTickets")}
        search={filters.search}
        onSearch={(search) => set({ search })}
        dropdowns={[
          {
            key: "type",
            node: (
              <FilterDropdown
                ariaLabel={t("allTypes")}
                icon={Tag}
                value={filters.type}
                onChange={(type) => set({ type: type as SupportFilters["type"] })}
                options={[
                  { value: ALL, label: t("allTypes") },
                  { value: "incident", label: t("incidentsFilter"), dotColor: "var(--color-break)" },
                  { value: "change_request", label: t("changeRequestsFilter"), dotColor: "var(--color-dusty)" },
                ]}
              />
            ),
          },
          {
            key: "status",
            node: (
              <FilterDropdown
                ariaLabel={t("allBillingStatus")}
                icon={Activity}
                value={filters.status}
                onChange={(status) => set({ status: status as SupportFilters["status"] })}
                options={[
                  { value: ALL, label: t("allBillingStatus") },
                  { value: "unbilled", label: t("unbilled"), dotColor: "var(--color-idle)" },
                  { value: "billed", label: t("billed"), dotColor: "var(--color-sage)" },
                  { value: "written_off", label: t("writtenOffOption"), dotColor: "var(--color-slate)" },
                ]}
              />
            ),
          },
        ]}
        client={filters.client}
        onClient={(client) => set({ client })}
        extraClients={extraClients}
        filtered={isFiltered(filters)}
        onClear={() => setFilters(NO_FILTERS)}
        countText={`${rows.length} ${t(rows.length === 1 ? "itemCountSingular" : "itemCountPlural")}`}
        actions={generate}
      />
      <SupportTable rows={rows} onView={onViewItem} handlers={supportActionHandlers} onViewInvoiceById={onViewInvoiceById} taxRate={defaultTaxRate} />
    </div>
  );
}
