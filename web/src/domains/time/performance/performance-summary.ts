// From the service's performance summary (one row per bucket: an hour of a
// day, a weekday, a day of a month or a month of a year, in minutes) to the
// figures a performance view shows, in seconds. Pure: bucket labels come in
// as a function.
import { numericOr } from "../../../lib/finite-number";
import { hourSlotLabel } from "../../../lib/hour-chart";
import { periodPartCount } from "../../../lib/period-steps";
import type { PerformancePeriod } from "./performance-period";

export const SUMMARY_STATES = ["productive", "idle", "break", "overtime"] as const;
export type SummaryState = (typeof SUMMARY_STATES)[number];

export const TIME_SOURCES = ["auto", "manual", "corrected", "mixed"] as const;
export type TimeSource = (typeof TIME_SOURCES)[number];

export type StateSeconds = Record<SummaryState, number>;
export type SourceSeconds = Record<TimeSource, number>;

export type BucketRow = StateSeconds & {
  label: string;
  tooltipLabel?: string;
  edited: boolean;
};

export type PerformanceSummary = {
  totalSeconds: number;
  productiveSeconds: number;
  idleSeconds: number;
  breakSeconds: number;
  overtimeSeconds: number;
  productivityRate: number;
  avgDailySeconds: number;
  // The hour of a day with the most productive time; null without hourly
  // figures (longer periods) or without productive time.
  mostActiveHour: number | null;
  // The longest run of consecutive days with productive time (a day: 1 or
  // 0); null where the buckets are months (a year).
  streak: number | null;
  dailyBreakdown: BucketRow[];
  sourceBreakdown: SourceSeconds;
};

export type BucketLabel = (index: number) => string;

const HOUR = 3600;
const STANDARD_HOURS: Record<PerformancePeriod, number> = { day: 8, week: 40, month: 176, year: 260 * 8 };
const WORKING_DAYS: Record<PerformancePeriod, number> = { day: 1, week: 5, month: 22, year: 260 };

export function standardSecondsForPeriod(period: PerformancePeriod): number {
  return STANDARD_HOURS[period] * HOUR;
}

// A negative figure counts as none.
const num = (value: unknown): number => Math.max(0, numericOr(value));

function record(value: unknown): Record<string, unknown> {
  return value && typeof value === "object" && !Array.isArray(value) ? (value as Record<string, unknown>) : {};
}

// The reply is a list, or an object with the list under `data`.
export function periodRowsOf(reply: unknown): Record<string, unknown>[] {
  const list = Array.isArray(reply) ? reply : Array.isArray(record(reply).data) ? (record(reply).data as unknown[]) : [];
  return list.map(record);
}

type Bucket = StateSeconds & { sources: SourceSeconds; edited: number };

const emptyBucket = (): Bucket => ({
  productive: 0,
  idle: 0,
  break: 0,
  overtime: 0,
  sources: { auto: 0, manual: 0, corrected: 0, mixed: 0 },
  edited: 0,
});

// Every bucket of the period, in seconds, at 0 where the service sent none.
function buckets(reply: unknown, period: PerformancePeriod, date: Date): Bucket[] {
  const out = Array.from({ length: periodPartCount(period, date) }, emptyBucket);
  for (const row of periodRowsOf(reply)) {
    const index = Number(row.period);
    const bucket = Number.isInteger(index) ? out[index] : undefined;
    if (!bucket) continue;
    for (const state of SUMMARY_STATES) bucket[state] += num(row[state]) * 60;
    const bySource = record(row.bySource);
    for (const source of TIME_SOURCES) bucket.sources[source] += num(bySource[source]) * 60;
    bucket.edited += num(row.edited);
  }
  return out;
}

function sum(list: readonly Bucket[], pick: (b: Bucket) => number): number {
  return list.reduce((total, b) => total + pick(b), 0);
}

export function wholePercent(part: number, whole: number): number {
  return whole > 0 ? Math.round((part / whole) * 100) : 0;
}

function longestRun(values: readonly number[]): number {
  let best = 0;
  let run = 0;
  for (const v of values) {
    run = v > 0 ? run + 1 : 0;
    best = Math.max(best, run);
  }
  return best;
}

function breakdownRows(list: readonly Bucket[], period: PerformancePeriod, label: BucketLabel): BucketRow[] {
  return list.map((b, i) => ({
    label: label(i),
    ...(period === "day" ? { tooltipLabel: hourSlotLabel(i) } : {}),
    productive: b.productive,
    idle: b.idle,
    break: b.break,
    overtime: b.overtime,
    edited: b.edited > 0,
  }));
}

// The period's seconds in each state, overtime as recorded.
function stateTotals(list: readonly Bucket[]): StateSeconds {
  return {
    productive: sum(list, (b) => b.productive),
    idle: sum(list, (b) => b.idle),
    break: sum(list, (b) => b.break),
    overtime: sum(list, (b) => b.overtime),
  };
}

function sourceTotals(list: readonly Bucket[]): SourceSeconds {
  return {
    auto: sum(list, (b) => b.sources.auto),
    manual: sum(list, (b) => b.sources.manual),
    corrected: sum(list, (b) => b.sources.corrected),
    mixed: sum(list, (b) => b.sources.mixed),
  };
}

export function buildPerformanceSummary(reply: unknown, period: PerformancePeriod, date: Date, label: BucketLabel): PerformanceSummary {
  const list = buckets(reply, period, date);
  const { productive, idle, break: pause, overtime: recordedOvertime } = stateTotals(list);
  const total = productive + idle + pause + recordedOvertime;
  const overtime = recordedOvertime > 0 ? recordedOvertime : Math.max(0, productive - standardSecondsForPeriod(period));

  let mostActiveHour: number | null = null;
  if (period === "day" && productive > 0) {
    mostActiveHour = list.reduce((best, b, i) => (b.productive > list[best]!.productive ? i : best), 0);
  }

  return {
    totalSeconds: total,
    productiveSeconds: productive,
    idleSeconds: idle,
    breakSeconds: pause,
    overtimeSeconds: overtime,
    productivityRate: Math.min(100, wholePercent(productive + recordedOvertime, total)),
    avgDailySeconds: total / WORKING_DAYS[period],
    mostActiveHour,
    streak: period === "year" ? null : period === "day" ? (productive > 0 ? 1 : 0) : longestRun(list.map((b) => b.productive)),
    dailyBreakdown: breakdownRows(list, period, label),
    sourceBreakdown: sourceTotals(list),
  };
}

// The member dialog's own reading of the same reply: totals as the rows give
// them (recorded overtime only) and productivity as productive time over the
// four states, overtime not counted as productive.
export function buildMemberSummary(reply: unknown, period: PerformancePeriod, date: Date, label: BucketLabel): PerformanceSummary {
  const { productive, idle, break: pause, overtime } = stateTotals(buckets(reply, period, date));
  const total = productive + idle + pause + overtime;
  const page = buildPerformanceSummary(reply, period, date, label);
  return {
    ...page,
    totalSeconds: total,
    productiveSeconds: productive,
    idleSeconds: idle,
    breakSeconds: pause,
    overtimeSeconds: overtime,
    productivityRate: wholePercent(productive, total),
  };
}

export function hasTrackedTime(summary: PerformanceSummary): boolean {
  return summary.totalSeconds > 0;
}
