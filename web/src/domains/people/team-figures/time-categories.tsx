// The time per state in the fixed order with its share and a bar of that
// width, and the period's total under them.
import { Coffee, Moon, TimerReset, Zap, type LucideIcon } from "lucide-react";

import { ChartPlaceholder } from "../../../ui/blocks/chart-placeholder";
import { categoryLines, type State, type StateHours } from "./performance-figures";
import { formatHoursFloor, STATE_COLOURS } from "./state-colours";

const ICONS: Record<State, LucideIcon> = { productive: Zap, idle: Moon, break: Coffee, overtime: TimerReset };

export type TimeCategoriesProps = {
  hours: StateHours;
  totalHours: number;
  totalLabel: string;
  emptyText: string;
  stateLabels: Record<State, string>;
  withIcons?: boolean;
};

export function TimeCategories({ hours, totalHours, totalLabel, emptyText, stateLabels, withIcons = false }: TimeCategoriesProps) {
  if (!(totalHours > 0)) return <ChartPlaceholder title={emptyText} variant="lines" heightClass="h-[200px]" />;
  return (
    <div className="flex flex-col gap-3">
      <ul className="flex flex-col gap-3 text-sm">
        {categoryLines(hours).map((line) => {
          const Icon = ICONS[line.state];
          return (
            <li key={line.state} className="flex flex-col gap-1">
              <div className="flex items-center justify-between gap-2">
                <span className="flex items-center gap-2 text-foreground">
                  {withIcons ? <Icon aria-hidden="true" className="h-4 w-4" style={{ color: STATE_COLOURS[line.state] }} /> : null}
                  {stateLabels[line.state]}
                </span>
                <span className="tabular-nums text-muted-foreground">{`${formatHoursFloor(line.value)} · ${line.share}%`}</span>
              </div>
              <div className="h-2 overflow-hidden rounded-full bg-muted">
                <div className="h-full rounded-full" style={{ width: `${Math.min(100, line.share)}%`, background: STATE_COLOURS[line.state] }} />
              </div>
            </li>
          );
        })}
      </ul>
      <p className="flex justify-between border-t border-border pt-3 text-sm font-medium text-foreground">
        <span>{totalLabel}</span>
        <span className="tabular-nums">{formatHoursFloor(totalHours)}</span>
      </p>
    </div>
  );
}
