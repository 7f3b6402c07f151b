// `BillableItemDetailModal`: one billable support item (a resolved incident
// or an implemented change request): how its charge is made up, the VAT on
// it at the company's rate, where it came from, and writing it off or
// restoring it. Drawn above every other layer; the opener performs what the
// user chooses. Nothing is rounded before it is shown.
import { Banknote, CalendarCheck, Clock, Tag, User } from "lucide-react";
import { useTranslation } from "react-i18next";

import { formatDuration, formatHours } from "../../lib/format-duration";
import { formatMoney } from "../../lib/money-format";
import { ActionsSection, LedgerDetailFrame, LinkedRecordSection, TextSection } from "./ledger-detail-frame";
import { AccentBadge, DetailTile, SectionLabel } from "./modal-parts";
import { shortDate } from "./dates";
import type { SupportBillableItem } from "./support-items";
import { billingStatusStyle, supportItemTypeStyle } from "./vocabulary";

export type { SupportBillableItem };

export type BillableItemDetailModalProps = {
  open: boolean;
  onClose: () => void;
  item: SupportBillableItem | null | undefined;
  onStatusChange?: (id: string, status: "written_off" | "unbilled") => void;
  defaultTaxRate?: number;
  onViewSource?: (item: SupportBillableItem) => void;
};

export function itemVat(amount: number, defaultTaxRate: number) {
  const rate = Math.max(0, defaultTaxRate);
  const vat = (amount * rate) / 100;
  return { rate, vat, total: amount + vat };
}

export function BillableItemDetailModal(props: BillableItemDetailModalProps) {
  if (!props.open || !props.item) return null;
  return <OpenBillableItem {...props} item={props.item} />;
}

function OpenBillableItem({ onClose, item, onStatusChange, defaultTaxRate = 0, onViewSource }: BillableItemDetailModalProps & { item: SupportBillableItem }) {
  const { t } = useTranslation(["support", "common"]);
  const type = supportItemTypeStyle(item.type);
  const billing = billingStatusStyle(item.billingStatus);
  const money = (n: number) => formatMoney(n, item.currency);
  const { rate, vat, total } = itemVat(item.amount, defaultTaxRate);
  const incident = item.type !== "change_request";
  const computation = incident
    ? `1 × ${money(item.rate)} = ${money(item.amount)}`
    : `${formatHours(item.hours)} × ${money(item.rate)} = ${money(item.amount)}`;
  const canAct = onStatusChange && (item.billingStatus === "unbilled" || item.billingStatus === "written_off");

  return (
    <LedgerDetailFrame onClose={onClose} kind={type} kindLabel={t(type.labelKey)} number={item.ticketNumber} title={item.title}>
      <section>
        <SectionLabel>{t("sectionBillingBreakdown")}</SectionLabel>
        <div className="rounded-md border border-border">
          <div className="grid grid-cols-2 gap-px bg-border">
            {incident ? (
              <>
                <Cell label={t("quantityShort")} value={`1 ${t("incidentUnitShort")}`} />
                <Cell label={t("rateLabel")} value={`${money(item.rate)} / ${t("incidentUnitShort")}`} />
              </>
            ) : (
              <>
                <Cell label={t("hoursLabel")} value={formatDuration(item.hours)} />
                <Cell label={t("rateLabel")} value={`${money(item.rate)}/h`} />
              </>
            )}
          </div>
          <dl className="space-y-1 border-t border-border p-3 text-sm">
            <Line label={t("subtotalText")} value={money(item.amount)} />
            {rate > 0 ? <Line label={t("vatLabelWithRate", { rate })} value={money(vat)} /> : null}
            <Line label={t("totalLabel")} value={money(total)} strong />
          </dl>
          <div className="flex items-center justify-between gap-2 border-t border-border bg-muted/30 px-3 py-2">
            <code className="font-mono text-xs text-muted-foreground">{computation}</code>
            <AccentBadge accent={billing.accent}>{t(billing.labelKey)}</AccentBadge>
          </div>
        </div>
      </section>
      <section>
        <SectionLabel>{t("sectionDetails")}</SectionLabel>
        <div className="grid grid-cols-2 gap-2">
          <DetailTile icon={User} label={t("clientText")} value={item.client} />
          <DetailTile icon={CalendarCheck} label={t("closedText")} value={shortDate(item.closedDate)} />
          {incident ? (
            <DetailTile icon={Tag} label={t("billingUnitText")} value={t("perIncidentText")} />
          ) : (
            <DetailTile icon={Clock} label={t("workTimeText")} value={formatDuration(item.hours)} />
          )}
          <DetailTile icon={Banknote} label={t("rateTypeText")} value={t(incident ? "rateTypeIncidentSupport" : "rateTypeChangeImplementation")} />
        </div>
      </section>
      <TextSection label={t("sectionWorkSummary")} text={item.title} />
      <LinkedRecordSection
        label={t("sectionSourceTicket")}
        accent={type.accent}
        number={item.ticketNumber}
        caption={t(incident ? "viewFullIncidentInSupport" : "viewFullChangeRequestInSupport")}
        onOpen={onViewSource ? () => onViewSource(item) : undefined}
      />
      {canAct ? (
        <ActionsSection
          label={t("sectionActions")}
          actions={[
            item.billingStatus === "unbilled"
              ? { key: "write-off", label: t("writeOffBtn"), danger: true, onClick: () => onStatusChange(item.id, "written_off") }
              : { key: "restore", label: t("restoreToUnbilledBtn"), onClick: () => onStatusChange(item.id, "unbilled") },
          ]}
        />
      ) : null}
    </LedgerDetailFrame>
  );
}

function Cell({ label, value }: { label: string; value: string }) {
  return (
    <div className="bg-card px-3 py-2">
      <div className="text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">{label}</div>
      <div className="mt-0.5 text-sm font-medium tabular-nums text-foreground">{value}</div>
    </div>
  );
}

function Line({ label, value, strong = false }: { label: string; value: string; strong?: boolean }) {
  return (
    <div className="flex items-baseline justify-between gap-3">
      <dt className={strong ? "font-semibold text-foreground" : "text-muted-foreground"}>{label}</dt>
      <dd className={strong ? "text-lg font-semibold tabular-nums text-foreground" : "tabular-nums"}>{value}</dd>
    </div>
  );
}
