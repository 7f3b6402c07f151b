// One status's clients in the list view: a collapsible group whose body
// scrolls sideways, with the column header and a row per client.
import { Fragment, useMemo } from "react";
import { useTranslation } from "react-i18next";

import { translateSystemLabel } from "../../../api/records/system-labels";
import type { ClientActivityCounts } from "../../../domains/clients/summary/activity-counts";
import type { ClientStatusConfig, ClientTierConfig } from "../../../domains/clients/summary/client-configs";
import type { ClientSummary } from "../../../domains/clients/summary/client-summary";
import { cn } from "../../../lib/cn";
import { CollapsibleGroup } from "../../../ui/blocks/collapsible-group";
import { ROW_KEY_ATTRIBUTE, useRowWindow } from "../../../ui/blocks/use-row-window";
import type { ClientLookups } from "../use-clients-page-data";
import { ClientListHeader } from "./client-list-header";
import { ClientRow, clientRowTexts } from "./client-row";

export type ClientStatusGroupProps = {
  status: ClientStatusConfig;
  clients: readonly ClientSummary[];
  tiers: readonly ClientTierConfig[];
  activity: ReadonlyMap<string, ClientActivityCounts>;
  lookups: ClientLookups;
  perManager: ReadonlyMap<string, number>;
  onSelect: (clientId: string) => void;
};

// A row's height as drawn, taken before it is measured. Every row carries
// the same top border (the first one's unseen), so one guess holds for all
// of them and a new row drawn does not move the rows below it.
const ROW_PX = 59;

export function ClientStatusGroup({ status, clients, tiers, activity, lookups, perManager, onSelect }: ClientStatusGroupProps) {
  useTranslation("systemLabels");
  return (
    <CollapsibleGroup title={translateSystemLabel(status.name, "status", clients.length)} color={status.color} count={clients.length} defaultOpen>
      <div className="overflow-x-auto">
        <div className="min-w-[980px]">
          <ClientListHeader />
          <GroupRows clients={clients} status={status} tiers={tiers} activity={activity} lookups={lookups} perManager={perManager} onSelect={onSelect} />
        </div>
      </div>
    </CollapsibleGroup>
  );
}

// Only the rows near the visible part of the page are drawn, so a long
// list costs about a screenful when it is filtered or first shown.
function GroupRows({ status, clients, tiers, activity, lookups, perManager, onSelect }: ClientStatusGroupProps) {
  const { t } = useTranslation("clients");
  const texts = useMemo(() => clientRowTexts(t), [t]);
  const keys = useMemo(() => clients.map((c) => c.id), [clients]);
  const win = useRowWindow<HTMLUListElement>({ keys, guessPx: ROW_PX, marginLater: true });
  return (
    <ul ref={win.body} style={{ paddingTop: win.before, paddingBottom: win.after }}>
      {win.rows.map(({ index, gap }) => {
        const client = clients[index] as ClientSummary;
        return (
          <Fragment key={client.id}>
            {gap ? <li aria-hidden="true" style={{ height: gap }} /> : null}
            <li ref={win.row} {...{ [ROW_KEY_ATTRIBUTE]: client.id }} className={cn("border-t", index > 0 ? "border-border" : "border-transparent")}>
              <ClientRow
                client={client}
                status={status}
                tiers={tiers}
                activity={activity.get(client.id)}
                managerClientCount={client.account_manager_name ? (perManager.get(client.account_manager_name) ?? 0) : 0}
                lookups={lookups}
                texts={texts}
                onSelect={onSelect}
              />
            </li>
          </Fragment>
        );
      })}
    </ul>
  );
}
