// The tier editor's values and the tier it saves. Number fields are kept as
// typed; at save an empty or unreadable entry takes its default while a
// typed 0 stays 0, so "no included incidents" or "free changes" can be
// saved. The editor writes the current key names only, the four amounts
// into both the service level and the billing object. Pure.
import { DEFAULT_ACCENT_COLOR } from "../../../lib/palette";
import {
  DEFAULT_BILLING_CONFIGURATION,
  DEFAULT_SLA_CONFIGURATION,
  PRIORITY_KEYS,
  normalizeTierBilling,
  normalizeSlaConfiguration,
  readNumber,
  type PriorityKey,
  type TierRecord,
} from "./tier-configuration";

export const TIER_CURRENCIES = ["EUR", "USD", "GBP", "BGN"] as const;

export const DEFAULT_CHANGE_LEAD_TIME_DAYS = 5;

export type TimingDraft = { response_minutes: string; resolution_hours: string };

export type TierDraft = {
  name: string;
  color: string;
  description: string;
  priorities: Record<PriorityKey, TimingDraft>;
  support_24x7: boolean;
  support_start: string;
  support_end: string;
  support_days: string[];
  uptime_percentage: string;
  change_lead_time_days: string;
  requires_change_approval: boolean;
  currency: string;
  incidents_included_monthly: string;
  incident_overage_rate: string;
  standard_changes_included: boolean;
  change_rate_per_hour: string;
  emergency_premium_multiplier: string;
};

export type EditableTier = TierRecord & {
  name?: unknown;
  color?: unknown;
  description?: unknown;
  change_lead_time_days?: unknown;
  requires_change_approval?: unknown;
};

const text = (value: unknown, fallback = "") => (typeof value === "string" ? value : fallback);

export function tierDraftOf(tier?: EditableTier): TierDraft {
  const sla = normalizeSlaConfiguration(tier?.sla_configuration);
  const billing = normalizeTierBilling(tier ?? {});
  const timing = (key: PriorityKey): TimingDraft => ({
    response_minutes: String(sla.priorities[key].response_minutes),
    resolution_hours: String(sla.priorities[key].resolution_hours),
  });
  return {
    name: text(tier?.name),
    color: text(tier?.color) || DEFAULT_ACCENT_COLOR,
    description: text(tier?.description),
    priorities: { p1: timing("p1"), p2: timing("p2"), p3: timing("p3"), p4: timing("p4") },
    support_24x7: sla.support_24x7,
    support_start: sla.support_start,
    support_end: sla.support_end,
    support_days: [...sla.support_days],
    uptime_percentage: String(sla.uptime_percentage),
    change_lead_time_days: String(readNumber(tier?.change_lead_time_days) ?? DEFAULT_CHANGE_LEAD_TIME_DAYS),
    requires_change_approval: typeof tier?.requires_change_approval === "boolean" ? tier.requires_change_approval : true,
    currency: billing.currency,
    incidents_included_monthly: String(billing.incidents_included_monthly),
    incident_overage_rate: String(billing.incident_overage_rate),
    standard_changes_included: billing.standard_changes_included,
    change_rate_per_hour: String(billing.change_rate_per_hour),
    emergency_premium_multiplier: String(billing.emergency_premium_multiplier),
  };
}

// A typed number: its value, or `fallback` when empty or unreadable.
export function enteredNumber(entry: string, fallback: number): number {
  return readNumber(entry.replace(",", ".")) ?? fallback;
}

// Days switched on are added at the end, so the list keeps the order they
// were switched on in.
export function toggleDay(days: readonly string[], day: string): string[] {
  return days.includes(day) ? days.filter((d) => d !== day) : [...days, day];
}

export function tierPayload(draft: TierDraft) {
  const sla = DEFAULT_SLA_CONFIGURATION;
  const priorities = Object.fromEntries(
    PRIORITY_KEYS.map((key) => [
      key,
      {
        response_minutes: enteredNumber(draft.priorities[key].response_minutes, 1),
        resolution_hours: enteredNumber(draft.priorities[key].resolution_hours, 1),
      },
    ]),
  ) as Record<PriorityKey, { response_minutes: number; resolution_hours: number }>;
  const amounts = {
    incidents_included_monthly: enteredNumber(draft.incidents_included_monthly, DEFAULT_BILLING_CONFIGURATION.incidents_included_monthly),
    incident_overage_rate: enteredNumber(draft.incident_overage_rate, DEFAULT_BILLING_CONFIGURATION.incident_overage_rate),
    change_rate_per_hour: enteredNumber(draft.change_rate_per_hour, DEFAULT_BILLING_CONFIGURATION.change_rate_per_hour),
    emergency_premium_multiplier: enteredNumber(draft.emergency_premium_multiplier, DEFAULT_BILLING_CONFIGURATION.emergency_premium_multiplier),
  };
  const currency = (TIER_CURRENCIES as readonly string[]).includes(draft.currency) ? draft.currency : DEFAULT_BILLING_CONFIGURATION.currency;
  return {
    name: draft.name.trim(),
    color: draft.color,
    description: draft.description.trim(),
    sla_configuration: {
      priorities,
      support_24x7: draft.support_24x7,
      support_start: draft.support_start || sla.support_start,
      support_end: draft.support_end || sla.support_end,
      support_days: [...draft.support_days],
      uptime_percentage: enteredNumber(draft.uptime_percentage, sla.uptime_percentage),
      standard_changes_included: draft.standard_changes_included,
      ...amounts,
    },
    billing_configuration: { currency, ...amounts },
    change_lead_time_days: enteredNumber(draft.change_lead_time_days, DEFAULT_CHANGE_LEAD_TIME_DAYS),
    requires_change_approval: draft.requires_change_approval,
    contract_currency: currency,
  };
}

export type TierPayload = ReturnType<typeof tierPayload>;
