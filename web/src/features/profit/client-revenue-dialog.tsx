// One client's revenue and its share of the period's revenue.
import { Users } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { formatMoney } from "../../lib/money-format";
import { FillBar, ProfitDialogFrame, SummaryBlock } from "./profit-dialog-frame";
import { COLORS, figures } from "./profit-colors";
import { shareOf, upToOneDecimalText } from "./profit-numbers";
import { SectionLabel } from "./profit-widgets";
import type { ClientRevenue } from "./profit-report";

export type ClientRevenueDialogProps = { client: ClientRevenue | null; totalRevenue: number; currency: string; onClose: () => void };

export function ClientRevenueDialog({ client, totalRevenue, currency, onClose }: ClientRevenueDialogProps) {
  const { t } = useTranslation("profit");
  if (!client) return null;
  const money = (value: number) => formatMoney(value, currency);
  const share = shareOf(client.value, totalRevenue);
  return (
    <ProfitDialogFrame icon={Users} color={COLORS.average} title={client.name} subtitle={t("clientRevenue")} onClose={onClose}>
      <SummaryBlock label={t("totalRevenue")} amount={money(client.value)} color={COLORS.average} />
      <section>
        <SectionLabel>{t("shareOfRevenue")}</SectionLabel>
        <div className="mb-2 flex items-center justify-between gap-3 text-sm">
          <span>{t("pctOfTotalRevenue", { pct: upToOneDecimalText(share) })}</span>
          <span className={cn("text-muted-foreground", figures)}>{money(totalRevenue)}</span>
        </div>
        <FillBar percent={share} color={COLORS.average} className="h-2 w-full" />
      </section>
    </ProfitDialogFrame>
  );
}
