// What a client row and its hover cards show, worked out from the summary,
// the tier and the activity counts. Pure.
import type { ClientActivityCounts } from "./activity-counts";
import type { ClientTierConfig } from "./client-configs";
import type { ClientSummary } from "./client-summary";

type Loose = Record<string, unknown>;

const obj = (value: unknown): Loose => (value && typeof value === "object" && !Array.isArray(value) ? (value as Loose) : {});
const num = (value: unknown): number | undefined => (typeof value === "number" && Number.isFinite(value) ? value : undefined);
const text = (value: unknown): string => (typeof value === "string" ? value : "");

export type Duration = { minutes: number } | { hours: number } | null;

export type PriorityLine = { key: string; response: Duration; resolution: Duration };

export type TierFacts = {
  support24x7: boolean;
  supportStart: string;
  supportEnd: string;
  priorities: PriorityLine[] | null;
  incidentsIncluded: number;
};

const duration = (entry: Loose, base: "response" | "resolution"): Duration => {
  const minutes = num(entry[`${base}_minutes`]);
  if (minutes !== undefined) return { minutes };
  const hours = num(entry[`${base}_hours`]);
  return hours !== undefined ? { hours } : null;
};

export function tierFacts(tier: ClientTierConfig): TierFacts {
  const sla = tier.sla_configuration;
  const billing = tier.billing_configuration;
  const priorities = obj(sla.priorities);
  const hasP1 = "p1" in priorities || "P1" in priorities;
  return {
    support24x7: sla.support_24x7 === true || (sla.support_24x7 === undefined && sla.is_24x7_support === true),
    supportStart: text(sla.support_start) || text(sla.support_hours_start) || "09:00",
    supportEnd: text(sla.support_end) || text(sla.support_hours_end) || "17:00",
    priorities: hasP1
      ? Object.entries(priorities)
          .slice(0, 4)
          .map(([key, raw]) => ({ key: key.toUpperCase(), response: duration(obj(raw), "response"), resolution: duration(obj(raw), "resolution") }))
      : null,
    incidentsIncluded: num(billing.incidents_included_monthly) ?? num(billing.incidents_included_per_month) ?? 0,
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
