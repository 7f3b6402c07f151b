// What a client's support tab reads of its tier and its tickets: the
// service level (support hours and days, included incidents, rates, uptime,
// lead time, approval), the response and resolution times per priority, the
// tones of priorities and statuses, and the newest incidents and changes.
// Tiers are read through the tier normalisers, under every name a tier was
// saved with, so a tier saved by the tier editor shows what it promises.
// Pure.
import { normalizeCurrency } from "../../../lib/money-format";
import type { TierConfig } from "../detail/tier-config";
import { PRIORITY_KEYS, readNumber, readSlaFields, readTierRates, type PriorityKey, type WeekdayShort } from "../tiers/tier-configuration";
import type { ToneName as Tone } from "../../../lib/tone-colors";
import { leadingInitials } from "../../../ui/selects/initials";

type Raw = Record<string, unknown>;

export type SupportPlan = {
  supportHours: string;
  supportDays: WeekdayShort[];
  incidentsIncluded: number;
  overageRate: number;
  changeRate: number;
  emergencyMultiplier: number;
  uptime: string;
  leadDays: number;
  approvalRequired: boolean;
  currency: string;
};

const DEFAULT_DAYS: WeekdayShort[] = ["Mon", "Tue", "Wed", "Thu", "Fri"];
const DEFAULT_LEAD_DAYS = 5;

const text = (value: unknown): string => (typeof value === "string" ? value.trim() : typeof value === "number" ? String(value) : "");
const objectOf = (value: unknown): Raw => (value && typeof value === "object" && !Array.isArray(value) ? (value as Raw) : {});

export function supportPlanOf(tier: TierConfig, displayCurrency: string): SupportPlan {
  const sla = readSlaFields(tier.sla_configuration);
  const rates = readTierRates(tier);
  const hours = sla.support_24x7 ? "24/7" : `${sla.support_start ?? "09:00"} — ${sla.support_end ?? "17:00"}`;
  const currency = text(objectOf(tier.billing_configuration).currency) || text(tier.contract_currency) || displayCurrency;
  return {
    supportHours: hours,
    supportDays: sla.support_days && sla.support_days.length > 0 ? (sla.support_days as WeekdayShort[]) : DEFAULT_DAYS,
    incidentsIncluded: rates.incidents_included_monthly ?? 0,
    overageRate: rates.incident_overage_rate ?? 0,
    changeRate: rates.change_rate_per_hour ?? 0,
    emergencyMultiplier: rates.emergency_premium_multiplier ?? 1.5,
    uptime: `${sla.uptime_percentage ?? 99.5}%`,
    leadDays: readNumber(tier.change_lead_time_days) ?? DEFAULT_LEAD_DAYS,
    approvalRequired: tier.requires_change_approval === true,
    currency: normalizeCurrency(currency.toUpperCase()),
  };
}

export type SlaRow = { priority: string; labelKey: string; responseMinutes: number | null; resolutionHours: number | null };

const LABEL_KEYS: Record<PriorityKey, string> = { p1: "priorityCritical", p2: "priorityHigh", p3: "priorityMedium", p4: "priorityLow" };

const DEFAULT_SLA_ROWS: SlaRow[] = [
  { priority: "P1", labelKey: "priorityCritical", responseMinutes: 15, resolutionHours: 4 },
  { priority: "P2", labelKey: "priorityHigh", responseMinutes: 60, resolutionHours: 8 },
  { priority: "P3", labelKey: "priorityMedium", responseMinutes: 240, resolutionHours: 24 },
  { priority: "P4", labelKey: "priorityLow", responseMinutes: 480, resolutionHours: 72 },
];

// The priorities the tier states, in the form it stores them; the four
// usual ones when it states none.
export function slaRowsOf(tier: TierConfig): SlaRow[] {
  const { priorities } = readSlaFields(tier.sla_configuration);
  const rows = PRIORITY_KEYS.filter((key) => priorities[key]).map((key) => ({
    priority: key.toUpperCase(),
    labelKey: LABEL_KEYS[key],
    responseMinutes: priorities[key]?.response_minutes ?? null,
    resolutionHours: priorities[key]?.resolution_hours ?? null,
  }));
  return rows.length > 0 ? rows : DEFAULT_SLA_ROWS;
}

const SLA_PRIORITY_TONES: Record<string, Tone> = {
  P1: "terracotta",
  critical: "terracotta",
  P2: "amber",
  P3: "amber",
  high: "amber",
  medium: "amber",
  P4: "dusty",
  low: "dusty",
};
const SUPPORT_STATUS_TONES: Record<string, Tone> = {
  resolved: "sage",
  closed: "slate",
  open: "terracotta",
  in_progress: "amber",
  pending: "dusty",
  approved: "sage",
  in_review: "amber",
  rejected: "terracotta",
};

// Looked up by the exact text, so "CRITICAL" is not "critical".
export const priorityTone = (priority: string): Tone => SLA_PRIORITY_TONES[priority] ?? "dusty";
export const statusTone = (status: string): Tone => SUPPORT_STATUS_TONES[status] ?? "slate";

export type RecentItem = { key: string; badge: string; badgeTone: Tone; number: string; subject: string; date: string; status: string };

const firstText = (record: Raw, fields: readonly string[]) => {
  for (const f of fields) {
    const value = text(record[f]);
    if (value !== "") return value;
  }
  return "";
};

const RECENT = 5;

export function recentIncidents(incidents: readonly Raw[]): RecentItem[] {
  return incidents.slice(0, RECENT).map((r, i) => {
    const priority = (text(r.priority) || "P3").toUpperCase();
    const number = firstText(r, ["incident_number", "number", "id", "_id"]);
    return {
      key: `${number}-${i}`,
      badge: priority,
      badgeTone: priorityTone(priority),
      number,
      subject: firstText(r, ["subject", "title"]) || "—",
      date: firstText(r, ["created_at", "opened_at"]),
      status: text(r.status) || "open",
    };
  });
}

export function recentChanges(changes: readonly Raw[]): RecentItem[] {
  return changes.slice(0, RECENT).map((r, i) => {
    const number = firstText(r, ["change_number", "number", "id", "_id"]);
    return {
      key: `${number}-${i}`,
      badge: "CHG",
      badgeTone: "dusty",
      number,
      subject: firstText(r, ["subject", "title"]) || "—",
      date: firstText(r, ["requested_at", "created_at"]),
      status: text(r.status) || "pending",
    };
  });
}

// Two letters of a name ("Maria Georgieva" gives "MG"), "?" without one.
export function contactInitials(name: string): string {
  return leadingInitials(name) || "?";
}

// Only the client's own tickets, where a record names its client.
export function ofClient(records: readonly Raw[], clientId: string): Raw[] {
  return records.filter((r) => r.client_id === undefined || r.client_id === null || String(r.client_id) === clientId);
}
