// A client tier's service level and billing defaults, and the readers that
// turn a stored configuration into them. Tiers were written under two sets
// of names (the tier editor's and the one the support and billing pages
// were first built against, plus an older form); every reader goes through
// here so a tier saved by either is read the same everywhere and support is
// never priced at 0 because a key had the other name. The editor writes the
// current names only. A stored 0 is a 0; only an absent or unreadable value
// takes the default. Pure.

export const PRIORITY_KEYS = ["p1", "p2", "p3", "p4"] as const;
export type PriorityKey = (typeof PRIORITY_KEYS)[number];

export const WEEKDAYS_SHORT = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"] as const;
export type WeekdayShort = (typeof WEEKDAYS_SHORT)[number];

export type PriorityTiming = { response_minutes: number; resolution_hours: number };

export type SlaConfiguration = {
  priorities: Record<PriorityKey, PriorityTiming>;
  support_24x7: boolean;
  support_start: string;
  support_end: string;
  support_days: string[];
  uptime_percentage: number;
  incidents_included_monthly: number;
  incident_overage_rate: number;
  standard_changes_included: boolean;
  change_rate_per_hour: number;
  emergency_premium_multiplier: number;
};

export type BillingConfiguration = {
  currency: string;
  incidents_included_monthly: number;
  incident_overage_rate: number;
  change_rate_per_hour: number;
  emergency_premium_multiplier: number;
};

export const DEFAULT_SLA_CONFIGURATION: SlaConfiguration = {
  priorities: {
    p1: { response_minutes: 60, resolution_hours: 24 },
    p2: { response_minutes: 240, resolution_hours: 48 },
    p3: { response_minutes: 480, resolution_hours: 72 },
    p4: { response_minutes: 1440, resolution_hours: 120 },
  },
  support_24x7: false,
  support_start: "09:00",
  support_end: "18:00",
  support_days: ["Mon", "Tue", "Wed", "Thu", "Fri"],
  uptime_percentage: 99.5,
  incidents_included_monthly: 3,
  incident_overage_rate: 100,
  standard_changes_included: true,
  change_rate_per_hour: 120,
  emergency_premium_multiplier: 1.5,
};

export const DEFAULT_BILLING_CONFIGURATION: BillingConfiguration = {
  currency: "EUR",
  incidents_included_monthly: 3,
  incident_overage_rate: 100,
  change_rate_per_hour: 120,
  emergency_premium_multiplier: 1.5,
};

// What a stored configuration actually says: every field it does not carry
// in a readable form is absent, so each reader can choose its own fallback.
export type SlaFields = Partial<Omit<SlaConfiguration, "priorities">> & {
  priorities: Partial<Record<PriorityKey, Partial<PriorityTiming>>>;
};
export type BillingFields = Partial<BillingConfiguration>;

type Raw = Record<string, unknown>;

const objectOf = (value: unknown): Raw | undefined =>
  value && typeof value === "object" && !Array.isArray(value) ? (value as Raw) : undefined;

// A number as stored: a finite number or a numeric text; anything else is
// unreadable and counts as absent.
export function readNumber(value: unknown): number | undefined {
  if (typeof value === "number") return Number.isFinite(value) ? value : undefined;
  if (typeof value !== "string" || value.trim() === "") return undefined;
  const n = Number(value.trim().replace(/%$/, ""));
  return Number.isFinite(n) ? n : undefined;
}

const readFlag = (value: unknown): boolean | undefined => (value === undefined || value === null ? undefined : Boolean(value));
const readText = (value: unknown): string | undefined =>
  typeof value === "string" && value.trim() !== "" ? value.trim() : typeof value === "number" ? String(value) : undefined;

// The first of `keys` that `raw` holds in a readable form.
function first<T>(raw: Raw, keys: readonly string[], read: (value: unknown) => T | undefined): T | undefined {
  for (const key of keys) {
    const value = read(raw[key]);
    if (value !== undefined) return value;
  }
  return undefined;
}

const AMOUNT_KEYS = {
  incidents_included_monthly: ["incidents_included_monthly", "incidents_included_per_month", "incidents_per_month"],
  incident_overage_rate: ["incident_overage_rate", "overage_rate_per_incident"],
  change_rate_per_hour: ["change_rate_per_hour", "normal_change_hourly_rate", "change_request_rate", "change_hourly_rate"],
  emergency_premium_multiplier: ["emergency_premium_multiplier", "emergency_change_premium_multiplier", "emergency_multiplier"],
} as const;
type AmountKey = keyof typeof AMOUNT_KEYS;
const AMOUNTS = Object.keys(AMOUNT_KEYS) as AmountKey[];

function readAmounts(raw: Raw): Partial<Record<AmountKey, number>> {
  const amounts: Partial<Record<AmountKey, number>> = {};
  for (const key of AMOUNTS) {
    const value = first(raw, AMOUNT_KEYS[key], readNumber);
    if (value !== undefined) amounts[key] = value;
  }
  return amounts;
}

// "15 min", "4 hr", "1h 30m", "2 days" as minutes.
export function durationTextMinutes(value: unknown): number | undefined {
  if (typeof value === "number") return Number.isFinite(value) ? value : undefined;
  if (typeof value !== "string") return undefined;
  const parts = [...value.toLowerCase().matchAll(/(\d+(?:[.,]\d+)?)\s*(d|day|days|h|hr|hrs|hour|hours|m|min|mins|minute|minutes)?\b/g)];
  if (parts.length === 0) return undefined;
  let minutes = 0;
  for (const [, amount = "0", unit = "m"] of parts) {
    const n = Number(amount.replace(",", "."));
    minutes += unit.startsWith("d") ? n * 1440 : unit.startsWith("h") ? n * 60 : n;
  }
  return Math.round(minutes);
}

function readTiming(entry: Raw): Partial<PriorityTiming> {
  const timing: Partial<PriorityTiming> = {};
  const responseHours = readNumber(entry.response_hours);
  const response =
    first(entry, ["response_time_minutes", "response_minutes"], readNumber) ??
    (responseHours !== undefined ? responseHours * 60 : durationTextMinutes(entry.response_time));
  if (response !== undefined) timing.response_minutes = response;
  const resolutionMinutes = first(entry, ["resolution_time_minutes", "resolution_minutes"], readNumber) ?? durationTextMinutes(entry.resolution_time);
  const resolution = readNumber(entry.resolution_hours) ?? (resolutionMinutes ? Math.round(resolutionMinutes / 60) : undefined);
  if (resolution !== undefined) timing.resolution_hours = resolution;
  return timing;
}

function readPriorities(sla: Raw): SlaFields["priorities"] {
  const nested = objectOf(sla.priorities);
  const list = Array.isArray(sla.priority_response) ? sla.priority_response : [];
  const priorities: SlaFields["priorities"] = {};
  for (const key of PRIORITY_KEYS) {
    const listed = list.map(objectOf).find((e) => typeof e?.priority === "string" && e.priority.trim().toLowerCase() === key);
    const entry = objectOf(nested?.[key]) ?? objectOf(nested?.[key.toUpperCase()]) ?? objectOf(sla[key]) ?? listed;
    const flat = readTiming({ response_minutes: sla[`${key}_response_minutes`], resolution_minutes: sla[`${key}_resolution_minutes`] });
    const timing = { ...flat, ...(entry ? readTiming(entry) : {}) };
    if (Object.keys(timing).length > 0) priorities[key] = timing;
  }
  return priorities;
}

// A day as stored: a name of any length and case ("monday", "MON") or an
// index counted from Sunday (0) as the first client records held them.
export function weekdayShort(value: unknown): WeekdayShort | undefined {
  if (typeof value === "number") return Number.isInteger(value) && value >= 0 && value <= 6 ? WEEKDAYS_SHORT[(value + 6) % 7] : undefined;
  if (typeof value !== "string") return undefined;
  const name = value.trim();
  const short = `${name.charAt(0).toUpperCase()}${name.slice(1, 3).toLowerCase()}`;
  return WEEKDAYS_SHORT.find((d) => d === short);
}

function readDays(value: unknown): string[] | undefined {
  const items = Array.isArray(value) ? value : typeof value === "string" ? value.split(/[,;]/) : undefined;
  if (!items) return undefined;
  return items.map(weekdayShort).filter((d): d is WeekdayShort => d !== undefined);
}

// "09:00 — 17:00", "9:00-18:00" or "24/7" as the two times or round the clock.
function readHoursText(value: unknown): { start?: string; end?: string; allDay?: boolean } {
  if (typeof value !== "string") return {};
  if (value.replace(/\s/g, "") === "24/7") return { allDay: true };
  const [start, end] = value.match(/\d{1,2}:\d{2}/g) ?? [];
  if (!start || !end) return {};
  return { start: start.padStart(5, "0"), end: end.padStart(5, "0") };
}

export function readSlaFields(stored: unknown): SlaFields {
  const sla = objectOf(stored);
  if (!sla) return { priorities: {} };
  const hours = readHoursText(sla.support_hours);
  const fields: SlaFields = { priorities: readPriorities(sla), ...readAmounts(sla) };
  const set = <K extends keyof SlaFields>(key: K, value: SlaFields[K] | undefined) => {
    if (value !== undefined) fields[key] = value;
  };
  set("support_24x7", first(sla, ["support_24x7", "is_24x7_support"], readFlag) ?? hours.allDay);
  set("support_start", first(sla, ["support_start", "support_hours_start"], readText) ?? hours.start);
  set("support_end", first(sla, ["support_end", "support_hours_end"], readText) ?? hours.end);
  set("support_days", readDays(sla.support_days));
  set("uptime_percentage", first(sla, ["uptime_percentage", "uptime_sla", "uptime_guarantee"], readNumber));
  set("standard_changes_included", first(sla, ["standard_changes_included", "includes_standard_changes"], readFlag));
  return fields;
}

export function readBillingFields(stored: unknown): BillingFields {
  const billing = objectOf(stored);
  if (!billing) return {};
  const currency = readText(billing.currency);
  return { ...(currency ? { currency: currency.toUpperCase() } : {}), ...readAmounts(billing) };
}

export function normalizeSlaConfiguration(stored: unknown): SlaConfiguration {
  const { priorities, ...fields } = readSlaFields(stored);
  const base = DEFAULT_SLA_CONFIGURATION;
  return {
    ...base,
    ...fields,
    priorities: {
      p1: { ...base.priorities.p1, ...priorities.p1 },
      p2: { ...base.priorities.p2, ...priorities.p2 },
      p3: { ...base.priorities.p3, ...priorities.p3 },
      p4: { ...base.priorities.p4, ...priorities.p4 },
    },
    support_days: fields.support_days ?? [...base.support_days],
  };
}

export function normalizeBillingConfiguration(stored: unknown): BillingConfiguration {
  return { ...DEFAULT_BILLING_CONFIGURATION, ...readBillingFields(stored) };
}

export type TierRecord = { billing_configuration?: unknown; sla_configuration?: unknown; contract_currency?: unknown; [field: string]: unknown };

// The rates one tier states: the billing object's, else the same amount
// written into the service level (where the support pages first kept the
// included incidents), each absent when neither holds it.
export type TierRateFields = BillingFields & { standard_changes_included?: boolean };

export function readTierRates(tier: TierRecord): TierRateFields {
  const sla = readSlaFields(tier.sla_configuration);
  const billing = readBillingFields(tier.billing_configuration);
  const fromSla: TierRateFields = {};
  for (const key of AMOUNTS) if (sla[key] !== undefined) fromSla[key] = sla[key];
  const own = objectOf(tier.billing_configuration);
  const standard = first(own ?? {}, ["standard_changes_included", "includes_standard_changes"], readFlag) ?? sla.standard_changes_included;
  return { ...fromSla, ...billing, ...(standard !== undefined ? { standard_changes_included: standard } : {}) };
}

// A tier's billing in the current form: what it states under any name, in
// the billing object or the service level, the defaults for the rest.
export function normalizeTierBilling(tier: TierRecord): BillingConfiguration & { standard_changes_included: boolean } {
  const { standard_changes_included, ...rates } = readTierRates(tier);
  // A tier whose billing names no currency is billed in its contract's.
  const contract = readText(tier.contract_currency)?.toUpperCase();
  return {
    ...DEFAULT_BILLING_CONFIGURATION,
    ...(contract ? { currency: contract } : {}),
    ...rates,
    standard_changes_included: standard_changes_included ?? DEFAULT_SLA_CONFIGURATION.standard_changes_included,
  };
}
