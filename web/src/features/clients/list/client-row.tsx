// One client in the list view. The whole row selects the client; its cells
// open hover cards with details, and the website link opens the site in the
// browser (only an http or https address) without selecting the row.
import { format } from "date-fns";
import type { TFunction } from "i18next";
import { memo, type KeyboardEvent, type MouseEvent } from "react";

import { emptyActivityCounts, type ClientActivityCounts } from "../../../domains/clients/summary/activity-counts";
import { findConfigByKey, type ClientStatusConfig, type ClientTierConfig } from "../../../domains/clients/summary/client-configs";
import { incidentFacts, initialsOf, tierFacts } from "../../../domains/clients/summary/client-row-facts";
import type { ClientSummary } from "../../../domains/clients/summary/client-summary";
import { clientWebsiteUrl, websiteText } from "../../../domains/clients/summary/client-website";
import { TierChip } from "../../../domains/clients/tier-badge/tier-badge";
import { Avatar } from "../../../domains/people/people-parts";
import { StatusChip } from "../../../domains/projects/status-badge";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { formatMoney } from "../../../lib/money-format";
import { openExternal } from "../../../native/open-external";
import { HoverCard } from "../../../ui/blocks/hover-card";
import type { ClientLookups } from "../use-clients-page-data";
import { CLIENT_ROW_GRID } from "./client-columns";
import { ChangesCard, IncidentsCard, ManagerCard, ProjectsCard, RevenueCard, TierCard } from "./client-row-cards";

export type ClientRowProps = {
  client: ClientSummary;
  status: ClientStatusConfig;
  tiers: readonly ClientTierConfig[];
  activity: ClientActivityCounts | undefined;
  managerClientCount: number;
  lookups: ClientLookups;
  texts: ClientRowTexts;
  onSelect: (clientId: string) => void;
};

// The rows' own texts, read once for a list: a row holds no translation
// hook of its own, and a change of language reaches it as new texts.
export type ClientRowTexts = { tierNone: string; openWebsite: (site: string) => string };

// The website's label is translated once with a stand-in for the site,
// which each row puts its own site in place of.
const SITE = "\u0000";

export function clientRowTexts(t: TFunction<"clients">): ClientRowTexts {
  const openWebsite = t("clientList.openWebsite", { site: SITE }).split(SITE);
  return { tierNone: t("clientList.tierNone"), openWebsite: (site) => openWebsite.join(site) };
}

function updatedText(value: string): string {
  const date = new Date(value);
  return value && !Number.isNaN(date.getTime()) ? format(date, "MMM d", { locale: dateLocale() }) : "—";
}

const INCIDENT_TONE = { over: "font-bold text-red-600", open: "text-amber-600", muted: "text-muted-foreground" } as const;

// Memoised: a filter change leaves the rows it keeps as they were.
export const ClientRow = memo(function ClientRow({ client, status, tiers, activity, managerClientCount, lookups, texts, onSelect }: ClientRowProps) {
  const counts = activity ?? emptyActivityCounts();
  const tier = findConfigByKey(tiers, client.tier);
  const included = tier ? tierFacts(tier).incidentsIncluded : 0;
  const incidents = incidentFacts(counts, included);
  const websiteUrl = clientWebsiteUrl(client.website);
  const employee = client.account_manager_id ? lookups.employeesById.get(client.account_manager_id) : undefined;

  const openWebsite = (event: MouseEvent) => {
    event.preventDefault();
    event.stopPropagation();
    if (websiteUrl) openExternal(websiteUrl);
  };
  const onKey = (event: KeyboardEvent) => {
    if (event.target !== event.currentTarget) return;
    if (event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      onSelect(client.id);
    }
  };

  return (
    <div
      role="button"
      tabIndex={0}
      aria-label={client.name}
      className={cn(CLIENT_ROW_GRID, "cursor-pointer py-2.5 text-sm hover:bg-muted/50 focus-visible:bg-muted/50 focus-visible:outline-none")}
      onClick={() => onSelect(client.id)}
      onKeyDown={onKey}
    >
      <Avatar name={client.name} />
      <div className="min-w-0">
        <div className="flex min-w-0 items-center gap-2">
          <span className="truncate font-medium">{client.name}</span>
          <StatusChip size="sm" status={status.name} color={status.color} />
        </div>
        <div className="flex min-w-0 items-center gap-2 text-xs text-muted-foreground">
          {client.industry ? <span className="truncate">{client.industry}</span> : null}
          {client.website && websiteUrl ? (
            <a href={websiteUrl} onClick={openWebsite} className="truncate text-primary hover:underline" aria-label={texts.openWebsite(websiteText(client.website))}>
              {websiteText(client.website)}
            </a>
          ) : client.website ? (
            <span className="truncate">{websiteText(client.website)}</span>
          ) : null}
        </div>
      </div>
      <HoverCard content={<TierCard tier={tier} />}>
        <TierChip tier={client.tier} tiers={tiers} noneLabel={texts.tierNone} />
      </HoverCard>
      <HoverCard content={<RevenueCard client={client} />} width={220} className="flex justify-end">
        <span className="font-medium tabular-nums">{formatMoney(client.total_revenue, client.revenue_currency)}</span>
      </HoverCard>
      <HoverCard content={<ProjectsCard client={client} />} width={200} className="flex justify-center">
        <span className="tabular-nums">{`${client.active_project_count}/${client.total_project_count}`}</span>
      </HoverCard>
      <HoverCard content={<IncidentsCard counts={counts} included={included} facts={incidents} />} className="flex justify-center">
        <span className={cn("tabular-nums", INCIDENT_TONE[incidents.tone])}>{incidents.figure}</span>
      </HoverCard>
      <HoverCard content={<ChangesCard counts={counts} tier={tier} />} className="flex justify-center">
        <span className={cn("tabular-nums", counts.chOpen > 0 ? "text-blue-600" : "text-muted-foreground")}>{counts.chOpen}</span>
      </HoverCard>
      {client.account_manager_name ? (
        <HoverCard content={<ManagerCard name={client.account_manager_name} employee={employee} lookups={lookups} clientCount={managerClientCount} />} width={250} className="flex min-w-0">
          <span className="flex min-w-0 items-center gap-2">
            <span className="flex h-6 w-6 shrink-0 items-center justify-center rounded-full bg-primary/15 text-[10px] font-semibold text-primary">{initialsOf(client.account_manager_name)}</span>
            <span className="truncate">{client.account_manager_name}</span>
          </span>
        </HoverCard>
      ) : (
        <span className="text-muted-foreground">—</span>
      )}
      <span className="text-right text-xs text-muted-foreground">{updatedText(client.updated_at)}</span>
    </div>
  );
});
