// One month of a client's support work priced the way the support invoices
// price it: a monthly quota of included incidents and an overage rate beyond
// it, change requests by the hour or at a flat price, emergency changes with
// a multiplier, written-off items taken out, VAT on top. Amounts are added
// in whole cents. Pure.
import { addMonths, isValid, parseISO, startOfMonth } from "date-fns";

import { readNumber, readTierRates, type TierRecord } from "../tiers/tier-configuration";
import { resolveSupportPricing, type ChangePricingMode } from "./support-pricing";

type Raw = Record<string, unknown>;

export type ServiceBillingRates = {
  incidentsIncluded: number;
  overageRate: number;
  // Per hour, or per change in flat mode.
  changeRate: number;
  emergencyMultiplier: number;
  changePricingMode: ChangePricingMode;
};

export const DEFAULT_TAX_RATE = 20;
const DEFAULT_EMERGENCY_MULTIPLIER = 1.5;

const objectOf = (value: unknown): Raw => (value && typeof value === "object" && !Array.isArray(value) ? (value as Raw) : {});
const text = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");

// A client with a tier is billed by the tier, read under every name a tier
// was saved with; one without by its support prices over the company's.
export function serviceBillingRates(client: Raw, tier: TierRecord | null | undefined, companySettings: Raw | null | undefined): ServiceBillingRates {
  if (tier) {
    const rates = readTierRates(tier);
    return {
      incidentsIncluded: rates.incidents_included_monthly ?? 0,
      overageRate: rates.incident_overage_rate ?? readNumber(objectOf(client.billing_overrides).default_hourly_rate) ?? 0,
      changeRate: rates.change_rate_per_hour ?? 0,
      emergencyMultiplier: rates.emergency_premium_multiplier ?? DEFAULT_EMERGENCY_MULTIPLIER,
      changePricingMode: "per_hour",
    };
  }
  const pricing = resolveSupportPricing(companySettings, client);
  return {
    incidentsIncluded: 0,
    overageRate: pricing.incidentPrice,
    changeRate: pricing.changePrice,
    emergencyMultiplier: 1,
    changePricingMode: pricing.changePricingMode,
  };
}

// The client's own tax rate, else the company's default, else 20 %; a
// stated 0 is a rate of 0.
export function serviceTaxRate(client: Raw, companySettings: Raw | null | undefined): number {
  return readNumber(objectOf(client.billing_overrides).tax_rate) ?? readNumber(objectOf(companySettings).default_tax_rate) ?? DEFAULT_TAX_RATE;
}

export type BillingStatus = "billed" | "written_off" | "unbilled";
export type MixTone = "terracotta" | "amber" | "slate";

export type CalcKind = "incidentIncluded" | "incidentOverage" | "incidentFlat" | "changeFlat" | "changeEmergency" | "changeNormal";

export type ServiceBillingRow = {
  kind: "incident" | "change";
  id: string;
  number: string;
  title: string;
  date: string;
  // The priority in capitals for an incident, the change type for a change.
  mix: string;
  mixTone: MixTone;
  hours: number | null;
  billableAmount: number;
  isIncluded: boolean;
  billingStatus: BillingStatus;
  // What the calculation text is made of: the plain rate, hours, multiplier and the amount.
  breakdown: { kind: CalcKind; rate: number; hours: number; mult: number; total: number };
};

export type ServiceBilling = {
  rows: ServiceBillingRow[];
  incidentCount: number;
  includedCount: number;
  overCount: number;
  overageTotal: number;
  changeCount: number;
  standardCount: number;
  emergencyCount: number;
  standardTotal: number;
  emergencyTotal: number;
  changeTotal: number;
  grossBillable: number;
  writtenOff: number;
  subtotal: number;
  vat: number;
  totalInclTax: number;
  inProgressCount: number;
};

const cents = (amount: number) => (Number.isFinite(amount) ? Math.round(amount * 100) : 0);
const sumCents = (amounts: readonly number[]) => amounts.reduce((n, a) => n + cents(a), 0) / 100;

// The time of a date text, or null when it is empty or cannot be read; a
// bare day is that day's local midnight.
export function dateTime(value: unknown): number | null {
  const raw = text(value).trim();
  if (raw === "") return null;
  const parsed = parseISO(raw);
  return isValid(parsed) ? parsed.getTime() : null;
}

export function billingStatusOf(value: unknown): BillingStatus {
  return value === "billed" || value === "written_off" ? value : "unbilled";
}

const changeDate = (change: Raw) => (text(change.actual_end_date) !== "" ? change.actual_end_date : change.created_at);
const hoursOf = (record: Raw) => readNumber(record.billable_hours) ?? 0;
const recordId = (record: Raw) => text(record.id) || text(record._id);

const OPEN_INCIDENT_DONE = new Set(["resolved", "closed", "cancelled"]);
const OPEN_CHANGE_DONE = new Set(["completed", "cancelled", "failed", "rejected"]);
const stillBillable = (record: Raw) => record.billing_status !== "not_billable" && record.billing_status !== "billed";

// Billable work not yet finished, in any month.
export function inProgressCount(incidents: readonly Raw[], changes: readonly Raw[]): number {
  const open = (records: readonly Raw[], done: Set<string>) => records.filter((r) => stillBillable(r) && !done.has(text(r.status))).length;
  return open(incidents, OPEN_INCIDENT_DONE) + open(changes, OPEN_CHANGE_DONE);
}

type Dated = { record: Raw; at: number };

function inPeriod(records: readonly Raw[], keep: (r: Raw) => boolean, dateOf: (r: Raw) => unknown, start: number, end: number): Dated[] {
  const dated: Dated[] = [];
  for (const record of records) {
    if (!keep(record)) continue;
    const at = dateTime(dateOf(record));
    if (at !== null && at >= start && at < end) dated.push({ record, at });
  }
  return dated.sort((a, b) => a.at - b.at);
}

const mixToneOfPriority = (priority: string): MixTone => (priority === "p1" ? "terracotta" : priority === "p2" ? "amber" : "slate");

function incidentRows(dated: readonly Dated[], rates: ServiceBillingRates, hasTier: boolean): ServiceBillingRow[] {
  return dated.map(({ record }, at) => {
    const isIncluded = at < rates.incidentsIncluded;
    const priority = text(record.priority).toLowerCase();
    const total = isIncluded ? 0 : rates.overageRate;
    return {
      kind: "incident",
      id: recordId(record),
      number: text(record.incident_number),
      title: text(record.title),
      date: text(record.created_at),
      mix: priority.toUpperCase(),
      mixTone: mixToneOfPriority(priority),
      hours: null,
      billableAmount: total,
      isIncluded,
      billingStatus: billingStatusOf(record.billing_status),
      breakdown: { kind: isIncluded ? "incidentIncluded" : hasTier ? "incidentOverage" : "incidentFlat", rate: rates.overageRate, hours: 0, mult: 1, total },
    };
  });
}

function changeRow(record: Raw, rates: ServiceBillingRates): ServiceBillingRow {
  const emergency = record.type === "emergency";
  const hours = hoursOf(record);
  const mult = emergency ? rates.emergencyMultiplier : 1;
  const rate = rates.changeRate * mult;
  const flat = rates.changePricingMode === "flat";
  const total = cents(flat ? rate : hours * rate) / 100;
  return {
    kind: "change",
    id: recordId(record),
    number: text(record.change_number),
    title: text(record.title),
    date: text(changeDate(record)),
    mix: text(record.type),
    mixTone: emergency ? "terracotta" : "slate",
    hours,
    billableAmount: total,
    isIncluded: false,
    billingStatus: billingStatusOf(record.billing_status),
    breakdown: { kind: flat ? "changeFlat" : emergency ? "changeEmergency" : "changeNormal", rate: rates.changeRate, hours, mult, total },
  };
}

const billableIncident = (r: Raw) => r.status !== "cancelled" && r.billing_status !== "not_billable";
const billableChange = (r: Raw) => r.status !== "cancelled" && r.status !== "rejected" && r.billing_status !== "not_billable";

// The month that begins at `period` (its first day, local time).
export function computeServiceBilling(
  period: Date,
  incidents: readonly Raw[],
  changes: readonly Raw[],
  rates: ServiceBillingRates,
  taxRate: number,
  hasTier: boolean,
): ServiceBilling {
  const start = startOfMonth(period).getTime();
  const end = addMonths(startOfMonth(period), 1).getTime();
  const periodIncidents = inPeriod(incidents, billableIncident, (r) => r.created_at, start, end);
  const periodChanges = inPeriod(changes, billableChange, changeDate, start, end);

  const incidentRowList = incidentRows(periodIncidents, rates, hasTier);
  const changeRowList = periodChanges.map(({ record }) => changeRow(record, rates));
  const emergency = changeRowList.filter((r) => r.mix === "emergency");
  const standard = changeRowList.filter((r) => r.mix !== "emergency");

  const overCount = Math.max(0, periodIncidents.length - rates.incidentsIncluded);
  const overageTotal = sumCents(incidentRowList.map((r) => r.billableAmount));
  const standardTotal = sumCents(standard.map((r) => r.billableAmount));
  const emergencyTotal = sumCents(emergency.map((r) => r.billableAmount));
  const changeTotal = sumCents([standardTotal, emergencyTotal]);
  const all = [...incidentRowList, ...changeRowList];
  const grossBillable = sumCents([overageTotal, changeTotal]);
  const writtenOff = sumCents(all.filter((r) => r.billingStatus === "written_off").map((r) => r.billableAmount));
  const subtotal = (cents(grossBillable) - cents(writtenOff)) / 100;
  // Whole cents, halves up (on the cents of the product, so 66.665 rounds to 66.67).
  const vat = Math.round(Number((subtotal * taxRate).toFixed(6))) / 100;
  const byDateDesc = (a: ServiceBillingRow, b: ServiceBillingRow) => (dateTime(b.date) ?? 0) - (dateTime(a.date) ?? 0);

  return {
    rows: all.sort(byDateDesc),
    incidentCount: periodIncidents.length,
    includedCount: Math.min(periodIncidents.length, rates.incidentsIncluded),
    overCount,
    overageTotal,
    changeCount: changeRowList.length,
    standardCount: standard.length,
    emergencyCount: emergency.length,
    standardTotal,
    emergencyTotal,
    changeTotal,
    grossBillable,
    writtenOff,
    subtotal,
    vat,
    totalInclTax: sumCents([subtotal, vat]),
    inProgressCount: inProgressCount(incidents, changes),
  };
}

// Month steps: next is allowed only while the month lies before this one.
export const monthStart = (date: Date) => startOfMonth(date);
export const isBeforeMonth = (period: Date, today: Date) => startOfMonth(period).getTime() < startOfMonth(today).getTime();
