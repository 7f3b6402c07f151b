// The billing page's period: a year, a quarter or the full year, and
// optionally one month of the chosen quarter. Records are placed by their
// calendar date text ("yyyy-MM-dd"), compared as text against the period's
// first and last day, so no time zone moves a record across a boundary.
// Pure.

export const QUARTERS = ["Q1", "Q2", "Q3", "Q4", "full"] as const;
export type Quarter = (typeof QUARTERS)[number];

export type BillingPeriod = { year: number; quarter: Quarter; month: number | null };

export type PeriodBounds = { start: string; end: string };

export function initialPeriod(now: Date = new Date()): BillingPeriod {
  return { year: now.getFullYear(), quarter: "full", month: null };
}

const FIRST_MONTH: Readonly<Record<Exclude<Quarter, "full">, number>> = { Q1: 1, Q2: 4, Q3: 7, Q4: 10 };

// The months (1 = January) a quarter holds; the full year holds none to pick.
export function quarterMonths(quarter: Quarter): number[] {
  if (quarter === "full") return [];
  const first = FIRST_MONTH[quarter];
  return [first, first + 1, first + 2];
}

// Choosing a quarter (or the full year) clears the month.
export function withQuarter(period: BillingPeriod, quarter: Quarter): BillingPeriod {
  return { ...period, quarter, month: null };
}

// A month is kept only when it is one of the chosen quarter's.
export function withMonth(period: BillingPeriod, month: number | null): BillingPeriod {
  if (month === null) return { ...period, month: null };
  return quarterMonths(period.quarter).includes(month) ? { ...period, month } : period;
}

const pad = (n: number) => String(n).padStart(2, "0");
const day = (year: number, month: number, date: number) => `${String(year).padStart(4, "0")}-${pad(month)}-${pad(date)}`;
const lastDate = (year: number, month: number) => new Date(year, month, 0).getDate();

export function periodBounds(period: BillingPeriod): PeriodBounds {
  const { year, quarter, month } = period;
  if (month !== null) return { start: day(year, month, 1), end: day(year, month, lastDate(year, month)) };
  if (quarter === "full") return { start: day(year, 1, 1), end: day(year, 12, 31) };
  const first = FIRST_MONTH[quarter];
  return { start: day(year, first, 1), end: day(year, first + 2, lastDate(year, first + 2)) };
}

const CALENDAR_DATE = /^\d{4}-\d{2}-\d{2}$/;

// A record without a readable date belongs to no period.
export function inPeriod(date: string | null | undefined, bounds: PeriodBounds): boolean {
  const text = (date ?? "").slice(0, 10);
  if (!CALENDAR_DATE.test(text)) return false;
  return text >= bounds.start && text <= bounds.end;
}

// "March 2025", "Q2 2025" or "2025"; the month in the given locale (the
// system's when none is given).
export function periodLabel(period: BillingPeriod, locale?: string): string {
  if (period.month !== null) {
    const month = new Intl.DateTimeFormat(locale, { month: "long" }).format(new Date(period.year, period.month - 1, 1));
    return `${month} ${period.year}`;
  }
  if (period.quarter === "full") return String(period.year);
  return `${period.quarter.toUpperCase()} ${period.year}`;
}
