// A client tier's configuration as the clients pages hand it over, and the
// figures the financial and support tabs read from it: the incident and
// change rates, the support hours and the response and resolution times per
// priority. Pure.
export type TierConfig = {
  name?: string;
  color?: string;
  billing_configuration?: Record<string, unknown>;
  sla_configuration?: Record<string, unknown>;
  contract_currency?: string;
  change_lead_time_days?: number;
  requires_change_approval?: boolean;
};

const num = (value: unknown): number | undefined => (typeof value === "number" && Number.isFinite(value) ? value : undefined);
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
  const b = obj(tier.billing_configuration);
  const changeRate = num(b.change_rate_per_hour) ?? num(b.change_hourly_rate) ?? 0;
  const emergencyMultiplier = num(b.emergency_multiplier) ?? 1;
  return {
    incidentsIncluded: num(b.incidents_included_per_month) ?? 0,
    overageRate: num(b.incident_overage_rate) ?? num(b.overage_rate_per_incident) ?? 0,
    changeRate,
    includesStandardChanges: b.includes_standard_changes === true || b.standard_changes_included === true,
    emergencyMultiplier,
    emergencyRate: changeRate * emergencyMultiplier,
  };
}

export const DEFAULT_SUPPORT_START = "09:00";
export const DEFAULT_SUPPORT_END = "17:00";
export const DEFAULT_CHANGE_LEAD_DAYS = 7;

export function supportHoursText(tier: TierConfig): string {
  const sla = obj(tier.sla_configuration);
  if (sla.support_24x7 === true) return "24/7";
  const start = typeof sla.support_start === "string" && sla.support_start ? sla.support_start : DEFAULT_SUPPORT_START;
  const end = typeof sla.support_end === "string" && sla.support_end ? sla.support_end : DEFAULT_SUPPORT_END;
  return `${start}–${end}`;
}

export const hasSla = (tier: TierConfig) => Object.keys(obj(tier.sla_configuration)).length > 0;

export type SlaRow = { priority: string; responseMinutes: number | undefined; resolutionHours: number | undefined };

const PRIORITIES = ["P1", "P2", "P3", "P4"] as const;

// Response and resolution per priority: from `priorities` (keyed P1..P4,
// either case), else from per-priority fields in minutes; resolution is
// shown in whole hours.
export function slaRows(tier: TierConfig): SlaRow[] {
  const sla = obj(tier.sla_configuration);
  const priorities = obj(sla.priorities);
  return PRIORITIES.map((p) => {
    const entry = obj(priorities[p] ?? priorities[p.toLowerCase()]);
    const lower = p.toLowerCase();
    const response = num(entry.response_minutes) ?? num(entry.response_time_minutes) ?? num(sla[`${lower}_response_minutes`]);
    const resolution = num(entry.resolution_minutes) ?? num(entry.resolution_time_minutes) ?? num(sla[`${lower}_resolution_minutes`]);
    return { priority: p, responseMinutes: response, resolutionHours: resolution === undefined ? undefined : Math.round(resolution / 60) };
  });
}

export function uptimeOf(tier: TierConfig): number | undefined {
  const sla = obj(tier.sla_configuration);
  return num(sla.uptime_percentage) ?? num(sla.uptime_guarantee);
}

export function supportDaysOf(tier: TierConfig): number[] {
  const days = obj(tier.sla_configuration).support_days;
  return Array.isArray(days) ? days.filter((d): d is number => typeof d === "number") : [];
}
