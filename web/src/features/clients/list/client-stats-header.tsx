// The four stat cards over every client, unfiltered. Money is summed per
// revenue currency and shown as those sums joined, never as one total.
import { Briefcase, FolderKanban, PiggyBank, TrendingUp } from "lucide-react";
import { memo, useMemo } from "react";
import { useTranslation } from "react-i18next";

import type { ClientSummary } from "../../../domains/clients/summary/client-summary";
import { formatCurrencyTotals, sumByCurrency, type CurrencyTotals } from "../../../lib/money-format";
import { StatCard, StatGrid } from "../../../ui/blocks/stat-grid";

export type ClientStatsHeaderProps = { clients: readonly ClientSummary[] };

// A currency whose clients have billed nothing adds only a "0.00" term.
function billedTotals(totals: CurrencyTotals): CurrencyTotals {
  return new Map([...totals].filter(([, amount]) => amount !== 0));
}

export function clientStats(clients: readonly ClientSummary[]) {
  let active = 0;
  let activeProjects = 0;
  let totalProjects = 0;
  for (const c of clients) {
    if (c.status === "active") active += 1;
    activeProjects += c.active_project_count;
    totalProjects += c.total_project_count;
  }
  return {
    count: clients.length,
    active,
    activeProjects,
    totalProjects,
    revenue: formatCurrencyTotals(billedTotals(sumByCurrency(clients, (c) => c.total_revenue, (c) => c.revenue_currency))),
    lifetime: formatCurrencyTotals(billedTotals(sumByCurrency(clients, (c) => c.lifetime_value, (c) => c.revenue_currency))),
  };
}

// Memoised: typing a search leaves the cards over all clients as they were.
export const ClientStatsHeader = memo(function ClientStatsHeader({ clients }: ClientStatsHeaderProps) {
  const { t } = useTranslation("clients");
  const k = (key: string, options?: Record<string, unknown>) => t(`clientList.${key}`, options);
  const stats = useMemo(() => clientStats(clients), [clients]);
  return (
    <StatGrid data-tour="clients-stats">
      <StatCard title={k("statClients")} value={stats.count} subtitle={k("subtitleActive", { count: stats.active })} icon={Briefcase} />
      <StatCard title={k("statProjects")} value={stats.activeProjects} subtitle={k("subtitleTotal", { count: stats.totalProjects })} icon={FolderKanban} />
      <StatCard title={k("statRevenue")} value={stats.revenue} subtitle={k("subtitleTotalBilled")} icon={TrendingUp} />
      <StatCard title={k("statLifetimeValue")} value={stats.lifetime} subtitle={k("subtitleAllClients")} icon={PiggyBank} />
    </StatGrid>
  );
});
