// `VendorBillsTab`: the period's bills from suppliers, with their status
// and payment changed in place by those who may edit bills. Totals are
// per currency: bills in euros and dollars are never added under one sign.
import { Activity, FileText, Repeat, Tag } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { useUpdateVendorBill } from "../../api/resources/company/finance";
import { formatCurrencyTotals, formatMoney } from "../../lib/money-format";
import { EmptyState } from "../../ui/blocks/empty-state";
import { toast } from "../../ui/toast/toast-store";
import { billItems, vendorBillTotals, type ExpenseBillableItem } from "../../domains/expenses/figures";
import { dateInPeriod } from "../../domains/expenses/period";
import { statusForPayment, type VendorBillRow } from "../../domains/expenses/rows";
import { BILL_STATUS_OPTIONS, PAYMENT_STATUS_OPTIONS, billStatusHelpKey, optionOf, type PaymentStatus } from "../../domains/expenses/vocabulary";
import { BillingStatusBadge, CategoryBadge, HelpStatusBadge, ListBadge } from "../../domains/expenses/widgets/list-badges";
import { ProjectsCell } from "../../domains/expenses/widgets/people-cells";
import { StatusPillMenu } from "../../domains/expenses/widgets/status-pill-menu";
import { ExpenseListToolbar } from "./expense-list-toolbar";
import { GenerateInvoicesAction, ListTable, RowActions, TotalsInfo, cell, contains, rowLook, shortDate } from "./list-parts";

export type ListTabProps<R> = {
  rows: readonly R[];
  onAdd: () => void;
  onEdit: (row: R) => void;
  onDelete: (row: R) => void;
  onView: (row: R) => void;
  canEdit: boolean;
  periodStart: Date;
  periodEnd: Date;
  // Opens the invoice generator with the listed records billable to a client.
  onGenerate?: ((items: ExpenseBillableItem[]) => void) | undefined;
  // The company's rate, for expenses and assets that carry none of their own.
  taxRate: number;
};

type Filters = { status: string; category: string; recurring: string };

export function listedBills(rows: readonly VendorBillRow[], start: Date, end: Date, search: string, f: Filters): VendorBillRow[] {
  return rows.filter(
    (r) =>
      dateInPeriod(r.dueDate, start, end) &&
      (!search || contains(r.vendorName, search) || contains(r.billNumber, search)) &&
      (f.status === "all" || r.status === f.status) &&
      (f.category === "all" || r.category === f.category) &&
      (f.recurring === "all" || (f.recurring === "yes") === r.isRecurring),
  );
}

export function VendorBillsTab({ rows, onAdd, onEdit, onDelete, onView, canEdit, periodStart, periodEnd, onGenerate }: ListTabProps<VendorBillRow>) {
  const { t } = useTranslation("expenses");
  const update = useUpdateVendorBill();
  const [search, setSearch] = useState("");
  const [filters, setFilters] = useState<Filters>({ status: "all", category: "all", recurring: "all" });
  const listed = useMemo(() => listedBills(rows, periodStart, periodEnd, search, filters), [rows, periodStart, periodEnd, search, filters]);
  const totals = vendorBillTotals(listed);
  const billable = useMemo(() => billItems(listed), [listed]);
  const statusOptions = BILL_STATUS_OPTIONS.map((o) => ({ value: o.value, label: t(o.labelKey), color: o.color }));
  const paymentOptions = PAYMENT_STATUS_OPTIONS.map((o) => ({ value: o.value, label: t(o.labelKey), color: o.color }));
  const set = (key: keyof Filters) => (value: string) => setFilters((f) => ({ ...f, [key]: value }));

  const changeStatus = (row: VendorBillRow, status: string, done: [string, string]) =>
    update.mutate({ id: row.id, data: { status } }, { onSuccess: () => toast.success(t(done[0])), onError: () => toast.error(t(done[1])) });

  return (
    <div className="flex flex-col gap-3">
      <div data-tour="expense-vendor-filters">
        <ExpenseListToolbar
          searchValue={search}
          onSearchChange={setSearch}
          searchPlaceholder={t("searchVendorBills")}
          addButtonLabel={canEdit ? t("addNewBill") : undefined}
          onAdd={canEdit ? onAdd : undefined}
          addButtonDataTour="expense-create"
          trailingActions={<GenerateInvoicesAction items={billable} canEdit={canEdit} onGenerate={onGenerate} />}
          filters={[
            { id: "status", label: t("filterAllStatuses"), icon: Activity, value: filters.status, onChange: set("status"), options: [{ value: "all", label: t("filterAllStatuses") }, ...statusOptions.map((o) => ({ value: o.value, label: o.label, dotColor: `var(--color-${o.color})` }))] },
            { id: "category", label: t("filterAllCategories"), icon: Tag, value: filters.category, onChange: set("category"), options: [
              { value: "all", label: t("allCategories") },
              { value: "Infrastructure", label: t("categoryInfrastructure"), dotColor: "var(--color-dusty)" },
              { value: "Software", label: t("categorySoftware"), dotColor: "var(--color-overtime)" },
              { value: "Office Supplies", label: t("officeSupplies"), dotColor: "var(--color-slate)" },
              { value: "Professional Services", label: t("professionalServices"), dotColor: "var(--color-sage)" },
            ] },
            { id: "recurring", label: t("filterRecurring"), icon: Repeat, value: filters.recurring, onChange: set("recurring"), options: [
              { value: "all", label: t("filterAll") }, { value: "yes", label: t("filterRecurring"), dotColor: "var(--color-sage)" }, { value: "no", label: t("filterOneTime"), dotColor: "var(--color-slate)" },
            ] },
          ]}
        />
      </div>
      {listed.length === 0 ? (
        <EmptyState icon={FileText} title={t("noVendorBillsFound")} description={t("noVendorBillsDesc")} {...(canEdit ? { action: { label: t("addNewBill"), onClick: onAdd } } : {})} />
      ) : (
        <ListTable
          minWidth={1400}
          dataTour="expense-vendor-table"
          head={[t("columnBillNum"), t("vendorNameLabel"), t("clientLabel"), t("projectLabel"), t("categoryLabel"), t("amountLabel"), t("columnDueDate"), t("statusLabel"), t("sectionPayment"), t("billingStatusLabel"), ""]}
        >
          {listed.map((row) => {
            const status = optionOf(BILL_STATUS_OPTIONS, row.status);
            const payment = optionOf(PAYMENT_STATUS_OPTIONS, row.paymentStatus);
            return (
              <tr key={row.id} className={rowLook}>
                <td className={`${cell} font-medium text-primary`}>{row.billNumber}</td>
                <td className={cell}>
                  <div>{row.vendorName}</div>
                  {row.isRecurring ? <div className="flex items-center gap-1 text-xs text-muted-foreground"><Repeat aria-hidden="true" className="h-3 w-3" />{t("recurringLabel")}</div> : null}
                </td>
                <td className={cell}>{row.clientName || "—"}</td>
                <td className={cell}><ProjectsCell names={row.projectNames} /></td>
                <td className={cell}><CategoryBadge value={row.category} /></td>
                <td className={cell}>
                  <div className="font-semibold">{formatMoney(row.amount + row.vatAmount, row.currency)}</div>
                  <div className="text-xs text-muted-foreground">{row.vatAmount > 0 ? t("netPlusVat", { net: formatMoney(row.amount, row.currency), rate: row.vatRate }) : t("noVatLabel")}</div>
                </td>
                <td className={cell}>{shortDate(row.dueDate)}</td>
                <td className={cell}>
                  {canEdit ? (
                    <StatusPillMenu label={t("statusLabel")} value={row.status} options={statusOptions} onChange={(v) => changeStatus(row, v, ["statusUpdatedToast", "failedToUpdateStatusToast"])} />
                  ) : (
                    <HelpStatusBadge status={status ? t(status.labelKey) : row.status} color={status?.color ?? "slate"} tooltip={t(billStatusHelpKey(row.status))} />
                  )}
                </td>
                <td className={cell}>
                  {canEdit ? (
                    <StatusPillMenu label={t("sectionPayment")} value={row.paymentStatus} options={paymentOptions} onChange={(v) => changeStatus(row, statusForPayment(v as PaymentStatus), ["paymentStatusUpdatedToast", "failedToUpdatePaymentStatusToast"])} />
                  ) : (
                    <ListBadge label={payment ? t(payment.labelKey) : row.paymentStatus} color={payment?.color ?? "slate"} />
                  )}
                </td>
                <td className={cell}><BillingStatusBadge raw={row.billingStatus} /></td>
                <td className={cell}>
                  <RowActions onView={() => onView(row)} onEdit={canEdit ? () => onEdit(row) : undefined} onDelete={canEdit ? () => onDelete(row) : undefined} />
                </td>
              </tr>
            );
          })}
          <tr className="bg-muted/50 font-semibold">
            <td className={cell} colSpan={5}>{t("totalLabel")} · {listed.length} {listed.length === 1 ? t("billSingular") : t("billPlural")}</td>
            <td className={cell} colSpan={6}>
              <span data-testid="bills-total">{formatCurrencyTotals(totals.gross)}</span>
              <TotalsInfo
                label={t("vendorBillsTotalsTooltipAria")}
                title={t("vendorBillsTotalsTitle")}
                lines={[[t("netAmountLabel"), formatCurrencyTotals(totals.net)], [t("vatLabel"), `+ ${formatCurrencyTotals(totals.vat)}`], [t("totalInclVatLabel"), `= ${formatCurrencyTotals(totals.gross)}`]]}
              />
            </td>
          </tr>
        </ListTable>
      )}
    </div>
  );
}
