// `VendorBillDetailModal`: one stored bill, its money with what is paid and
// still due, its recurrence, client and projects, and its dates.
import { formatDistanceToNow, isValid, parseISO } from "date-fns";
import { FileText } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { formatMoney } from "../../../lib/money-format";
import { AccentBadge } from "../../billing/modal-parts";
import { MINUS } from "../../billing/vocabulary";
import { billFigures, clampPercent } from "../figures";
import { toPaymentStatus } from "../rows";
import { billAccent, paymentAccent, recurringAccent } from "../vocabulary";
import { BillableToClientBlock, ClientBillingStatusBlock, COMPLETE_GREEN as GREEN, ShareBar } from "./client-billing-blocks";
import { Block, ClientProjectsBlock, DetailFrame, DocumentLink, SystemAccentBadge, Tile, detailDate, systemLabel } from "./detail-frame";

type Stored = Record<string, unknown>;
const AMBER = "#FFC107";

export type VendorBillDetailModalProps = {
  open: boolean;
  onClose: () => void;
  bill: Stored | null | undefined;
  clientName?: string;
  projectName?: string;
  projectNames?: readonly string[];
  onEdit?: (() => void) | undefined;
  onDelete?: (() => void) | undefined;
};

const str = (v: unknown) => (typeof v === "string" ? v : "");

export function VendorBillDetailModal({ open, onClose, bill, clientName = "", projectName = "", projectNames = [], onEdit, onDelete }: VendorBillDetailModalProps) {
  const { t } = useTranslation(["expenses", "billing", "common"]);
  if (!bill) return null;
  const status = str(bill.status) || "draft";
  const money = (n: number) => formatMoney(n, str(bill.currency) || "EUR");
  const f = billFigures(bill);
  const projects = projectNames.length > 0 ? projectNames : projectName ? [projectName] : [];
  const payment = toPaymentStatus(status);

  const main = (
    <>
      <Block title={t("sectionFinancialDetails")}>
        <div className="space-y-1 text-sm">
          <Line label={t("netAmountLabel")} value={money(f.net)} />
          {typeof bill.vat_rate === "number" && bill.vat_rate > 0 ? <Line label={`VAT (${bill.vat_rate}%)`} value={money(f.vat)} /> : null}
          <div className="my-1 border-t border-border" />
          <Line label={t("totalLabel")} value={money(f.total)} large />
          {f.paid > 0 ? <Line label={t("paidLabel")} value={`${MINUS}${money(f.paid)}`} color={GREEN} /> : null}
          {f.paid > 0 && f.balance > 0 ? (
            <div className="border-t border-dashed border-border pt-1">
              <Line label={t("billing:balanceDueText")} value={money(f.balance)} color={AMBER} />
            </div>
          ) : null}
        </div>
      </Block>
      {bill.is_recurring === true ? <RecurringBlock bill={bill} /> : null}
      {str(bill.description) ? (
        <Block title={t("sectionDescription")}>
          <p className="text-sm whitespace-pre-wrap">{str(bill.description)}</p>
        </Block>
      ) : null}
      <ClientProjectsBlock title={t("sectionClientProjects")} clientName={clientName} projectNames={projects} />
      {str(bill.notes) ? (
        <Block title={t("sectionNotes")}>
          <p className="text-sm whitespace-pre-wrap">{str(bill.notes)}</p>
        </Block>
      ) : null}
      {str(bill.invoice_url) ? (
        <Block title={t("sectionAttachment")}>
          <DocumentLink url={bill.invoice_url} label={t("viewInvoiceLink")} />
        </Block>
      ) : null}
    </>
  );

  const overdue = status === "overdue";
  const due = parseISO(str(bill.due_date));
  const side = (
    <>
      <Block title={t("sectionStatus")}>
        <SystemAccentBadge value={status} accent={billAccent(status)} />
      </Block>
      <Block title={t("sectionPayment")}>
        <SystemAccentBadge value={payment} accent={paymentAccent(payment)} />
      </Block>
      <Block title={t("sectionCategory")}>
        <p className="text-sm">{systemLabel(bill.category)}</p>
      </Block>
      <BillableToClientBlock record={bill} />
      <ClientBillingStatusBlock record={bill} />
      <Block title={t("sectionDates")}>
        <div className="space-y-2">
          <Tile
            label={t("dueDateText")}
            className={cn(overdue && "border-destructive/50 bg-destructive/10")}
            value={
              <>
                {detailDate(bill.due_date)}
                {overdue && isValid(due) ? <span className="block text-xs text-destructive">{formatDistanceToNow(due)} overdue</span> : null}
              </>
            }
          />
          {str(bill.paid_date) ? <Tile label={t("paidDateText")} value={<span style={{ color: GREEN }}>{detailDate(bill.paid_date)}</span>} /> : null}
          <Tile label={t("createdText")} value={detailDate(bill.created_at)} />
        </div>
      </Block>
      {f.paid > 0 || f.balance > 0 ? <PaymentSummary figures={f} money={money} /> : null}
      <Block title={t("billing:sectionDetails")}>
        <div className="space-y-1 text-sm">
          {str(bill.currency) ? <p>{t("currencyLabel")}: {str(bill.currency)}</p> : null}
          {bill.is_recurring === true ? <p>{t("sectionRecurring")}: {capitalised(str(bill.recurring_frequency)) || t("common:yes")}</p> : null}
        </div>
      </Block>
    </>
  );

  return (
    <DetailFrame
      open={open}
      onClose={onClose}
      accent={billAccent(status)}
      icon={FileText}
      chip={str(bill.bill_number) || "—"}
      badge={<SystemAccentBadge value={status} accent={billAccent(status)} />}
      title={str(bill.vendor_name)}
      main={main}
      side={side}
      onEdit={onEdit}
      onDelete={onDelete}
    />
  );
}

const capitalised = (s: string) => (s ? s[0]?.toUpperCase() + s.slice(1) : "");

function Line({ label, value, color, large = false }: { label: string; value: string; color?: string; large?: boolean }) {
  return (
    <div className={cn("flex items-center justify-between gap-3", large && "text-base font-semibold")}>
      <span className="text-muted-foreground">{label}</span>
      <span style={color ? { color } : undefined}>{value}</span>
    </div>
  );
}

function RecurringBlock({ bill }: { bill: Stored }) {
  const { t, i18n } = useTranslation(["expenses", "common"]);
  const freq = str(bill.recurring_frequency);
  const freqKey = `recurringFrequency_${freq}`;
  const occurrences = typeof bill.recurring_occurrence_number === "number" ? bill.recurring_occurrence_number : 0;
  return (
    <Block title={t("sectionRecurringSchedule")}>
      <div className="space-y-1 rounded-md bg-primary/10 p-3 text-sm">
        <div className="flex items-center gap-2">
          <span className="font-semibold">{freq ? (i18n.exists(freqKey, { ns: "expenses" }) ? t(freqKey) : freq) : t("common:yes")}</span>
          {str(bill.recurring_status) ? <AccentBadge accent={recurringAccent(bill.recurring_status)}>{systemLabel(bill.recurring_status)}</AccentBadge> : null}
        </div>
        {str(bill.next_generation_date) ? <Line label={t("nextBillGenerationText")} value={detailDate(bill.next_generation_date)} /> : null}
        {str(bill.last_generated_date) ? <Line label={t("lastGeneratedText")} value={detailDate(bill.last_generated_date)} /> : null}
        {occurrences > 0 ? <Line label={t("occurrencesGeneratedText")} value={String(occurrences)} /> : null}
        {str(bill.recurring_parent_id) ? <p className="text-xs text-muted-foreground">{t("generatedFromRecurringBillTemplateLabel")}</p> : null}
      </div>
    </Block>
  );
}

function PaymentSummary({ figures, money }: { figures: ReturnType<typeof billFigures>; money: (n: number) => string }) {
  const { t } = useTranslation(["expenses", "billing"]);
  const settled = figures.paidPercent >= 100;
  return (
    <Block title={t("sectionPaymentSummary")}>
      <div className="space-y-1 text-sm">
        <Line label={t("amountLabel")} value={money(figures.total)} />
        <Line label={t("paidLabel")} value={money(figures.paid)} color={GREEN} />
        {figures.balance > 0 ? <Line label={t("billing:balanceText")} value={money(figures.balance)} color={AMBER} /> : null}
        <ShareBar
          percent={clampPercent(figures.paidPercent)}
          color={settled ? GREEN : AMBER}
          whole={settled}
          wholeLabel={t("fullySettledLabel")}
          partLabel={`${Math.round(figures.paidPercent)}% paid`}
        />
      </div>
    </Block>
  );
}
