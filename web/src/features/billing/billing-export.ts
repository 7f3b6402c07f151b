// What the billing page exports from its active tab: that tab's records of
// the period (its own search and filters do not narrow them), with each
// amount written in its record's currency, never in one currency for all.
// Codes are written as stored. Pure apart from the texts it is given.
import type { TFunction } from "i18next";

import type { InvoiceView, TransactionView } from "../../domains/billing/billing-views";
import type { SupportBillableItem } from "../../domains/billing/billable-item-detail-modal";
import { moneyInRowCurrency, type ExportRow, type ExportSection } from "../../ui/export/export-columns";

export type ExportTab = "invoices" | "transactions" | "support";

export type ExportSetup = {
  title: string;
  description: string;
  filename: string;
  pdfTitle: string;
  sections: ExportSection[];
  rows: ExportRow[];
};


export type ExportRecords = {
  invoices: readonly InvoiceView[];
  transactions: readonly TransactionView[];
  support: readonly SupportBillableItem[];
};

export function exportSetup(tab: ExportTab, records: ExportRecords, t: TFunction): ExportSetup {
  if (tab === "invoices") {
    const rows = records.invoices.map((i) => ({ ...i }) as ExportRow);
    return {
      title: t("exportInvoicesTitle"),
      description: t("exportInvoicesDesc", { count: rows.length }),
      filename: "invoices-export",
      pdfTitle: t("exportInvoicesPdfTitle"),
      rows,
      sections: [
        {
          key: "details",
          label: t("exportInvoiceDetails"),
          columns: [
            { key: "number", header: t("exportInvoiceNumber") },
            { key: "client", header: t("exportClient") },
            { key: "issueDate", header: t("exportIssueDate") },
            { key: "dueDate", header: t("exportDueDate") },
          ],
        },
        {
          key: "amounts",
          label: t("exportAmounts"),
          columns: [
            { key: "amount", header: t("amountCol"), format: moneyInRowCurrency },
            { key: "paid", header: t("paidCol"), format: moneyInRowCurrency },
            { key: "status", header: t("statusCol") },
          ],
        },
      ],
    };
  }
  if (tab === "transactions") {
    const rows = records.transactions.map((x) => ({ ...x }) as ExportRow);
    return {
      title: t("exportTransactionsTitle"),
      description: t("exportTransactionsDesc", { count: rows.length }),
      filename: "transactions-export",
      pdfTitle: t("exportTransactionsPdfTitle"),
      rows,
      sections: [
        {
          key: "info",
          label: t("exportTransactionInfo"),
          columns: [
            { key: "date", header: t("dateCol") },
            { key: "reference", header: t("referenceCol") },
            { key: "description", header: t("descriptionCol") },
            { key: "type", header: t("typeCol") },
          ],
        },
        {
          key: "financial",
          label: t("exportFinancial"),
          columns: [
            { key: "amount", header: t("amountCol"), format: moneyInRowCurrency },
            { key: "status", header: t("statusCol") },
            { key: "paymentMethod", header: t("exportPaymentMethod") },
          ],
        },
      ],
    };
  }
  const rows = records.support.map((s) => ({ ...s }) as ExportRow);
  return {
    title: t("exportSupportBillingTitle"),
    description: t("exportSupportDesc", { count: rows.length }),
    filename: "support-billing-export",
    pdfTitle: t("exportSupportPdfTitle"),
    rows,
    sections: [
      {
        key: "ticket",
        label: t("exportTicketInfo"),
        columns: [
          { key: "ticketNumber", header: t("ticketHashLabel") },
          { key: "type", header: t("typeCol") },
          { key: "client", header: t("clientCol") },
          { key: "title", header: t("descriptionCol") },
        ],
      },
      {
        key: "billing",
        label: t("exportBilling"),
        columns: [
          { key: "hours", header: t("hoursCol") },
          { key: "rate", header: t("rateCol"), format: moneyInRowCurrency },
          { key: "amount", header: t("amountCol"), format: moneyInRowCurrency },
          { key: "billingStatus", header: t("exportBillingStatus") },
        ],
      },
    ],
  };
}
