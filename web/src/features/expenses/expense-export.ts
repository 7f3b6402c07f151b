// What the expenses page exports from a list tab: that tab's records of the
// period (its search and filters do not narrow them), each amount written
// in its record's own currency. Pure apart from the texts it is given.
import type { TFunction } from "i18next";

import type { CompanyAssetRow, OperatingExpenseRow, VendorBillRow } from "../../domains/expenses/rows";
import { moneyInRowCurrency, type ExportRow, type ExportSection } from "../../ui/export/export-columns";

export type ListTab = "vendor-bills" | "operating" | "assets";
export type ExportSetup = { title: string; filename: string; sections: ExportSection[]; rows: ExportRow[] };

// The stored record stays out of the file.
const plain = (row: object): ExportRow => Object.fromEntries(Object.entries(row).filter(([key]) => key !== "_raw"));

export type PeriodRecords = { bills: readonly VendorBillRow[]; expenses: readonly OperatingExpenseRow[]; assets: readonly CompanyAssetRow[] };

export function expenseExport(tab: ListTab, records: PeriodRecords, t: TFunction): ExportSetup {
  const financial = (columns: ExportSection["columns"]): ExportSection => ({ key: "financial", label: t("exportFinancial"), columns });
  if (tab === "vendor-bills") {
    return {
      title: t("exportVendorBillsTitle"),
      filename: "vendor-bills-export",
      rows: records.bills.map(plain),
      sections: [
        { key: "bill-info", label: t("dialogBillInfoTitle"), columns: [
          { key: "vendorName", header: t("vendorNameLabel") }, { key: "billNumber", header: t("columnInvoiceNum") }, { key: "category", header: t("categoryLabel") },
        ] },
        financial([{ key: "dueDate", header: t("columnDueDate") }, { key: "amount", header: "Amount", format: moneyInRowCurrency }, { key: "currency", header: "Currency" }, { key: "status", header: "Status" }]),
      ],
    };
  }
  if (tab === "operating") {
    return {
      title: t("exportOperatingTitle"),
      filename: "operating-expenses-export",
      rows: records.expenses.map(plain),
      sections: [
        { key: "expense-info", label: t("dialogExpenseInfoTitle"), columns: [{ key: "name", header: "Description" }, { key: "category", header: "Category" }, { key: "date", header: "Date" }] },
        financial([{ key: "amount", header: "Amount", format: moneyInRowCurrency }, { key: "currency", header: "Currency" }, { key: "approvalStatus", header: "Status" }, { key: "employeeName", header: "Employee" }]),
      ],
    };
  }
  return {
    title: t("exportAssetsTitle"),
    filename: "assets-export",
    rows: records.assets.map(plain),
    sections: [
      { key: "asset-info", label: t("dialogAssetInfoTitle"), columns: [{ key: "name", header: "Name" }, { key: "category", header: "Category" }] },
      financial([
        { key: "purchasePrice", header: t("exportPurchaseCost"), format: moneyInRowCurrency }, { key: "currentValue", header: t("exportCurrentValue"), format: moneyInRowCurrency },
        { key: "currency", header: "Currency" }, { key: "status", header: "Status" }, { key: "assignedTo", header: t("exportAssignedTo") },
      ]),
    ],
  };
}
