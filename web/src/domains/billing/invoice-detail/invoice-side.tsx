// The side column of the invoice detail: status, client, project, dates,
// payment progress and details.
import { Building2, CalendarCheck, CalendarClock, Check } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { formatMoney } from "../../../lib/money-format";
import { AccentBadge, DetailTile, SectionLabel } from "../modal-parts";
import type { InvoiceView } from "../billing-views";
import { shortDate } from "../dates";
import { invoiceStatusStyle, titleWords } from "../vocabulary";
import { CollectionProgressBar } from "./collection-progress-bar";
import { balanceOf, collectedShare, overdueText } from "./invoice-figures";

const PAID_GREEN = "#4CAF50";
const BALANCE_AMBER = "#FFC107";

export type InvoiceSideProps = { invoice: InvoiceView; projectName: string; now: Date };

export function InvoiceSide({ invoice, projectName, now }: InvoiceSideProps) {
  const { t } = useTranslation(["billing", "common"]);
  const style = invoiceStatusStyle(invoice.status);
  const money = (n: number) => formatMoney(n, invoice.currency);
  const balance = balanceOf(invoice);
  const share = collectedShare(invoice);
  const overdue = invoice.status === "overdue";
  return (
    <>
      <section>
        <SectionLabel>{t("sectionStatus")}</SectionLabel>
        <AccentBadge accent={style.accent}>{t(style.labelKey)}</AccentBadge>
      </section>
      <section>
        <SectionLabel>{t("sectionClient")}</SectionLabel>
        <p className="flex items-center gap-2 text-sm text-foreground">
          <Building2 aria-hidden="true" className="h-4 w-4 shrink-0 text-muted-foreground" />
          <span className="min-w-0 break-words">{invoice.client}</span>
        </p>
      </section>
      {projectName ? (
        <section>
          <SectionLabel>{t("sectionProject")}</SectionLabel>
          <p className="text-sm break-words text-foreground">{projectName}</p>
        </section>
      ) : null}
      <section>
        <SectionLabel>{t("sectionDates")}</SectionLabel>
        <div className="grid grid-cols-2 gap-2">
          <DetailTile icon={CalendarCheck} label={t("issuedLabel")} value={shortDate(invoice.issueDate)} />
          <DetailTile
            icon={CalendarClock}
            label={t("dueDateLabel")}
            className={cn(overdue && "border-destructive/60 bg-destructive/10 text-destructive [&_svg]:text-destructive")}
            value={
              <>
                <span className={cn(overdue && "text-destructive")}>{shortDate(invoice.dueDate)}</span>
                {overdue ? <span className="block text-xs text-destructive">{overdueText(invoice.dueDate, now)}</span> : null}
              </>
            }
          />
        </div>
      </section>
      <section>
        <SectionLabel>{t("sectionPayment")}</SectionLabel>
        <dl className="space-y-1 text-sm">
          <Figure label={t("amountText")} value={money(invoice.amount)} />
          <Figure label={t("paidText")} value={money(invoice.paid)} color={PAID_GREEN} />
          {balance > 0 ? <Figure label={t("balanceText")} value={money(balance)} color={BALANCE_AMBER} /> : null}
        </dl>
        <div className="mt-2">
          <CollectionProgressBar value={share} color={share >= 100 ? PAID_GREEN : BALANCE_AMBER} label={t("sectionPayment")} />
          <p className="mt-1 text-xs" style={share >= 100 ? { color: PAID_GREEN } : undefined}>
            {share >= 100 ? (
              <span className="inline-flex items-center gap-1">
                <Check aria-hidden="true" className="h-3 w-3" />
                {t("fullyPaidLabel")}
              </span>
            ) : (
              <span className="text-muted-foreground">{t("collectedShareLabel", { percent: Math.round(share) })}</span>
            )}
          </p>
        </div>
      </section>
      <section>
        <SectionLabel>{t("sectionDetails")}</SectionLabel>
        <dl className="space-y-1 text-sm">
          <Figure label={t("itemsLabel")} value={t("lineItemCount", { count: invoice.items })} money={false} />
          {invoice.paymentMethod ? <Figure label={t("methodLabel")} value={titleWords(invoice.paymentMethod)} money={false} /> : null}
        </dl>
      </section>
    </>
  );
}

function Figure({ label, value, color, money = true }: { label: string; value: string; color?: string; money?: boolean }) {
  return (
    <div className="flex items-baseline justify-between gap-2">
      <dt className="text-muted-foreground">{label}</dt>
      <dd className={money ? "tabular-nums" : undefined} style={color ? { color } : undefined}>
        {value}
      </dd>
    </div>
  );
}
