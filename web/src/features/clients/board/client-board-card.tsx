// One client on the status board: the upper part is the drag handle (and
// the website link, which opens the site and neither drags nor selects);
// the footer names the manager and the last update and holds the button
// that opens the client.
import { ArrowUpRight } from "lucide-react";
import { memo, type PointerEvent as ReactPointerEvent } from "react";
import { useTranslation } from "react-i18next";

import type { ClientActivityCounts } from "../../../domains/clients/summary/activity-counts";
import type { ClientTierConfig } from "../../../domains/clients/summary/client-configs";
import type { ClientSummary } from "../../../domains/clients/summary/client-summary";
import { clientWebsiteUrl, websiteText } from "../../../domains/clients/summary/client-website";
import { TierBadge } from "../../../domains/clients/tier-badge/tier-badge";
import { Avatar } from "../../../domains/people/people-parts";
import { cn } from "../../../lib/cn";
import { formatMoney } from "../../../lib/money-format";
import { openExternal } from "../../../native/open-external";
import { card, focusRing } from "../../../ui/design/recipes";
import { managerInitials, projectShare, updatedLabel } from "./board-rules";
import type { DragStart } from "./use-board-drag";

export type ClientBoardCardProps = {
  client: ClientSummary;
  tiers: readonly ClientTierConfig[];
  statusKey: string;
  dragging: boolean;
  counts: ClientActivityCounts | undefined;
  readOnly: boolean;
  onDragStart: DragStart;
  onSelect: (clientId: string) => void;
};

export const ClientBoardCard = memo(function ClientBoardCard({ client, tiers, statusKey, dragging, counts, readOnly, onDragStart, onSelect }: ClientBoardCardProps) {
  const { t } = useTranslation("clients");
  const pickUp = (e: ReactPointerEvent<HTMLDivElement>) => {
    if (e.target instanceof Element && e.target.closest("a, button")) return;
    const box = (e.currentTarget.closest("[data-client-card]") ?? e.currentTarget).getBoundingClientRect();
    onDragStart(client.id, statusKey, e, box);
  };
  return (
    <article
      data-client-card={client.id}
      aria-label={client.name}
      className={cn(card, "shrink-0 transition-[opacity,transform] duration-150", dragging && "scale-95 opacity-40")}
    >
      <div onPointerDown={pickUp} className={cn("space-y-2 p-3 select-none", !readOnly && "cursor-grab active:cursor-grabbing")}>
        <CardHeading client={client} />
        <div className="flex items-center justify-between gap-2">
          <TierBadge tier={client.tier} tiers={tiers} />
          <span className="text-sm font-semibold tabular-nums">{formatMoney(client.total_revenue, client.revenue_currency)}</span>
        </div>
        <ProjectBar active={client.active_project_count} total={client.total_project_count} label={t("clientBoard.projectsLabel")} />
        <ActivityLine openIncidents={counts?.incOpen ?? 0} changes={counts?.changes ?? 0} />
      </div>
      <footer className="flex items-center gap-2 border-t border-border px-3 py-2 text-xs text-muted-foreground">
        {client.account_manager_name ? (
          <>
            <span aria-hidden="true" className="flex h-5 w-5 shrink-0 items-center justify-center rounded-full bg-muted text-[9px] font-semibold text-foreground">
              {managerInitials(client.account_manager_name)}
            </span>
            <span className="min-w-0 flex-1 truncate">{client.account_manager_name}</span>
          </>
        ) : (
          <span className="min-w-0 flex-1 truncate italic">{t("clientBoard.noManager")}</span>
        )}
        <span className="shrink-0 tabular-nums">{updatedLabel(client.updated_at)}</span>
        <button
          type="button"
          title={t("clientBoard.viewClientDetails")}
          aria-label={`${t("clientBoard.viewClientDetails")}: ${client.name}`}
          onClick={() => onSelect(client.id)}
          className={cn(focusRing, "flex h-6 w-6 shrink-0 items-center justify-center rounded hover:bg-muted hover:text-foreground")}
        >
          <ArrowUpRight aria-hidden="true" className="h-3.5 w-3.5" />
        </button>
      </footer>
    </article>
  );
});

export function CardHeading({ client }: { client: ClientSummary }) {
  const url = clientWebsiteUrl(client.website);
  const shown = websiteText(client.website);
  return (
    <div className="flex items-start gap-2">
      <Avatar name={client.name} />
      <div className="min-w-0 flex-1">
        <p className="truncate text-sm font-semibold text-foreground">{client.name}</p>
        {client.industry ? <p className="truncate text-xs text-muted-foreground">{client.industry}</p> : null}
        {shown ? (
          <a
            href={url ?? undefined}
            onClick={(e) => {
              e.preventDefault();
              if (url) openExternal(url);
            }}
            className="block truncate text-xs text-primary hover:underline"
          >
            {shown}
          </a>
        ) : null}
      </div>
    </div>
  );
}

function ProjectBar({ active, total, label }: { active: number; total: number; label: string }) {
  const share = projectShare(active, total);
  if (share === null) return null;
  return (
    <div className="space-y-1" data-project-bar="">
      <div className="flex justify-between text-xs text-muted-foreground">
        <span>{label}</span>
        <span className="tabular-nums">
          {active} / {total}
        </span>
      </div>
      <div className="h-1.5 overflow-hidden rounded-full bg-muted">
        <div className="h-full rounded-full bg-primary" style={{ width: `${share * 100}%` }} />
      </div>
    </div>
  );
}

function ActivityLine({ openIncidents, changes }: { openIncidents: number; changes: number }) {
  if (openIncidents <= 0 && changes <= 0) return null;
  return (
    <div className="flex items-center gap-3 text-xs text-muted-foreground">
      {openIncidents > 0 ? (
        <span title={`${openIncidents} open incidents`} className="inline-flex items-center gap-1">
          <span aria-hidden="true" className="h-2 w-2 rounded-full bg-amber-500" />
          {openIncidents} inc.
        </span>
      ) : null}
      {changes > 0 ? (
        <span title={`${changes} change requests`} className="inline-flex items-center gap-1">
          <span aria-hidden="true" className="h-2 w-2 rounded-full bg-blue-500" />
          {changes} chg.
        </span>
      ) : null}
    </div>
  );
}
