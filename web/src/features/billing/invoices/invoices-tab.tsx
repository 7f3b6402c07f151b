// `InvoicesTab`: the period's client invoices: four totals per currency, a
// filter bar with the two ways to create invoices, and the table. The
// search and filters narrow only the table and start empty each time the
// tab is shown.
import { Activity, AlertCircle, Clock, DollarSign, FileText, Plus, Receipt } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { StatCard, StatGrid } from "../../../ui/blocks/stat-grid";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { buttonPrimary, buttonSecondary } from "../../../ui/design/recipes";
import { FilterDropdown } from "../../../ui/selects/filter-dropdown";
import type { InvoiceView } from "../../../domains/billing/billing-views";
import { INVOICE_STATUSES } from "../../../domains/billing/vocabulary";
import { cn } from "../../../lib/cn";
import { formatCurrencyTotals } from "../../../lib/money-format";
import { badgeCount } from "../billing-counts";
import { ALL, filterInvoices, invoiceCards, invoiceClients, isFiltered, NO_FILTERS, type InvoiceFilters } from "./invoice-list";
import { InvoiceTable, type InvoiceRowHandlers } from "./invoice-table";
import { BillingListFilters } from "../billing-list-filters";

// The status filter's dots, in the theme's colours.
const STATUS_DOTS: Readonly<Record<string, string>> = {
  draft: "var(--color-slate)",
  sent: "var(--color-dusty)",
  paid: "var(--color-sage)",
  partial: "var(--color-idle)",
  overdue: "var(--color-break)",
  cancelled: "var(--color-slate)",
};

const FILTER_KEYS: Readonly<Record<string, string>> = {
  draft: "actionDraft",
  sent: "actionSent",
  paid: "actionPaid",
  partial: "actionPartial",
  overdue: "actionOverdue",
  cancelled: "actionCancelled",
};

export type InvoicesTabProps = {
  invoices: readonly InvoiceView[];
  invoiceActionHandlers: InvoiceRowHandlers;
  onViewInvoice: (invoice: InvoiceView) => void;
  canEdit: boolean;
  onCreateInvoice: () => void;
  onGenerateFromBillable: () => void;
  unbilledCount: number;
  readinessBlockedReason: string | null;
};

export function InvoicesTab({
  invoices,
  invoiceActionHandlers,
  onViewInvoice,
  canEdit,
  onCreateInvoice,
  onGenerateFromBillable,
  unbilledCount,
  readinessBlockedReason,
}: InvoicesTabProps) {
  const { t } = useTranslation("billing");
  const [filters, setFilters] = useState<InvoiceFilters>(NO_FILTERS);
  const cards = useMemo(() => invoiceCards(invoices), [invoices]);
  const rows = useMemo(() => filterInvoices(invoices, filters), [invoices, filters]);
  const extraClients = useMemo(() => invoiceClients(invoices), [invoices]);
  const set = (change: Partial<InvoiceFilters>) => setFilters((f) => ({ ...f, ...change }));
  const blocked = Boolean(readinessBlockedReason);

  const createButtons = canEdit
    ? [
        {
          key: "generate",
          end: true,
          node: (
            <Tooltip content={t("generateFromBillableItems")} delay={200}>
              <button type="button" className={cn(buttonSecondary, "relative", blocked && "opacity-50")} disabled={blocked} onClick={onGenerateFromBillable}>
                <Receipt aria-hidden="true" className="h-4 w-4" />
                <span className="@max-[640px]/filters:sr-only">{t("generateFromBillableItems")}</span>
                {unbilledCount > 0 ? (
                  <span className="absolute -top-2 -right-2 inline-flex min-w-5 items-center justify-center rounded-full bg-primary px-1 text-[10px] font-semibold text-primary-foreground tabular-nums">
                    {!blocked ? <span aria-hidden="true" className="absolute inset-0 animate-ping rounded-full bg-primary/40" /> : null}
                    <span className="relative">{badgeCount(unbilledCount)}</span>
                  </span>
                ) : null}
              </button>
            </Tooltip>
          ),
        },
        {
          key: "new",
          node: (
            <Tooltip content={readinessBlockedReason ?? t("newInvoiceBtn")} delay={200}>
              <button type="button" data-tour="billing-invoice-create" className={cn(buttonPrimary, blocked && "opacity-50")} disabled={blocked} onClick={onCreateInvoice}>
                <Plus aria-hidden="true" className="h-4 w-4" />
                <span className="@max-[640px]/filters:sr-only">{t("newInvoiceBtn")}</span>
              </button>
            </Tooltip>
          ),
        },
      ]
    : [];

  return (
    <div className="flex flex-col gap-4">
      <StatGrid cols={4}>
        <StatCard title={t("totalInvoices")} value={cards.count} subtitle={t("allTime")} icon={FileText} />
        <StatCard title={t("revenue")} value={formatCurrencyTotals(cards.revenue)} subtitle={t("paidInvoices")} icon={DollarSign} variant="success" />
        <StatCard title={t("outstanding")} value={formatCurrencyTotals(cards.outstanding)} subtitle={t("awaitingPayment")} icon={Clock} variant="warning" />
        <StatCard title={t("overdueLabel")} value={formatCurrencyTotals(cards.overdue)} subtitle={t("pastDueDate")} icon={AlertCircle} variant="danger" />
      </StatGrid>
      <BillingListFilters
        data-tour="billing-invoice-filters"
        searchLabel={t("searchInvoices")}
        search={filters.search}
        onSearch={(search) => set({ search })}
        dropdowns={[
          {
            key: "status",
            node: (
              <FilterDropdown
                ariaLabel={t("allStatuses")}
                icon={Activity}
                value={filters.status}
                onChange={(status) => set({ status })}
                options={[
                  { value: ALL, label: t("allStatuses") },
                  ...INVOICE_STATUSES.map((s) => ({ value: s, label: t(FILTER_KEYS[s] ?? s), dotColor: STATUS_DOTS[s] })),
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
        countText={`${rows.length} ${t(rows.length === 1 ? "invoiceCountSingular" : "invoiceCountPlural")}`}
        actions={createButtons}
      />
      <InvoiceTable rows={rows} canEdit={canEdit} onView={onViewInvoice} handlers={invoiceActionHandlers} />
    </div>
  );
}
