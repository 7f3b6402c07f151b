// The dashboard's charts, each fetched with the chart library when a card
// first draws one: only the leaders' cards have charts, so a team member's
// dashboard never compiles nor keeps the library. Until the chart's code is
// there its card holds the chart's box, so nothing below it moves, marked
// busy like any view still loading.
import { lazy, Suspense } from "react";

import type { RevenueTrendChartProps } from "./revenue-trend-chart";
import type { TeamBarsProps } from "./team-bars";

const LazyTeamBars = lazy(() => import("./team-bars").then((m) => ({ default: m.TeamBars })));
const LazyRevenueTrendChart = lazy(() => import("./revenue-trend-chart").then((m) => ({ default: m.RevenueTrendChart })));

function ChartBox() {
  return <div className="h-[240px]" aria-busy="true" />;
}

export function TeamBars(props: TeamBarsProps) {
  return (
    <Suspense fallback={<ChartBox />}>
      <LazyTeamBars {...props} />
    </Suspense>
  );
}

export function RevenueTrendChart(props: RevenueTrendChartProps) {
  return (
    <Suspense fallback={<ChartBox />}>
      <LazyRevenueTrendChart {...props} />
    </Suspense>
  );
}
