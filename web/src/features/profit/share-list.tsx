// A dialog's list of parts of a whole (a cost category's subcategories, a
// revenue source's top clients): each name with a bar of its share, the
// share in per cent and its amount.
import { cn } from "../../lib/cn";
import { FillBar } from "./profit-dialog-frame";
import { figures } from "./profit-colors";
import type { NamedAmount } from "./profit-report";

export type ShareListProps = {
  items: readonly NamedAmount[];
  color: string;
  // The bar's width, as a whole class so the style scan sees it.
  barWidth: string;
  money: (value: number) => string;
};

export function ShareList({ items, color, barWidth, money }: ShareListProps) {
  return (
    <ul className="flex flex-col gap-1.5 text-sm">
      {items.map((item) => (
        <li key={item.name} className="flex items-center gap-3">
          <span className="min-w-0 flex-1 truncate">{item.name}</span>
          <FillBar percent={item.percentage} color={color} className={cn("h-1.5 shrink-0", barWidth)} />
          <span className={cn("w-12 shrink-0 text-right text-xs text-muted-foreground", figures)}>{item.percentage}%</span>
          <span className={cn("w-28 shrink-0 text-right", figures)}>{money(item.amount)}</span>
        </li>
      ))}
    </ul>
  );
}
