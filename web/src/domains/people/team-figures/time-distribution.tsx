// The split of the period's time between the states with time, as a
// doughnut with the total in its middle and each state's share below it.
import { memo } from "react";
import { Cell, Pie, PieChart, ResponsiveContainer } from "recharts";

import { ChartPlaceholder } from "../../../ui/blocks/chart-placeholder";
import { distributionSlices, STATES, type StateHours } from "./performance-figures";
import { formatHoursFloor, STATE_COLOURS } from "./state-colours";

export type TimeDistributionProps = {
  hours: StateHours;
  centreText: string;
  totalLabel: string;
  emptyText: string;
  stateLabels: Record<(typeof STATES)[number], string>;
  ariaLabel: string;
};

export const TimeDistribution = memo(function TimeDistribution({ hours, centreText, totalLabel, emptyText, stateLabels, ariaLabel }: TimeDistributionProps) {
  const slices = distributionSlices(hours);
  if (slices.length === 0) return <ChartPlaceholder title={emptyText} heightClass="h-[300px]" />;
  return (
    <div className="flex flex-col gap-3">
      <div className="relative h-[260px]" role="img" aria-label={ariaLabel}>
        <ResponsiveContainer width="100%" height="100%">
          <PieChart>
            <Pie
              data={slices}
              dataKey="value"
              nameKey="state"
              innerRadius={85}
              outerRadius={125}
              paddingAngle={3}
              stroke="none"
              isAnimationActive={false}
            >
              {slices.map((s) => (
                <Cell key={s.state} fill={STATE_COLOURS[s.state]} />
              ))}
            </Pie>
          </PieChart>
        </ResponsiveContainer>
        <div className="pointer-events-none absolute inset-0 flex flex-col items-center justify-center">
          <span className="text-xl font-semibold tabular-nums text-foreground">{centreText}</span>
          <span className="text-xs text-muted-foreground">{totalLabel}</span>
        </div>
      </div>
      <ul className="flex flex-wrap justify-center gap-x-4 gap-y-1 text-sm">
        {slices.map((s) => (
          <li key={s.state} className="flex items-center gap-1.5">
            <span aria-hidden="true" className="h-2.5 w-2.5 rounded-full" style={{ background: STATE_COLOURS[s.state] }} />
            <span className="text-foreground">{stateLabels[s.state]}</span>
            <span className="tabular-nums text-muted-foreground">{`${formatHoursFloor(s.value)} · ${s.share}%`}</span>
          </li>
        ))}
      </ul>
    </div>
  );
});
