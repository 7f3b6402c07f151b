// `OperatingExpenseDetailModal`: one stored expense with its reimbursement
// status; one an AI employee's subscription wrote says so.
import { Lock, Receipt, User } from "lucide-react";
import { useTranslation } from "react-i18next";

import { formatMoney } from "../../../lib/money-format";
import { reimbursementAccent } from "../vocabulary";
import { BillableToClientBlock, ClientBillingStatusBlock } from "./client-billing-blocks";
import { Block, ClientProjectsBlock, DetailFrame, DocumentLink, SystemAccentBadge, Tile, detailDate, systemLabel } from "./detail-frame";

type Stored = Record<string, unknown>;
const str = (v: unknown) => (typeof v === "string" ? v : "");

export type OperatingExpenseDetailModalProps = {
  open: boolean;
  onClose: () => void;
  expense: Stored | null | undefined;
  employeeName?: string;
  clientName?: string;
  projectNames?: readonly string[];
  onEdit?: (() => void) | undefined;
  onDelete?: (() => void) | undefined;
};

export function OperatingExpenseDetailModal({ open, onClose, expense, employeeName = "", clientName = "", projectNames = [], onEdit, onDelete }: OperatingExpenseDetailModalProps) {
  const { t } = useTranslation(["expenses", "billing", "common"]);
  if (!expense) return null;
  const status = str(expense.reimbursement_status) || "pending";
  const accent = reimbursementAccent(status);
  const amount = typeof expense.amount === "number" ? expense.amount : 0;
  const byAi = (expense.metadata as Stored | undefined)?.source === "ai_employee";
  const aiName = employeeName.trim();
  const category = str(expense.category);

  const main = (
    <>
      <Block title={t("sectionFinancialDetails")}>
        <div className="grid grid-cols-2 gap-3">
          <Tile label={t("amountLabel")} value={<span className="text-xl font-semibold">{formatMoney(amount, str(expense.currency) || "EUR")}</span>} />
          <Tile label={t("expenseDateLabel")} value={<span className="text-xl font-semibold">{detailDate(expense.expense_date)}</span>} />
        </div>
      </Block>
      {employeeName ? (
        <Block title={t("sectionSubmittedBy")}>
          <p className="flex items-center gap-2 text-sm">
            <User aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
            {employeeName}
          </p>
        </Block>
      ) : null}
      <ClientProjectsBlock title={t("sectionClientProjects")} clientName={clientName} projectNames={projectNames} />
      {byAi ? (
        <Block title={t("sectionManagedBy")}>
          <p className="flex items-start gap-2 text-sm">
            <Lock aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-muted-foreground" />
            {aiName ? t("managedByAiNamed", { name: aiName }) : t("managedByAi")}
          </p>
        </Block>
      ) : null}
      {str(expense.notes) ? (
        <Block title={t("sectionNotes")}>
          <p className="text-sm whitespace-pre-wrap">{str(expense.notes)}</p>
        </Block>
      ) : null}
      {str(expense.receipt_url) ? (
        <Block title={t("sectionReceipt")}>
          <DocumentLink url={expense.receipt_url} label={t("viewReceipt")} />
        </Block>
      ) : null}
    </>
  );

  const updated = str(expense.updated_at);
  const side = (
    <>
      <Block title={t("reimbursementStatusLabel")}>
        <SystemAccentBadge value={status} accent={accent} />
      </Block>
      <Block title={t("sectionCategory")}>
        <p className="text-sm">{systemLabel(category)}</p>
      </Block>
      <BillableToClientBlock record={expense} />
      <ClientBillingStatusBlock record={expense} />
      <Block title={t("sectionDates")}>
        <div className="space-y-2">
          <Tile label={t("expenseDateText")} value={detailDate(expense.expense_date)} />
          <Tile label={t("createdText")} value={detailDate(expense.created_at)} />
          {updated && updated !== str(expense.created_at) ? <Tile label={t("updatedText")} value={detailDate(updated)} /> : null}
        </div>
      </Block>
      {str(expense.currency) ? (
        <Block title={t("billing:sectionDetails")}>
          <p className="text-sm">{t("currencyLabel")}: {str(expense.currency)}</p>
        </Block>
      ) : null}
    </>
  );

  return (
    <DetailFrame
      open={open}
      onClose={onClose}
      accent={accent}
      icon={Receipt}
      chip={category ? systemLabel(category) : undefined}
      badge={<SystemAccentBadge value={status} accent={accent} />}
      title={str(expense.description)}
      main={main}
      side={side}
      onEdit={onEdit}
      onDelete={onDelete}
    />
  );
}
