// The board of status columns: for now a plain list of each status's
// clients; dragging between columns replaces it.
import type { ClientStatusConfig, ClientTierConfig } from "../../../domains/clients/summary/client-configs";
import { configKey } from "../../../domains/clients/summary/client-configs";
import type { ClientSummary } from "../../../domains/clients/summary/client-summary";

export type ClientStatusBoardProps = {
  clients: readonly ClientSummary[];
  statuses: readonly ClientStatusConfig[];
  tiers: readonly ClientTierConfig[];
  readOnly: boolean;
  onMove: (clientId: string, fromKey: string, toKey: string) => void;
  onSelect: (clientId: string) => void;
};

export function ClientStatusBoard({ clients, statuses, onSelect }: ClientStatusBoardProps) {
  return (
    <div className="flex gap-3 overflow-x-auto" data-testid="client-status-board">
      {statuses.map((status) => (
        <section key={status.id} aria-label={status.name} className="min-w-56 rounded-md border border-border p-2">
          <h3 className="text-sm font-semibold">{status.name}</h3>
          {clients
            .filter((c) => c.status === configKey(status.name))
            .map((c) => (
              <button key={c.id} type="button" className="block w-full truncate py-1 text-left text-sm" onClick={() => onSelect(c.id)}>
                {c.name}
              </button>
            ))}
        </section>
      ))}
    </div>
  );
}
