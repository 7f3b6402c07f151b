// The texts of a tier card, from its stored configuration in any of its
// forms: the response and resolution per priority, the support hours,
// uptime and days, and the lead-time, incident and change chips. Pure apart
// from the unit letters of the duration texts.
import { formatDays, formatDuration, formatHours } from "../../../lib/format-duration";
import { DEFAULT_CHANGE_LEAD_TIME_DAYS } from "./tier-draft";
import { PRIORITY_KEYS, WEEKDAYS_SHORT, normalizeSlaConfiguration, normalizeTierBilling, readNumber, type TierRecord } from "./tier-configuration";

const PREFIXES: Record<string, string> = { EUR: "€", USD: "$", GBP: "£" };

// "€" for the euro, "$" and "£", any other code followed by a blank.
export function currencyPrefix(code: string): string {
  return PREFIXES[code] ?? `${code} `;
}

export function formatMinutesAsDuration(minutes: number): string {
  return formatDuration(minutes / 60, { zeroUnit: "m" });
}

const grouped = new Intl.NumberFormat("en-US", { maximumFractionDigits: 2 });
export const groupedAmount = (value: number) => grouped.format(value);

export type TierCardLabels = {
  allDays: string;
  changeLead: string;
  incidentsPerMonth: (count: number) => string;
  overage: string;
  changes: string;
  perHour: string;
  stdIncluded: string;
  dayName: (day: string) => string;
};

export type TierCardTexts = {
  rows: { priority: string; response: string; resolution: string }[];
  support: string;
  uptime: string;
  days: string;
  lead: string;
  approval: boolean;
  incidents: string;
  changes: string;
};

export function tierCardTexts(tier: TierRecord & { change_lead_time_days?: unknown; requires_change_approval?: unknown }, labels: TierCardLabels): TierCardTexts {
  const sla = normalizeSlaConfiguration(tier.sla_configuration);
  const billing = normalizeTierBilling(tier);
  const prefix = currencyPrefix(billing.currency);
  const allDays = WEEKDAYS_SHORT.every((d) => sla.support_days.includes(d));
  const lead = readNumber(tier.change_lead_time_days) ?? DEFAULT_CHANGE_LEAD_TIME_DAYS;
  return {
    rows: PRIORITY_KEYS.map((key) => ({
      priority: key.toUpperCase(),
      response: formatMinutesAsDuration(sla.priorities[key].response_minutes),
      resolution: formatHours(sla.priorities[key].resolution_hours),
    })),
    support: sla.support_24x7 ? "24/7" : `${sla.support_start}–${sla.support_end}`,
    uptime: `${sla.uptime_percentage}%`,
    days: allDays ? labels.allDays : sla.support_days.map(labels.dayName).join(", "),
    lead: `${labels.changeLead} ${formatDays(lead)}`,
    approval: tier.requires_change_approval === true,
    incidents: `${billing.incidents_included_monthly} ${labels.incidentsPerMonth(billing.incidents_included_monthly)} · ${prefix}${groupedAmount(billing.incident_overage_rate)}${labels.overage}`,
    changes: `${labels.changes} ${prefix}${groupedAmount(billing.change_rate_per_hour)}${labels.perHour}${billing.standard_changes_included ? labels.stdIncluded : ""}`,
  };
}

// The amber note under the change rate: the emergency rate and how it is
// made, or nothing when there is no rate or no premium.
export function emergencyRateNote(rate: number, multiplier: number, code: string, perHour: string): string | null {
  if (!(rate > 0 && multiplier > 1)) return null;
  const prefix = currencyPrefix(code);
  return `${prefix}${groupedAmount(Math.round(rate * multiplier))}${perHour} (${multiplier}x × ${prefix}${groupedAmount(rate)}${perHour})`;
}
