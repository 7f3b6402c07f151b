// One cost category: its amount and share, subcategories, line items and months.
import { Wallet } from "lucide-react";
import { useTranslation } from "react-i18next";
import { CartesianGrid, Line, LineChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";

import { cn } from "../../lib/cn";
import { formatMoney } from "../../lib/money-format";
import { ProfitDialogFrame, SummaryBlock } from "./profit-dialog-frame";
import { formatThousands, thousandTicks } from "./profit-format";
import { COLORS, axisTick, figures } from "./profit-colors";
import { oneDecimalText, shareOf } from "./profit-numbers";
import { SectionLabel, TintedPill } from "./profit-widgets";
import type { CostCategory } from "./profit-report";
import { ShareList } from "./share-list";

export type CostCategoryDialogProps = { category: CostCategory | null; totalCosts: number; currency: string; onClose: () => void };

const cell = "px-2 py-1.5";

export function CostCategoryDialog({ category, totalCosts, currency, onClose }: CostCategoryDialogProps) {
  const { t } = useTranslation("profit");
  if (!category) return null;
  const money = (value: number) => formatMoney(value, currency);
  const ticks = thousandTicks(Math.max(0, ...category.monthlyTrend.map((m) => m.amount)));
  const share = oneDecimalText(shareOf(category.amount, totalCosts));
  return (
    <ProfitDialogFrame
      icon={Wallet}
      color={COLORS.costs}
      title={category.category}
      pill={<TintedPill color={COLORS.costs}>{`${share}%`}</TintedPill>}
      subtitle={t("costCategory")}
      onClose={onClose}
    >
      <SummaryBlock label={t("totalCost")} amount={money(category.amount)} color={COLORS.costs} line={t("pctOfTotalCosts", { pct: share })} />
      <section>
        <SectionLabel>{t("subcategoriesLabel")}</SectionLabel>
        <ShareList items={category.subcategories} color={COLORS.costs} barWidth="w-16" money={money} />
      </section>
      <section>
        <SectionLabel>{t("lineItems")}</SectionLabel>
        <div className="overflow-x-auto">
          <table className="w-full min-w-[390px] text-sm">
            <thead>
              <tr className="border-b border-border text-left text-xs text-muted-foreground">
                <th className={cn(cell, "font-medium")}>{t("colDescription")}</th>
                <th className={cn(cell, "font-medium")}>{t("colAmount")}</th>
                <th className={cn(cell, "font-medium")}>{t("colFrequency")}</th>
              </tr>
            </thead>
            <tbody>
              {category.lineItems.map((item, i) => (
                <tr key={`${item.description}-${i}`} className="border-b border-border">
                  <td className={cell}>{item.description}</td>
                  <td className={cn(cell, figures)}>{money(item.amount)}</td>
                  <td className={cell}>{item.frequency}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      </section>
      <section>
        <SectionLabel>{t("monthlyTrend")}</SectionLabel>
        <div style={{ height: 160 }}>
          <ResponsiveContainer width="100%" height="100%">
            <LineChart data={category.monthlyTrend} margin={{ top: 6, right: 6, bottom: 0, left: 0 }}>
              <CartesianGrid vertical={false} stroke={COLORS.grid} strokeDasharray="3 3" />
              <XAxis dataKey="month" tick={axisTick} tickLine={false} axisLine={false} />
              <YAxis tick={axisTick} tickLine={false} axisLine={false} width={40} ticks={ticks} domain={[0, ticks[ticks.length - 1] ?? 1000]} tickFormatter={(v: number) => formatThousands(v)} />
              <Tooltip formatter={(value) => [money(Number(value)), t("costTooltip")]} />
              <Line type="monotone" dataKey="amount" stroke={COLORS.costs} strokeWidth={2} dot={{ r: 3, fill: COLORS.costs }} activeDot={{ r: 5 }} />
            </LineChart>
          </ResponsiveContainer>
        </div>
      </section>
    </ProfitDialogFrame>
  );
}
