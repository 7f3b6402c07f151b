// One revenue source: its amount and share, its months, top clients and projects.
import { TrendingUp } from "lucide-react";
import { useTranslation } from "react-i18next";
import { Bar, BarChart, CartesianGrid, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";

import { formatMoney } from "../../lib/money-format";
import { ProfitDialogFrame, SummaryBlock } from "./profit-dialog-frame";
import { formatThousands, thousandTicks } from "./profit-format";
import { COLORS, TREND_STYLES, axisTick, figures } from "./profit-colors";
import { oneDecimalText, shareOf } from "./profit-numbers";
import { SectionLabel, TintedPill } from "./profit-widgets";
import type { RevenueSource } from "./profit-report";
import { ShareList } from "./share-list";

export type RevenueSourceDialogProps = { source: RevenueSource | null; totalRevenue: number; currency: string; onClose: () => void };

export function RevenueSourceDialog({ source, totalRevenue, currency, onClose }: RevenueSourceDialogProps) {
  const { t } = useTranslation("profit");
  if (!source) return null;
  const money = (value: number) => formatMoney(value, currency);
  const ticks = thousandTicks(Math.max(0, ...source.monthlyBreakdown.map((m) => m.amount)));
  const trend = TREND_STYLES[source.trend];
  const pill = (
    <TintedPill color={trend.color}>
      <trend.icon aria-hidden="true" className="h-3 w-3" />
      {t(trend.labelKey)}
    </TintedPill>
  );
  return (
    <ProfitDialogFrame icon={TrendingUp} color={COLORS.revenue} title={source.source} pill={pill} subtitle={t("revenueSource")} onClose={onClose}>
      <SummaryBlock
        label={t("totalRevenue")}
        amount={money(source.amount)}
        color={COLORS.revenue}
        line={t("pctOfTotalRevenue", { pct: oneDecimalText(shareOf(source.amount, totalRevenue)) })}
      />
      <section>
        <SectionLabel>{t("monthlyBreakdown")}</SectionLabel>
        <div style={{ height: 180 }}>
          <ResponsiveContainer width="100%" height="100%">
            <BarChart data={source.monthlyBreakdown} margin={{ top: 4, right: 4, bottom: 0, left: 0 }}>
              <CartesianGrid vertical={false} stroke={COLORS.grid} strokeDasharray="3 3" />
              <XAxis dataKey="month" tick={axisTick} tickLine={false} axisLine={false} />
              <YAxis tick={axisTick} tickLine={false} axisLine={false} width={40} ticks={ticks} domain={[0, ticks[ticks.length - 1] ?? 1000]} tickFormatter={(v: number) => formatThousands(v)} />
              <Tooltip formatter={(value) => [money(Number(value)), t("revenueLabel")]} cursor={{ fill: "var(--color-hover)" }} />
              <Bar dataKey="amount" fill={COLORS.revenue} maxBarSize={28} radius={[4, 4, 0, 0]} />
            </BarChart>
          </ResponsiveContainer>
        </div>
      </section>
      <section>
        <SectionLabel>{t("topClients")}</SectionLabel>
        <ShareList items={source.topClients} color={COLORS.revenue} barWidth="w-20" money={money} />
      </section>
      <section>
        <SectionLabel>{t("topProjects")}</SectionLabel>
        <ul className="flex flex-col gap-1.5 text-sm">
          {source.topProjects.map((p) => (
            <li key={p.name} className="flex items-center justify-between gap-3">
              <span className="min-w-0 flex-1 truncate">{p.name}</span>
              <span className={figures}>{money(p.amount)}</span>
            </li>
          ))}
        </ul>
      </section>
    </ProfitDialogFrame>
  );
}
