// One client in the list view: the whole row selects the client.
import type { ClientActivityCounts } from "../../../domains/clients/summary/activity-counts";
import type { ClientStatusConfig, ClientTierConfig } from "../../../domains/clients/summary/client-configs";
import type { ClientSummary } from "../../../domains/clients/summary/client-summary";
import { formatMoney } from "../../../lib/money-format";
import type { ClientLookups } from "../use-clients-page-data";
import { CLIENT_ROW_GRID } from "./client-columns";

export type ClientRowProps = {
  client: ClientSummary;
  status: ClientStatusConfig;
  tiers: readonly ClientTierConfig[];
  activity: ClientActivityCounts | undefined;
  managerClientCount: number;
  lookups: ClientLookups;
  onSelect: (clientId: string) => void;
};

export function ClientRow({ client, onSelect }: ClientRowProps) {
  return (
    <div role="button" tabIndex={0} className={`${CLIENT_ROW_GRID} cursor-pointer py-2 hover:bg-muted/50`} onClick={() => onSelect(client.id)}>
      <span />
      <span className="truncate font-medium">{client.name}</span>
      <span>{client.tier}</span>
      <span className="text-right tabular-nums">{formatMoney(client.total_revenue, client.revenue_currency)}</span>
    </div>
  );
}
