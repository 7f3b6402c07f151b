// One status column of the client board: its header with the count and,
// when above 0, the revenue per currency; its cards; and the empty and
// drop-here texts. Marked with its status key for the drag's hit-test.
import { memo, useMemo } from "react";
import { useTranslation } from "react-i18next";

import { translateSystemLabel } from "../../../api/records/system-labels";
import type { ClientActivityCounts } from "../../../domains/clients/summary/activity-counts";
import { configKey, type ClientStatusConfig, type ClientTierConfig } from "../../../domains/clients/summary/client-configs";
import type { ClientSummary } from "../../../domains/clients/summary/client-summary";
import { cn } from "../../../lib/cn";
import { formatCurrencyTotals } from "../../../lib/money-format";
import { ROW_KEY_ATTRIBUTE, useRowWindow } from "../../../ui/blocks/use-row-window";
import { columnRevenue } from "./board-rules";
import { ClientBoardCard } from "./client-board-card";
import type { DragStart } from "./use-board-drag";

export type ClientBoardColumnProps = {
  status: ClientStatusConfig;
  clients: readonly ClientSummary[];
  tiers: readonly ClientTierConfig[];
  activity: ReadonlyMap<string, ClientActivityCounts>;
  isTarget: boolean;
  draggedId: string | null;
  readOnly: boolean;
  onDragStart: DragStart;
  onSelect: (clientId: string) => void;
};

export const ClientBoardColumn = memo(function ClientBoardColumn({ status, clients, tiers, activity, isTarget, draggedId, readOnly, onDragStart, onSelect }: ClientBoardColumnProps) {
  const { t } = useTranslation("clients");
  const key = configKey(status.name);
  const revenue = columnRevenue(clients);
  const name = translateSystemLabel(status.name, "status", clients.length);
  return (
    <section
      data-col-status={key}
      aria-label={name}
      className="relative isolate flex max-h-full w-72 shrink-0 flex-col rounded-lg border border-border bg-muted/30"
    >
      {/* The drop target's frame fades in on a layer of its own behind the
          cards: a drag across the columns changes only its opacity, which the
          compositor draws, instead of painting the page for every frame of
          a colour transition. */}
      <div
        aria-hidden="true"
        className={cn(
          "pointer-events-none absolute -inset-px -z-10 rounded-lg border border-primary bg-primary/5 ring-2 ring-primary/40 transition-opacity will-change-[opacity]",
          isTarget ? "opacity-100" : "opacity-0",
        )}
      />
      <header className="shrink-0 border-b border-border px-3 py-2">
        <div className="flex items-center gap-2">
          <span aria-hidden="true" className="h-2.5 w-2.5 shrink-0 rounded-full" style={{ backgroundColor: status.color }} />
          <h3 className="min-w-0 flex-1 truncate text-sm font-semibold text-foreground">{name}</h3>
          <span className="rounded-full bg-muted px-2 text-xs font-medium tabular-nums text-muted-foreground">{clients.length}</span>
        </div>
        {revenue.size > 0 ? (
          <p className="mt-0.5 text-xs text-muted-foreground">
            <span className="font-medium tabular-nums text-foreground">{formatCurrencyTotals(revenue)}</span> {t("clientBoard.totalRevenueLabel")}
          </p>
        ) : null}
      </header>
      <div className={cn("flex min-h-24 flex-1 flex-col overflow-y-auto px-2 pt-2", clients.length === 0 && "pb-2")}>
        {clients.length === 0 ? (
          <p className={cn("m-auto py-6 text-center text-xs", isTarget ? "font-medium text-primary" : "text-muted-foreground")}>
            {isTarget ? t("clientBoard.dropHere") : t("clientBoard.noClientsInColumn")}
          </p>
        ) : (
          <ColumnCards
            clients={clients}
            tiers={tiers}
            statusKey={key}
            activity={activity}
            draggedId={draggedId}
            readOnly={readOnly}
            onDragStart={onDragStart}
            onSelect={onSelect}
          />
        )}
      </div>
    </section>
  );
});

// A card's height as most are drawn, with the space below it, taken before
// it is measured.
const CARD_PX = 141;

type ColumnCardsProps = Omit<ClientBoardColumnProps, "status" | "isTarget"> & { statusKey: string };

// Only the cards near the visible part of the page are drawn: a column of
// hundreds costs about a screenful to draw, and every frame of a drag
// composites only what is there. Each card carries the space below it, so
// what is measured is what the column's spacers stand in for.
function ColumnCards({ clients, tiers, statusKey, activity, draggedId, readOnly, onDragStart, onSelect }: ColumnCardsProps) {
  const keys = useMemo(() => clients.map((c) => c.id), [clients]);
  const win = useRowWindow({ keys, guessPx: CARD_PX });
  return (
    <div ref={win.body} style={{ paddingTop: win.before, paddingBottom: win.after }}>
      {win.rows.map(({ index, gap }) => {
        const client = clients[index] as ClientSummary;
        return (
          <div key={client.id} ref={win.row} {...{ [ROW_KEY_ATTRIBUTE]: client.id }} className="pb-2" style={gap ? { marginTop: gap } : undefined}>
            <ClientBoardCard
              client={client}
              tiers={tiers}
              statusKey={statusKey}
              dragging={client.id === draggedId}
              counts={activity.get(client.id)}
              readOnly={readOnly}
              onDragStart={onDragStart}
              onSelect={onSelect}
            />
          </div>
        );
      })}
    </div>
  );
}
