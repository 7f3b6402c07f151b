// A client tier's configuration as the clients pages hand it over, and the
// figures the financial and support tabs read from it: the incident and
// change rates, the support hours and the response and resolution times per
// priority, all read through the tier normalisers. Pure.
import { PRIORITY_KEYS, WEEKDAYS_SHORT, readSlaFields, readTierRates, type WeekdayShort } from "../tiers/tier-configuration";

export type TierConfig = {
  name?: string;
  color?: string;
  billing_configuration?: Record<string, unknown>;
  sla_configuration?: Record<string, unknown>;
  contract_currency?: string;
  change_lead_time_days?: number;
  requires_change_approval?: boolean;
};

const obj = (value: unknown): Record<string, unknown> =>
  value && typeof value === "object" && !Array.isArray(value) ? (value as Record<string, unknown>) : {};

export function tierConfigOf(configs: readonly TierConfig[], tierName: string): TierConfig | undefined {
  const name = tierName.trim().toLowerCase();
  if (name === "") return undefined;
  return configs.find((c) => (c.name ?? "").trim().toLowerCase() === name);
}

export type TierBilling = {
  incidentsIncluded: number;
  overageRate: number;
  changeRate: number;
  includesStandardChanges: boolean;
  emergencyMultiplier: number;
  emergencyRate: number;
};

export function tierBilling(tier: TierConfig): TierBilling {
  const rates = readTierRates(tier);
  const changeRate = rates.change_rate_per_hour ?? 0;
  const emergencyMultiplier = rates.emergency_premium_multiplier ?? 1;
  return {
    incidentsIncluded: rates.incidents_included_monthly ?? 0,
    overageRate: rates.incident_overage_rate ?? 0,
    changeRate,
    includesStandardChanges: rates.standard_changes_included === true,
    emergencyMultiplier,
    emergencyRate: changeRate * emergencyMultiplier,
  };
}

export const DEFAULT_SUPPORT_START = "09:00";
export const DEFAULT_SUPPORT_END = "17:00";
export const DEFAULT_CHANGE_LEAD_DAYS = 7;

export function supportHoursText(tier: TierConfig): string {
  const sla = readSlaFields(tier.sla_configuration);
  if (sla.support_24x7 === true) return "24/7";
  return `${sla.support_start ?? DEFAULT_SUPPORT_START}–${sla.support_end ?? DEFAULT_SUPPORT_END}`;
}

export const hasSla = (tier: TierConfig) => Object.keys(obj(tier.sla_configuration)).length > 0;

export type SlaRow = { priority: string; responseMinutes: number | undefined; resolutionHours: number | undefined };

// Response and resolution per priority in whatever form the tier stores
// them; a priority it does not state is absent.
export function slaRows(tier: TierConfig): SlaRow[] {
  const { priorities } = readSlaFields(tier.sla_configuration);
  return PRIORITY_KEYS.map((key) => ({
    priority: key.toUpperCase(),
    responseMinutes: priorities[key]?.response_minutes,
    resolutionHours: priorities[key]?.resolution_hours,
  }));
}

export function uptimeOf(tier: TierConfig): number | undefined {
  return readSlaFields(tier.sla_configuration).uptime_percentage;
}

// The support days as indices counted from Sunday (0).
export function supportDaysOf(tier: TierConfig): number[] {
  const days = readSlaFields(tier.sla_configuration).support_days ?? [];
  return days.map((d) => (WEEKDAYS_SHORT.indexOf(d as WeekdayShort) + 1) % 7);
}
