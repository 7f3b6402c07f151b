// What a client row and its hover cards show, worked out from the summary,
// the tier and the activity counts. Pure.
import { PRIORITY_KEYS, readSlaFields, readTierRates } from "../tiers/tier-configuration";
import type { ClientActivityCounts } from "./activity-counts";
import type { ClientTierConfig } from "./client-configs";
import type { ClientSummary } from "./client-summary";

export type Duration = { minutes: number } | { hours: number } | null;

export type PriorityLine = { key: string; response: Duration; resolution: Duration };

export type TierFacts = {
  support24x7: boolean;
  supportStart: string;
  supportEnd: string;
  priorities: PriorityLine[] | null;
  incidentsIncluded: number;
};

// Read through the tier readers, so a tier saved by the tier editor and one
// kept in the support pages' older names show the same service level; what
// the tier does not state falls back to office hours and nothing included.
export function tierFacts(tier: ClientTierConfig): TierFacts {
  const sla = readSlaFields(tier.sla_configuration);
  const rates = readTierRates(tier);
  const stated = sla.priorities;
  return {
    support24x7: sla.support_24x7 === true,
    supportStart: sla.support_start || "09:00",
    supportEnd: sla.support_end || "17:00",
    priorities: stated.p1
      ? PRIORITY_KEYS.map((key) => {
          const timing = stated[key] ?? {};
          return {
            key: key.toUpperCase(),
            response: timing.response_minutes !== undefined ? { minutes: timing.response_minutes } : null,
            resolution: timing.resolution_hours !== undefined ? { hours: timing.resolution_hours } : null,
          };
        })
      : null,
    incidentsIncluded: rates.incidents_included_monthly ?? 0,
  };
}

export type IncidentTone = "over" | "open" | "muted";

export type IncidentFacts = { figure: string; tone: IncidentTone; overLimit: boolean; remaining: number | null };

// The row's incident figure: open incidents, and "/" with the monthly
// allowance when the tier includes some; over the limit once this month's
// incidents exceed it.
export function incidentFacts(counts: ClientActivityCounts, included: number): IncidentFacts {
  const overLimit = included > 0 && counts.incMonthTotal > included;
  return {
    figure: included > 0 ? `${counts.incOpen}/${included}` : String(counts.incOpen),
    tone: overLimit ? "over" : counts.incOpen > 0 ? "open" : "muted",
    overLimit,
    remaining: included > 0 ? Math.max(0, included - counts.incMonthTotal) : null,
  };
}

// Profit over revenue in per cent, one decimal; nothing billed is 0.0 %.
export function marginText(client: Pick<ClientSummary, "total_revenue" | "gross_profit">): string {
  const margin = client.total_revenue > 0 ? (client.gross_profit / client.total_revenue) * 100 : 0;
  return `${margin.toFixed(1)}%`;
}

// The first letters of the first two words, in capitals.
export function initialsOf(name: string): string {
  return name
    .split(" ")
    .filter((word) => word !== "")
    .slice(0, 2)
    .map((word) => word[0]!.toUpperCase())
    .join("");
}
