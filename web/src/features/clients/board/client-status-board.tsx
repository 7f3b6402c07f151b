// `ClientStatusBoard`: a column per client status, in status order, and the
// drag that moves a client from one column to another. The board changes
// nothing itself: it reports the move to the page, and the card changes
// column when the page's clients are read again.
import { GripVertical } from "lucide-react";
import { memo, useMemo, useRef, type Ref } from "react";
import { createPortal } from "react-dom";

import type { ClientActivityCounts } from "../../../domains/clients/summary/activity-counts";
import { configKey, type ClientStatusConfig, type ClientTierConfig } from "../../../domains/clients/summary/client-configs";
import type { ClientSummary } from "../../../domains/clients/summary/client-summary";
import { TierBadge } from "../../../domains/clients/tier-badge/tier-badge";
import { Avatar } from "../../../domains/people/people-parts";
import { formatMoney } from "../../../lib/money-format";
import { card } from "../../../ui/design/recipes";
import { clientsInColumn } from "./board-rules";
import { ClientBoardColumn } from "./client-board-column";
import { useBoardDrag, type BoardDrag } from "./use-board-drag";

const NO_ACTIVITY: ReadonlyMap<string, ClientActivityCounts> = new Map();

export type ClientStatusBoardProps = {
  clients: readonly ClientSummary[];
  statuses: readonly ClientStatusConfig[];
  tiers: readonly ClientTierConfig[];
  activity?: ReadonlyMap<string, ClientActivityCounts>;
  readOnly: boolean;
  onMove: (clientId: string, fromKey: string, toKey: string) => void;
  onSelect: (clientId: string) => void;
};

export function ClientStatusBoard({ clients, statuses, tiers, activity = NO_ACTIVITY, readOnly, onMove, onSelect }: ClientStatusBoardProps) {
  const boardRef = useRef<HTMLDivElement | null>(null);
  const selectRef = useRef(onSelect);
  selectRef.current = onSelect;
  const select = useMemo(() => (clientId: string) => selectRef.current(clientId), []);
  const { drag, over, ghostRef, start } = useBoardDrag(boardRef, readOnly, onMove);
  const columns = useMemo(() => statuses.map((status) => ({ status, clients: clientsInColumn(clients, configKey(status.name)) })), [clients, statuses]);
  const dragged = drag ? clients.find((c) => c.id === drag.clientId) : undefined;

  return (
    <div ref={boardRef} data-testid="client-status-board" data-board-scroll="" className="flex min-h-[420px] gap-3 overflow-x-auto pb-2">
      {columns.map(({ status, clients: inColumn }) => (
        <ClientBoardColumn
          key={status.id}
          status={status}
          clients={inColumn}
          tiers={tiers}
          activity={activity}
          isTarget={drag !== null && over === configKey(status.name)}
          draggedId={drag?.clientId ?? null}
          readOnly={readOnly}
          onDragStart={start}
          onSelect={select}
        />
      ))}
      {drag && dragged ? createPortal(<DragGhost ref={ghostRef} drag={drag} client={dragged} tiers={tiers} />, document.body) : null}
    </div>
  );
}

type GhostProps = { ref: Ref<HTMLDivElement>; drag: BoardDrag; client: ClientSummary; tiers: readonly ClientTierConfig[] };

// The card's stand-in under the pointer: above everything, deaf to the
// pointer, placed by the drag itself (its transform is never rendered).
const DragGhost = memo(function DragGhost({ ref, drag, client, tiers }: GhostProps) {
  return (
    <div ref={ref} aria-hidden="true" data-drag-ghost="" className="pointer-events-none fixed top-0 left-0 z-[1000] will-change-transform" style={{ width: drag.width }}>
      <div className={`${card} flex rotate-2 scale-105 items-start gap-2 p-3 shadow-floating`}>
        <GripVertical className="mt-1 h-4 w-4 shrink-0 text-muted-foreground" />
        <Avatar name={client.name} />
        <div className="min-w-0 flex-1 space-y-1">
          <p className="truncate text-sm font-semibold">{client.name}</p>
          {client.industry ? <p className="truncate text-xs text-muted-foreground">{client.industry}</p> : null}
          <div className="flex items-center justify-between gap-2">
            <TierBadge tier={client.tier} tiers={tiers} />
            <span className="text-sm font-semibold tabular-nums">{formatMoney(client.total_revenue, client.revenue_currency)}</span>
          </div>
        </div>
      </div>
    </div>
  );
});
