// The side blocks the expense, bill and asset modals share: whether a
// record is billed on to its client and how far that billing went (the
// invoice number once billed), and a share bar with its caption, which
// turns into a green tick once the share is whole.
import { CheckCircle2 } from "lucide-react";
import { useTranslation } from "react-i18next";

import { billingAccent } from "../vocabulary";
import { Bar, Block, SystemAccentBadge } from "./detail-frame";

type Stored = Record<string, unknown>;

export const COMPLETE_GREEN = "#4CAF50";

const str = (v: unknown) => (typeof v === "string" ? v : "");

export function BillableToClientBlock({ record }: { record: Stored }) {
  const { t } = useTranslation(["expenses", "common"]);
  return (
    <Block title={t("sectionBillableToClient")}>
      <p className="text-sm">{record.is_billable_to_client === true ? t("common:yes") : t("common:no")}</p>
    </Block>
  );
}

export function ClientBillingStatusBlock({ record }: { record: Stored }) {
  const { t } = useTranslation("expenses");
  const status = str(record.billing_status);
  if (record.is_billable_to_client !== true || !status) return null;
  return (
    <Block title={t("billingStatusLabel")}>
      <SystemAccentBadge value={status} accent={billingAccent(status)} />
      {status === "billed" && str(record.invoice_number) ? <p className="mt-1 font-mono text-xs">{str(record.invoice_number)}</p> : null}
    </Block>
  );
}

export type ShareBarProps = { percent: number; color: string; whole: boolean; wholeLabel: string; partLabel: string };

export function ShareBar({ percent, color, whole, wholeLabel, partLabel }: ShareBarProps) {
  return (
    <>
      <Bar percent={percent} color={color} />
      {whole ? (
        <p className="flex items-center gap-1 text-xs" style={{ color: COMPLETE_GREEN }}>
          <CheckCircle2 aria-hidden="true" className="h-3.5 w-3.5" />
          {wholeLabel}
        </p>
      ) : (
        <p className="text-xs text-muted-foreground">{partLabel}</p>
      )}
    </>
  );
}
