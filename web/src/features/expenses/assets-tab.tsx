// `CompanyAssetsTab`: what the company bought in the period (or holds with
// no purchase date), who holds it, what it cost and is worth now.
import { Activity, Layers, Package, Tag, UserCheck } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { translateSystemLabel } from "../../api/records/system-labels";
import { formatCurrencyTotals, formatMoney } from "../../lib/money-format";
import { EmptyState } from "../../ui/blocks/empty-state";
import { assetItems, assetTotals } from "../../domains/expenses/figures";
import { assetInPeriod } from "../../domains/expenses/period";
import { UNASSIGNED, type CompanyAssetRow } from "../../domains/expenses/rows";
import { ASSET_STATUS_OPTIONS, ASSET_TYPE_COLORS, assetStatusOption, assetTypeIcon } from "../../domains/expenses/vocabulary";
import { BillingStatusBadge, HelpStatusBadge } from "../../domains/expenses/widgets/list-badges";
import { EmployeeChip } from "../../domains/expenses/widgets/people-cells";
import { ExpenseListToolbar } from "./expense-list-toolbar";
import { GenerateInvoicesAction, ListTable, RowActions, TotalsInfo, cell, contains, rowLook } from "./list-parts";
import type { PersonInfo } from "./use-expense-rows";
import type { ListTabProps } from "./vendor-bills-tab";

type Filters = { type: string; status: string; assignment: string };

export function listedAssets(rows: readonly CompanyAssetRow[], start: Date, end: Date, search: string, f: Filters): CompanyAssetRow[] {
  return rows.filter(
    (r) =>
      assetInPeriod(r.purchaseDate, start, end) &&
      (!search || contains(r.name, search) || contains(r.tag, search)) &&
      (f.type === "all" || r.category === f.type) &&
      (f.status === "all" || r.status === f.status) &&
      (f.assignment === "all" || (f.assignment === "unassigned") === (r.assignedTo === UNASSIGNED)),
  );
}

export function CompanyAssetsTab({ rows, people, onAdd, onEdit, onDelete, onView, canEdit, periodStart, periodEnd, onGenerate, taxRate }: ListTabProps<CompanyAssetRow> & { people: ReadonlyMap<string, PersonInfo> }) {
  const { t } = useTranslation(["expenses", "common"]);
  useTranslation("systemLabels");
  const [search, setSearch] = useState("");
  const [filters, setFilters] = useState<Filters>({ type: "all", status: "all", assignment: "all" });
  const listed = useMemo(() => listedAssets(rows, periodStart, periodEnd, search, filters), [rows, periodStart, periodEnd, search, filters]);
  const totals = assetTotals(listed);
  const billable = useMemo(() => assetItems(listed, taxRate), [listed, taxRate]);
  const set = (key: keyof Filters) => (value: string) => setFilters((f) => ({ ...f, [key]: value }));
  const labels = { dept: t("tooltipDept"), team: t("tooltipTeam"), role: t("tooltipRole") };
  const types = Object.entries(ASSET_TYPE_COLORS).map(([value, color]) => ({ value, label: t(`assetType${value}`), dotColor: `var(--color-${color})` }));

  return (
    <div className="flex flex-col gap-3">
      <div data-tour="expense-assets-filters">
        <ExpenseListToolbar
          searchValue={search}
          onSearchChange={setSearch}
          searchPlaceholder={t("searchAssets")}
          addButtonLabel={canEdit ? t("addNewAsset") : undefined}
          onAdd={canEdit ? onAdd : undefined}
          addButtonDataTour="expense-create"
          trailingActions={<GenerateInvoicesAction items={billable} canEdit={canEdit} onGenerate={onGenerate} />}
          filters={[
            { id: "type", label: t("allTypes"), icon: Layers, value: filters.type, onChange: set("type"), options: [{ value: "all", label: t("allTypes") }, ...types] },
            { id: "status", label: t("filterAllStatuses"), icon: Activity, value: filters.status, onChange: set("status"), options: [{ value: "all", label: t("filterAllStatuses") }, ...ASSET_STATUS_OPTIONS.map((o) => ({ value: o.value, label: t(o.labelKey), dotColor: `var(--color-${o.color})` }))] },
            { id: "assignment", label: t("filterAll"), icon: UserCheck, value: filters.assignment, onChange: set("assignment"), options: [
              { value: "all", label: t("filterAll") }, { value: "assigned", label: t("filterAssigned"), dotColor: "var(--color-sage)" }, { value: "unassigned", label: t("filterUnassigned"), dotColor: "var(--color-slate)" },
            ] },
          ]}
        />
      </div>
      {listed.length === 0 ? (
        <EmptyState icon={Package} title={t("noAssetsFound")} description={t("noAssetsDesc")} {...(canEdit ? { action: { label: t("addNewAsset"), onClick: onAdd } } : {})} />
      ) : (
        <ListTable minWidth={1080} dataTour="expense-assets-table" head={[t("assetColumn"), t("columnAssignedTo"), t("clientLabel"), t("purchaseColumn"), t("currentColumn"), t("statusLabel"), t("billingStatusLabel"), ""]}>
          {listed.map((row) => {
            const Icon = assetTypeIcon(row.category);
            const status = assetStatusOption(row.status);
            return (
              <tr key={row.id} className={rowLook}>
                <td className={cell}>
                  <span className="flex items-center gap-2">
                    <span className="inline-flex h-8 w-8 items-center justify-center rounded-md bg-muted"><Icon aria-hidden="true" className="h-4 w-4" /></span>
                    <span>
                      <span className="block font-medium">{row.name}</span>
                      <span className="flex items-center gap-1 text-xs text-muted-foreground"><Tag aria-hidden="true" className="h-3 w-3" />{translateSystemLabel(row.category, "entityType") || row.category}</span>
                    </span>
                  </span>
                </td>
                <td className={cell}><EmployeeChip name={row.assignedTo === UNASSIGNED ? t("unassignedLabel") : row.assignedTo} {...(people.get(row.assignedEmployeeId) ?? {})} labels={labels} /></td>
                <td className={cell}>{row.isBillable ? row.clientName : "—"}</td>
                <td className={cell}>{formatMoney(row.purchasePrice, row.currency)}</td>
                <td className={`${cell} font-semibold`}>{formatMoney(row.currentValue, row.currency)}</td>
                <td className={cell}><HelpStatusBadge status={status.labelKey ? t(status.labelKey) : row.status} color={status.color} {...(status.helpKey ? { tooltip: t(status.helpKey) } : {})} /></td>
                <td className={cell}>{row.isBillable ? <BillingStatusBadge raw={row.billingStatus} /> : "—"}</td>
                <td className={cell}><RowActions onView={() => onView(row)} onEdit={canEdit ? () => onEdit(row) : undefined} onDelete={canEdit ? () => onDelete(row) : undefined} /></td>
              </tr>
            );
          })}
          <tr className="bg-muted/50 font-semibold">
            <td className={cell} colSpan={3}>{t("totalLabel")} · {listed.length} {listed.length === 1 ? t("assetSingular") : t("assetPlural")}</td>
            <td className={cell}>{formatCurrencyTotals(totals.purchase)}</td>
            <td className={cell} colSpan={4}>
              <span data-testid="assets-total">{formatCurrencyTotals(totals.current)}</span>
              <TotalsInfo
                maxWidth={320}
                label={t("assetsTotalsTooltipAria")}
                title={t("assetsTotalsTitle")}
                lines={[
                  [t("purchaseColumn"), formatCurrencyTotals(totals.purchase)],
                  [t("depreciationLabel"), `− ${formatCurrencyTotals(totals.depreciation)}`],
                  [t("currentColumn"), `= ${formatCurrencyTotals(totals.current)}`],
                  [t("retentionLabel"), `${totals.retention}%`],
                ]}
              />
            </td>
          </tr>
        </ListTable>
      )}
    </div>
  );
}
