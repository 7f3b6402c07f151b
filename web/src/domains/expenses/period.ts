// The expenses page's period, a calendar year or one quarter of it, and
// whether a record's date lies in it. Dates are read as calendar days, the
// first ten characters of the stored text, and compared as text against
// the period's first and last day, so no time zone moves a record across a
// boundary. Pure.

export const EXPENSE_QUARTERS = ["Q1", "Q2", "Q3", "Q4", "full"] as const;
export type ExpenseQuarter = (typeof EXPENSE_QUARTERS)[number];

export type ExpensePeriod = { start: Date; end: Date; firstDay: string; lastDay: string };

const FIRST_MONTH: Readonly<Record<ExpenseQuarter, number>> = { Q1: 0, Q2: 3, Q3: 6, Q4: 9, full: 0 };
const pad = (n: number) => String(n).padStart(2, "0");
const dayText = (d: Date) => `${String(d.getFullYear()).padStart(4, "0")}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;

// Local midnight of the first day to the last millisecond of the last day.
export function expensePeriodRange(year: number, quarter: ExpenseQuarter): ExpensePeriod {
  const first = FIRST_MONTH[quarter];
  const last = quarter === "full" ? 11 : first + 2;
  const start = new Date(year, first, 1, 0, 0, 0, 0);
  const end = new Date(year, last + 1, 0, 23, 59, 59, 999);
  return { start, end, firstDay: dayText(start), lastDay: dayText(end) };
}

const CALENDAR_DATE = /^\d{4}-\d{2}-\d{2}$/;

// The period's bounds as calendar days, from the local dates the page holds.
export function periodDays(start: Date, end: Date): { firstDay: string; lastDay: string } {
  return { firstDay: dayText(start), lastDay: dayText(end) };
}

// A record without a readable date lies in no period.
export function dateInPeriod(date: unknown, start: Date, end: Date): boolean {
  const text = typeof date === "string" ? date.slice(0, 10) : "";
  if (!CALENDAR_DATE.test(text)) return false;
  const { firstDay, lastDay } = periodDays(start, end);
  return text >= firstDay && text <= lastDay;
}

// An asset without a purchase date belongs to every period.
export function assetInPeriod(purchaseDate: string, start: Date, end: Date): boolean {
  return purchaseDate === "" || dateInPeriod(purchaseDate, start, end);
}

const EN_MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];

// "Apr 2024 – Jun 2024", in English whatever the language, for the invoice generator.
export function periodLabel(start: Date, end: Date): string {
  const month = (d: Date) => `${EN_MONTHS[d.getMonth()]} ${d.getFullYear()}`;
  return `${month(start)} – ${month(end)}`;
}
