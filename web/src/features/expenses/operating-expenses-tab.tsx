// `OperatingExpensesTab`: the period's running costs, each also the claim
// of the employee who paid it, whose reimbursement status editors change in
// place. Expenses an AI employee's subscription wrote are never edited or
// deleted here.
import { Activity, DollarSign, Lock, Receipt, Tag } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { useUpdateOperatingExpense } from "../../api/resources/company/finance";
import { formatMoney } from "../../lib/money-format";
import { EmptyState } from "../../ui/blocks/empty-state";
import { Tooltip } from "../../ui/blocks/tooltip";
import { toast } from "../../ui/toast/toast-store";
import { expenseItems, totalsText } from "../../domains/expenses/figures";
import { dateInPeriod } from "../../domains/expenses/period";
import type { OperatingExpenseRow } from "../../domains/expenses/rows";
import { REIMBURSEMENT_STATUS_OPTIONS, categoryLabelKey, expenseCategoryColor, optionOf } from "../../domains/expenses/vocabulary";
import { BillingStatusBadge, CategoryBadge, HelpStatusBadge } from "../../domains/expenses/widgets/list-badges";
import { EmployeeChip, ProjectsCell } from "../../domains/expenses/widgets/people-cells";
import { StatusPillMenu } from "../../domains/expenses/widgets/status-pill-menu";
import { ExpenseListToolbar } from "./expense-list-toolbar";
import { GenerateInvoicesAction, ListTable, RowActions, TotalsInfo, cell, contains, rowLook, shortDate } from "./list-parts";
import type { PersonInfo } from "./use-expense-rows";
import type { ListTabProps } from "./vendor-bills-tab";

type Filters = { category: string; status: string; billable: string };
const CATEGORIES = ["Infrastructure", "Software", "Facilities", "HR", "Marketing", "Legal"];

export function listedExpenses(rows: readonly OperatingExpenseRow[], start: Date, end: Date, search: string, f: Filters): OperatingExpenseRow[] {
  return rows.filter(
    (r) =>
      dateInPeriod(r.date, start, end) &&
      (!search || contains(r.name, search) || contains(r.category, search)) &&
      (f.category === "all" || r.category === f.category) &&
      (f.status === "all" || r.approvalStatus === f.status) &&
      (f.billable === "all" || (f.billable === "yes") === r.isBillable),
  );
}

export function OperatingExpensesTab({ rows, people, onAdd, onEdit, onDelete, onView, canEdit, periodStart, periodEnd, onGenerate, taxRate }: ListTabProps<OperatingExpenseRow> & { people: ReadonlyMap<string, PersonInfo> }) {
  const { t } = useTranslation("expenses");
  const categoryText = (c: string) => { const key = categoryLabelKey(c); return key ? t(key) : c; };
  const update = useUpdateOperatingExpense();
  const [search, setSearch] = useState("");
  const [filters, setFilters] = useState<Filters>({ category: "all", status: "all", billable: "all" });
  const listed = useMemo(() => listedExpenses(rows, periodStart, periodEnd, search, filters), [rows, periodStart, periodEnd, search, filters]);
  const billable = useMemo(() => expenseItems(listed, taxRate), [listed, taxRate]);
  const statusOptions = REIMBURSEMENT_STATUS_OPTIONS.map((o) => ({ value: o.value, label: t(o.labelKey), color: o.color }));
  const set = (key: keyof Filters) => (value: string) => setFilters((f) => ({ ...f, [key]: value }));
  const labels = { dept: t("tooltipDept"), team: t("tooltipTeam"), role: t("tooltipRole") };

  const changeStatus = (row: OperatingExpenseRow, status: string) =>
    update.mutate({ id: row.id, data: { reimbursement_status: status } }, { onSuccess: () => toast.success(t("statusUpdatedToast")), onError: () => toast.error(t("failedToUpdateStatusToast")) });

  return (
    <div className="flex flex-col gap-3">
      <div data-tour="expense-operating-filters">
        <ExpenseListToolbar
          searchValue={search}
          onSearchChange={setSearch}
          searchPlaceholder={t("searchExpenses")}
          addButtonLabel={canEdit ? t("addNewExpense") : undefined}
          onAdd={canEdit ? onAdd : undefined}
          addButtonDataTour="expense-create"
          trailingActions={<GenerateInvoicesAction items={billable} canEdit={canEdit} onGenerate={onGenerate} />}
          filters={[
            { id: "category", label: t("allCategories"), icon: Tag, value: filters.category, onChange: set("category"), options: [{ value: "all", label: t("allCategories") }, ...CATEGORIES.map((c) => ({ value: c, label: categoryText(c), dotColor: `var(--color-${expenseCategoryColor(c)})` }))] },
            { id: "status", label: t("filterAllStatuses"), icon: Activity, value: filters.status, onChange: set("status"), options: [{ value: "all", label: t("filterAllStatuses") }, ...statusOptions.map((o) => ({ value: o.value, label: o.label, dotColor: `var(--color-${o.color})` }))] },
            { id: "billable", label: t("filterBillable"), icon: DollarSign, value: filters.billable, onChange: set("billable"), options: [
              { value: "all", label: t("filterAll") }, { value: "yes", label: t("filterBillable"), dotColor: "var(--color-sage)" }, { value: "no", label: t("filterNonBillable"), dotColor: "var(--color-slate)" },
            ] },
          ]}
        />
      </div>
      {listed.length === 0 ? (
        <EmptyState icon={Receipt} title={t("noOperatingExpensesFound")} description={t("noExpensesDesc")} {...(canEdit ? { action: { label: t("addNewExpense"), onClick: onAdd } } : {})} />
      ) : (
        <ListTable
          minWidth={1200}
          dataTour="expense-operating-table"
          head={[t("colDate"), t("colDescription"), t("colEmployee"), t("colClient"), t("colProject"), t("colAmount"), t("colCategory"), t("colStatus"), t("colBilling"), ""]}
        >
          {listed.map((row) => {
            const status = optionOf(REIMBURSEMENT_STATUS_OPTIONS, row.approvalStatus);
            const editable = canEdit && !row.isSystemGenerated;
            return (
              <tr key={row.id} className={rowLook}>
                <td className={cell}>{shortDate(row.date)}</td>
                <td className={cell}>
                  <span className="inline-flex items-center gap-1.5">
                    {row.name}
                    {row.isSystemGenerated ? (
                      <Tooltip content={t("systemGeneratedTooltip")} maxWidth={240}>
                        <span className="inline-flex items-center rounded border border-border bg-muted px-1 py-0.5"><Lock aria-label={t("systemGeneratedTooltip")} className="h-3 w-3" /></span>
                      </Tooltip>
                    ) : null}
                  </span>
                </td>
                <td className={cell}><EmployeeChip name={row.employeeName} {...(people.get(row.employeeId) ?? {})} labels={labels} /></td>
                <td className={cell}>{row.clientName || "—"}</td>
                <td className={cell}><ProjectsCell names={row.projectNames} /></td>
                <td className={`${cell} font-semibold`}>{formatMoney(row.amount, row.currency)}</td>
                <td className={cell}><CategoryBadge value={row.category} /></td>
                <td className={cell}>
                  {canEdit ? (
                    <StatusPillMenu label={t("colStatus")} value={row.approvalStatus} options={statusOptions} onChange={(v) => changeStatus(row, v)} />
                  ) : (
                    <HelpStatusBadge status={status ? t(status.labelKey) : row.approvalStatus} color={status?.color ?? "idle"} {...(status?.helpKey ? { tooltip: t(status.helpKey) } : {})} />
                  )}
                </td>
                <td className={cell}><BillingStatusBadge raw={row.billingStatus} /></td>
                <td className={cell}><RowActions onView={() => onView(row)} onEdit={editable ? () => onEdit(row) : undefined} onDelete={editable ? () => onDelete(row) : undefined} /></td>
              </tr>
            );
          })}
          <tr className="bg-muted/50 font-semibold">
            <td className={cell} colSpan={5}>{t("totalLabel")} · {listed.length} {listed.length === 1 ? t("expenseSingular") : t("expensePlural")}</td>
            <td className={cell} colSpan={5}>
              <span data-testid="expenses-total">{totalsText(listed, (r) => r.amount)}</span>
              <TotalsInfo
                label={t("operatingExpensesTotalsTooltipAria")}
                title={t("operatingExpensesTotalsTitle")}
                lines={[
                  [t("overviewPending"), totalsText(listed.filter((r) => r.approvalStatus === "pending"), (r) => r.amount)],
                  [t("expenseReimbursedStatus"), totalsText(listed.filter((r) => r.approvalStatus === "reimbursed"), (r) => r.amount)],
                  [t("totalLabel"), `= ${totalsText(listed, (r) => r.amount)}`],
                ]}
              />
            </td>
          </tr>
        </ListTable>
      )}
    </div>
  );
}
