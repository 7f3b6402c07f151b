// The list view: loading, a failed read with a retry, the count line, the
// empty state, and one group per status.
import { Briefcase } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import type { ClientSummary } from "../../domains/clients/summary/client-summary";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadFailedState } from "../../ui/blocks/load-failed-state";
import { LoadingState } from "../../ui/blocks/loading-state";
import { groupByStatus } from "./clients-view";
import { ClientStatusGroup } from "./list/client-status-group";
import type { ClientsPageData } from "./use-clients-page-data";

export type ClientsContentProps = { data: ClientsPageData; filtered: readonly ClientSummary[]; onSelect: (clientId: string) => void };

export function ClientsContent({ data, filtered, onSelect }: ClientsContentProps) {
  const { t } = useTranslation("clients");
  const k = (key: string, options?: Record<string, unknown>) => t(`clientsPage.${key}`, options);
  const groups = useMemo(() => groupByStatus(filtered, data.statuses), [filtered, data.statuses]);
  // Clients per account manager among all clients, for the manager cards.
  const perManager = useMemo(() => {
    const counts = new Map<string, number>();
    for (const c of data.clients) if (c.account_manager_name) counts.set(c.account_manager_name, (counts.get(c.account_manager_name) ?? 0) + 1);
    return counts;
  }, [data.clients]);

  if (data.isLoading) return <LoadingState message={k("loadingClients")} />;
  if (data.isError) return <LoadFailedState message={k("loadFailed")} onRetry={data.retry} />;
  return (
    <>
      <p className="text-sm text-muted-foreground">{k("clientCount", { count: filtered.length })}</p>
      {filtered.length === 0 ? (
        <EmptyState icon={Briefcase} title={k("noClientsFound")} description={k("noClientsFoundDesc")} />
      ) : (
        groups.map((group) => (
          <ClientStatusGroup
            key={group.status.id}
            status={group.status}
            clients={group.clients}
            tiers={data.tiers}
            activity={data.activity}
            lookups={data.lookups}
            perManager={perManager}
            onSelect={onSelect}
          />
        ))
      )}
    </>
  );
}
