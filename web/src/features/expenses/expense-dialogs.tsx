// Every dialog the expenses page opens: the three forms, the three detail
// modals (fed from all rows, and kept on the last row found while a record
// that vanished on a refresh is still shown), the delete confirmation and
// the export of the open list.
import { useRef } from "react";
import { useTranslation } from "react-i18next";

import { ConfirmDialog } from "../../ui/dialogs/confirm-dialog";
import { ExportDialog } from "../../ui/export/export-dialog";
import { CompanyAssetDetailModal } from "../../domains/expenses/details/company-asset-detail-modal";
import { OperatingExpenseDetailModal } from "../../domains/expenses/details/operating-expense-detail-modal";
import { VendorBillDetailModal } from "../../domains/expenses/details/vendor-bill-detail-modal";
import { CompanyAssetFormDialog } from "../../domains/expenses/forms/company-asset-form-dialog";
import { OperatingExpenseFormDialog } from "../../domains/expenses/forms/operating-expense-form-dialog";
import { VendorBillFormDialog } from "../../domains/expenses/forms/vendor-bill-form-dialog";
import type { CompanyAssetRow, OperatingExpenseRow, StoredRecord, VendorBillRow } from "../../domains/expenses/rows";
import { expenseExport, type ListTab, type PeriodRecords } from "./expense-export";
import type { ExpenseRows } from "./use-expense-rows";
import type { ExpenseKind, useExpenseSaves } from "./use-expense-saves";

export type DialogState = {
  form: { kind: ExpenseKind; edit?: StoredRecord } | null;
  detail: { kind: ExpenseKind; id: string } | null;
  exporting: boolean;
};

export type ExpenseActions = {
  edit: (kind: ExpenseKind, row: { id: string; _raw: StoredRecord }) => void;
  remove: (kind: ExpenseKind, row: VendorBillRow | OperatingExpenseRow | CompanyAssetRow) => void;
};

type Props = {
  state: DialogState;
  set: (next: Partial<DialogState>) => void;
  data: ExpenseRows;
  saves: ReturnType<typeof useExpenseSaves>;
  actions: ExpenseActions;
  can: Record<ExpenseKind, boolean>;
  exportTab: ListTab | null;
  period: PeriodRecords;
};

// The row shown for a detail id, or the last one found while it is gone.
function useShownRow<R extends { id: string }>(rows: readonly R[], id: string | null): R | null {
  const last = useRef<R | null>(null);
  if (!id) {
    last.current = null;
    return null;
  }
  const found = rows.find((r) => r.id === id);
  if (found) last.current = found;
  return last.current;
}

export function ExpenseDialogs({ state, set, data, saves, actions, can, exportTab, period }: Props) {
  const { t } = useTranslation(["expenses", "common"]);
  const form = state.form;
  const detail = state.detail;
  const bill = useShownRow(data.bills, detail?.kind === "bill" ? detail.id : null);
  const expense = useShownRow(data.expenses, detail?.kind === "expense" ? detail.id : null);
  const asset = useShownRow(data.assets, detail?.kind === "asset" ? detail.id : null);
  const closeForm = () => set({ form: null });
  const submit = (kind: ExpenseKind) => async (body: object) => {
    if (await saves.save(kind, form?.edit?.id, body as Record<string, unknown>)) closeForm();
  };
  const formProps = (kind: ExpenseKind) => ({ open: form?.kind === kind, onClose: closeForm, onSubmit: submit(kind), ...(form?.kind === kind && form.edit ? { editData: form.edit } : {}) });
  const closeDetail = () => set({ detail: null });
  const detailActions = (kind: ExpenseKind, row: VendorBillRow | OperatingExpenseRow | CompanyAssetRow | null, allowed: boolean) =>
    row && allowed
      ? { onEdit: () => { closeDetail(); actions.edit(kind, row); }, onDelete: () => { closeDetail(); actions.remove(kind, row); } }
      : {};
  const setup = exportTab ? expenseExport(exportTab, period, t) : null;
  const pending = saves.pending;

  return (
    <>
      <VendorBillFormDialog {...formProps("bill")} />
      <OperatingExpenseFormDialog {...formProps("expense")} />
      <CompanyAssetFormDialog {...formProps("asset")} />
      <VendorBillDetailModal
        open={Boolean(bill)}
        onClose={closeDetail}
        bill={bill?._raw}
        clientName={bill?.clientName ?? ""}
        projectName={bill?.projectName ?? ""}
        projectNames={bill?.projectNames ?? []}
        {...detailActions("bill", bill, can.bill)}
      />
      <OperatingExpenseDetailModal
        open={Boolean(expense)}
        onClose={closeDetail}
        expense={expense?._raw}
        employeeName={expense?.employeeName ?? ""}
        clientName={expense?.clientName ?? ""}
        projectNames={expense?.projectNames ?? []}
        {...detailActions("expense", expense, can.expense && !expense?.isSystemGenerated)}
      />
      <CompanyAssetDetailModal
        open={Boolean(asset)}
        onClose={closeDetail}
        asset={asset?._raw}
        assignedToName={asset?.assignedTo}
        clientName={asset?.clientName === "—" ? "" : (asset?.clientName ?? "")}
        projectNames={(asset?.projectIds ?? []).map((id) => data.projectNames.get(id) ?? id)}
        {...detailActions("asset", asset, can.asset)}
      />
      <ConfirmDialog
        open={Boolean(pending)}
        onClose={saves.cancelDeletion}
        onConfirm={saves.confirmDeletion}
        variant="danger"
        title={t("confirmDeletion")}
        description={`Are you sure you want to delete this ${pending?.label || "item"}? This action cannot be undone.`}
        confirmLabel={saves.confirmLabel}
      />
      {setup ? (
        <ExportDialog
          open={state.exporting}
          onClose={() => set({ exporting: false })}
          title={t("exportDialogTitle", { title: setup.title })}
          data={setup.rows}
          sections={setup.sections}
          filename={setup.filename}
          pdfTitle={setup.title}
        />
      ) : null}
    </>
  );
}
