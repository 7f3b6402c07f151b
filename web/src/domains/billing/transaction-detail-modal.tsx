// `TransactionDetailModal`: one ledger entry with its signed amount, the
// balance after it, its details, the invoice it pays and, while it is
// pending, the actions that settle or remove it. Drawn above every other
// layer; the opener performs what the user chooses.
import { ArrowUpRight, CalendarDays, Copy, CreditCard, FileText, Hash, Wallet, CircleDot } from "lucide-react";
import { useTranslation } from "react-i18next";

import { iconButton } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { dateLocale } from "../../lib/date-locale";
import { formatMoney } from "../../lib/money-format";
import { toast } from "../../ui/toast/toast-store";
import { ActionsSection, LedgerDetailFrame, LinkedRecordSection, TextSection } from "./ledger-detail-frame";
import { AccentBadge, DetailTile, SectionLabel } from "./modal-parts";
import type { TransactionView } from "./billing-views";
import { shortDate } from "./dates";
import { paymentMethodKey, storedWords, transactionStatusStyle, transactionTypeStyle } from "./vocabulary";

export type TransactionDetailModalProps = {
  open: boolean;
  onClose: () => void;
  transaction: TransactionView | null | undefined;
  onStatusChange?: (id: string, status: "completed" | "failed") => void;
  onDelete?: (id: string) => void;
  onViewInvoice?: (invoiceId: string) => void;
};

export function TransactionDetailModal(props: TransactionDetailModalProps) {
  if (!props.open || !props.transaction) return null;
  return <OpenTransactionDetail {...props} transaction={props.transaction} />;
}

function OpenTransactionDetail({ onClose, transaction: tx, onStatusChange, onDelete, onViewInvoice }: TransactionDetailModalProps & { transaction: TransactionView }) {
  const { t } = useTranslation(["billing", "common"]);
  const type = transactionTypeStyle(tx.type);
  const status = transactionStatusStyle(tx.status);
  const methodKey = paymentMethodKey(tx.paymentMethod);
  const showActions = tx.status === "pending" && Boolean(onStatusChange || onDelete);

  const copyReference = async () => {
    try {
      await navigator.clipboard.writeText(tx.reference);
      toast.success(t("referenceCopiedToast"));
    } catch {
      // The clipboard may be refused; nothing was copied, nothing to tell.
    }
  };

  return (
    <LedgerDetailFrame onClose={onClose} kind={type} kindLabel={t(type.labelKey)} number={tx.reference} title={tx.description}>
      <section>
        <SectionLabel>{t("sectionTransactionSummary")}</SectionLabel>
        <div className="space-y-2 rounded-md border border-border bg-muted/30 p-3">
          <div className="flex items-center justify-between gap-3">
            <span className="flex items-center gap-2 text-sm text-muted-foreground">
              <Wallet aria-hidden="true" className="h-4 w-4" />
              {t("amountLabel")}
            </span>
            <span className="text-xl font-semibold tabular-nums text-foreground">{`${type.sign}${formatMoney(tx.amount, tx.currency)}`}</span>
          </div>
          <div className="flex items-center justify-between gap-3 border-t border-border pt-2 text-sm">
            <span className="text-muted-foreground">{t("balanceAfterLabel")}</span>
            <span className="tabular-nums">{formatMoney(tx.balance, tx.currency)}</span>
          </div>
        </div>
      </section>
      <section>
        <SectionLabel>{t("sectionDetails")}</SectionLabel>
        <div className="grid grid-cols-2 gap-2">
          <DetailTile icon={CalendarDays} label={t("dateLabel")} value={shortDate(tx.date, dateLocale())} />
          <DetailTile icon={CreditCard} label={t("paymentMethodLabel")} value={methodKey ? t(methodKey) : storedWords(tx.paymentMethod)} />
          <DetailTile icon={CircleDot} label={t("statusLabel")} value={<AccentBadge accent={status.accent}>{t(status.labelKey)}</AccentBadge>} />
          <DetailTile
            icon={Hash}
            label={t("referenceLabel")}
            value={
              <span className="flex items-center gap-1.5">
                <span className="min-w-0 truncate font-mono text-xs">{tx.reference}</span>
                <button
                  type="button"
                  className={cn(iconButton, "h-6 w-6")}
                  title={t("dialogCopyReferenceTitle")}
                  aria-label={t("dialogCopyReferenceTitle")}
                  onClick={() => void copyReference()}
                >
                  <Copy aria-hidden="true" className="h-3 w-3" />
                </button>
              </span>
            }
          />
        </div>
      </section>
      <TextSection label={t("sectionDescription")} text={tx.description} />
      {tx.invoice_id ? (
        <LinkedRecordSection
          label={t("sectionRelatedInvoice")}
          accent={type.accent}
          icon={FileText}
          number={tx.invoice_id}
          caption={t("paymentLinkedToInvoice")}
          onOpen={onViewInvoice ? () => onViewInvoice(tx.invoice_id as string) : undefined}
          arrow={onViewInvoice ? <ArrowUpRight aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" /> : null}
        />
      ) : null}
      {showActions ? (
        <ActionsSection
          label={t("sectionActions")}
          actions={[
            ...(onStatusChange
              ? [
                  { key: "completed", label: t("markCompletedBtn"), onClick: () => onStatusChange(tx.id, "completed") },
                  { key: "failed", label: t("markFailedBtn"), onClick: () => onStatusChange(tx.id, "failed") },
                ]
              : []),
            ...(onDelete ? [{ key: "delete", label: t("common:delete"), danger: true, onClick: () => onDelete(tx.id) }] : []),
          ]}
        />
      ) : null}
    </LedgerDetailFrame>
  );
}

