// The profit page's report for its period and the view its tabs draw. A
// period seen before comes from the cache.
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { useProfitAndLoss } from "../../api/resources/company/finance";
import { useDisplayCurrency } from "../../domains/company/display-currency-hooks";
import { profitPeriodRange, type ProfitPeriod } from "./profit-period";
import { buildProfitReportView, type ProfitReportView } from "./profit-report";

export type ProfitReport = { view: ProfitReportView; loading: boolean; failed: boolean; retry: () => void };

export function useProfitReport(period: ProfitPeriod): ProfitReport {
  const { t } = useTranslation(["profit", "common"]);
  const displayCurrency = useDisplayCurrency();
  const query = useProfitAndLoss({ ...profitPeriodRange(period.year, period.quarter), group_by: "month" });
  // Until the report arrives, and when it fails, every tab draws the empty view.
  const report = query.isError ? undefined : query.data;
  const view = useMemo(
    () => buildProfitReportView(report, { period, displayCurrency, t }),
    // `period` is rebuilt by the page on every change of its parts.
    [report, period, displayCurrency, t],
  );
  return { view, loading: query.isPending, failed: query.isError, retry: () => void query.refetch() };
}
