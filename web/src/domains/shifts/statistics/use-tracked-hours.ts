// The hours the timer tracked for one employee over a statistics period;
// 0 while they load or when they fail.
import { useQueries } from "@tanstack/react-query";

import { performanceSummaryQuery } from "../../../api/resources/time/time-entries";
import { trackedHours, trackedRequests, type PeriodKind } from "./summarize-shifts";

export function useTrackedHours(employeeId: string, kind: PeriodKind, anchor: Date): number {
  return useQueries({
    queries: trackedRequests(kind, anchor).map((r) => performanceSummaryQuery(employeeId, r.date, r.period)),
    combine: (results) => trackedHours(results.map((r) => r.data)),
  });
}
