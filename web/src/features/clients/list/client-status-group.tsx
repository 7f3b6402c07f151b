// One status's clients in the list view: a collapsible group whose body
// scrolls sideways, with the column header and a row per client.
import { useTranslation } from "react-i18next";

import { translateSystemLabel } from "../../../api/records/system-labels";
import type { ClientActivityCounts } from "../../../domains/clients/summary/activity-counts";
import type { ClientStatusConfig, ClientTierConfig } from "../../../domains/clients/summary/client-configs";
import type { ClientSummary } from "../../../domains/clients/summary/client-summary";
import { CollapsibleGroup } from "../../../ui/blocks/collapsible-group";
import type { ClientLookups } from "../use-clients-page-data";
import { ClientListHeader } from "./client-list-header";
import { ClientRow } from "./client-row";

export type ClientStatusGroupProps = {
  status: ClientStatusConfig;
  clients: readonly ClientSummary[];
  tiers: readonly ClientTierConfig[];
  activity: ReadonlyMap<string, ClientActivityCounts>;
  lookups: ClientLookups;
  perManager: ReadonlyMap<string, number>;
  onSelect: (clientId: string) => void;
};

export function ClientStatusGroup({ status, clients, tiers, activity, lookups, perManager, onSelect }: ClientStatusGroupProps) {
  useTranslation("systemLabels");
  return (
    <CollapsibleGroup title={translateSystemLabel(status.name, "status", clients.length)} color={status.color} count={clients.length} defaultOpen>
      <div className="overflow-x-auto">
        <div className="min-w-[980px]">
          <ClientListHeader />
          <ul className="divide-y divide-border">
            {clients.map((client) => (
              <li key={client.id}>
                <ClientRow
                  client={client}
                  status={status}
                  tiers={tiers}
                  activity={activity.get(client.id)}
                  managerClientCount={client.account_manager_name ? (perManager.get(client.account_manager_name) ?? 0) : 0}
                  lookups={lookups}
                  onSelect={onSelect}
                />
              </li>
            ))}
          </ul>
        </div>
      </div>
    </CollapsibleGroup>
  );
}
