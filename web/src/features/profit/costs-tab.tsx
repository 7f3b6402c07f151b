// The costs tab: the three cost categories as cards, their composition as
// one bar and the details with each category's trend.
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { formatMoney } from "../../lib/money-format";
import { card, focusRing } from "../../ui/design/recipes";
import { HoverCard } from "./hover-card";
import { figures, seriesColor } from "./profit-colors";
import { oneDecimalText, shareOf } from "./profit-numbers";
import { ProfitPanel } from "./profit-widgets";
import type { CostCategory, ProfitReportView } from "./profit-report";
import { TrendSparkline } from "./trend-sparkline";

export type ProfitCostsTabProps = { data: ProfitReportView; onCostCategoryClick: (category: CostCategory) => void };

// A part narrower than this share of the bar has no room for its label.
const LABEL_ROOM = 6;

export function ProfitCostsTab({ data, onCostCategoryClick }: ProfitCostsTabProps) {
  const { t } = useTranslation("profit");
  const money = (value: number) => formatMoney(value, data.currency);
  const categories = data.costCategories.map((c, i) => ({ ...c, color: seriesColor(i) }));
  const total = categories.reduce((sum, c) => sum + c.amount, 0);
  const parts = categories.filter((c) => c.amount > 0).map((c) => ({ ...c, share: total > 0 ? shareOf(c.amount, total) : 0 }));
  return (
    <div data-tour="profit-costs-chart" className="flex flex-col gap-4">
      <div className="grid gap-4 @min-[720px]/page:grid-cols-3">
        {categories.slice(0, 3).map((c) => (
          <button
            key={c.id}
            type="button"
            className={cn(card, focusRing, "flex flex-col gap-1 border-l-[3px] p-4 text-left hover:bg-muted")}
            style={{ borderLeftColor: c.color }}
            onClick={() => onCostCategoryClick(c)}
          >
            <span className="text-[11px] font-semibold uppercase tracking-wide text-muted-foreground">{c.category}</span>
            <span className={cn("text-xl font-semibold", figures)}>{money(c.amount)}</span>
            <span className="text-xs text-muted-foreground">{`${oneDecimalText(c.percentage)}% ${t("ofTotalShort")}`}</span>
          </button>
        ))}
      </div>
      <ProfitPanel title={t("costComposition")} aside={<span className={cn("text-xs text-muted-foreground", figures)}>{t("totalSuffix", { amount: money(total) })}</span>}>
        <div className="flex h-9 w-full overflow-hidden rounded-md bg-muted" role="img" aria-label={t("costComposition")}>
          {parts.map((p, i) => (
            <HoverCard
              key={p.id}
              block
              className={cn("h-full", i > 0 && "border-l border-card")}
              style={{ width: `${p.share}%` }}
              content={<PartCard part={p} total={total} money={money} />}
            >
              <div
                data-part=""
                className="flex h-full items-center justify-center text-[11px] font-medium text-white"
                style={{ background: p.color, opacity: 0.92 }}
              >
                {p.share > LABEL_ROOM ? `${oneDecimalText(p.share)}%` : ""}
              </div>
            </HoverCard>
          ))}
        </div>
        <ul className="mt-3 grid gap-2 text-xs @min-[720px]/page:grid-cols-3">
          {categories.map((c) => (
            <li key={c.id} className="flex min-w-0 items-center gap-2">
              <span aria-hidden="true" className="h-2.5 w-2.5 shrink-0 rounded-sm" style={{ background: c.color }} />
              <span className="min-w-0 flex-1 truncate">{c.category}</span>
              <span className={cn("text-muted-foreground", figures)}>{`${money(c.amount)} · ${oneDecimalText(c.percentage)}%`}</span>
            </li>
          ))}
        </ul>
      </ProfitPanel>
      <CostDetails categories={categories} total={total} money={money} onCostCategoryClick={onCostCategoryClick} />
    </div>
  );
}

function PartCard({ part, total, money }: { part: CostCategory & { color: string; share: number }; total: number; money: (value: number) => string }) {
  const { t } = useTranslation("profit");
  return (
    <div className="flex flex-col gap-1">
      <div className="flex items-center gap-2 font-semibold">
        <span aria-hidden="true" className="h-2.5 w-2.5 rounded-sm" style={{ background: part.color }} />
        <span className="min-w-0 flex-1 truncate">{part.category}</span>
        <span className={figures}>{oneDecimalText(part.share)}%</span>
      </div>
      <div className="flex flex-col gap-0.5 border-t border-border pt-1">
        <Pair label={t("amountLabel")} value={money(part.amount)} />
        <Pair label={t("percentTotal")} value={`${oneDecimalText(part.share)}%`} />
        <Pair label={t("totalLabel")} value={money(total)} />
      </div>
    </div>
  );
}

function Pair({ label, value }: { label: string; value: string }) {
  return (
    <div className="flex items-center justify-between gap-3">
      <span className="text-muted-foreground">{label}</span>
      <span className={figures}>{value}</span>
    </div>
  );
}

type DetailsProps = {
  categories: (CostCategory & { color: string })[];
  total: number;
  money: (value: number) => string;
  onCostCategoryClick: (category: CostCategory) => void;
};

const cell = "px-3 py-2";

function CostDetails({ categories, total, money, onCostCategoryClick }: DetailsProps) {
  const { t } = useTranslation("profit");
  return (
    <ProfitPanel title={t("costDetailsTitle")}>
      <div className="-mx-4 -mb-4 overflow-x-auto">
        <table className="w-full min-w-[560px] text-sm">
          <thead>
            <tr className="border-b border-border text-left text-xs text-muted-foreground">
              <th className={cn(cell, "font-medium")}>{t("categoryLabel")}</th>
              <th className={cn(cell, "font-medium")}>{t("amountLabel")}</th>
              <th className={cn(cell, "font-medium")}>{t("percentTotal")}</th>
              <th className={cn(cell, "font-medium")}>{t("trendLast5")}</th>
            </tr>
          </thead>
          <tbody>
            {categories.map((c) => (
              <tr key={c.id} className="cursor-pointer border-b border-border hover:bg-muted" onClick={() => onCostCategoryClick(c)}>
                <td className={cell}>
                  <button type="button" className="inline-flex items-center gap-2 text-left hover:underline" onClick={(e) => (e.stopPropagation(), onCostCategoryClick(c))}>
                    <span aria-hidden="true" className="h-2.5 w-2.5 shrink-0 rounded-sm" style={{ background: c.color }} />
                    {c.category}
                  </button>
                </td>
                <td className={cn(cell, figures)}>{money(c.amount)}</td>
                <td className={cell}>
                  <span className="flex items-center gap-2">
                    <span className="h-1.5 w-full max-w-[120px] overflow-hidden rounded-full bg-muted">
                      <span className="block h-full rounded-full" style={{ width: `${Math.min(100, c.percentage)}%`, background: c.color }} />
                    </span>
                    <span className={cn("text-xs", figures)}>{oneDecimalText(c.percentage)}%</span>
                  </span>
                </td>
                <td className={cell}>
                  <TrendSparkline values={c.monthlyTrend.map((m) => m.amount)} color={c.color} width={140} height={22} />
                </td>
              </tr>
            ))}
            <tr className="font-semibold">
              <td className={cell}>{t("totalLabel")}</td>
              <td className={cn(cell, figures)}>{money(total)}</td>
              <td className={cn(cell, figures)}>100%</td>
              <td className={cell} />
            </tr>
          </tbody>
        </table>
      </div>
    </ProfitPanel>
  );
}
