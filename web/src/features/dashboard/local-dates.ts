// Calendar dates of the machine's local calendar as the service writes them
// (year-month-day), and the week from Monday to Sunday. Pure.

const pad = (n: number) => String(n).padStart(2, "0");

export function localDateKey(date: Date): string {
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

export function addDays(date: Date, days: number): Date {
  return new Date(date.getFullYear(), date.getMonth(), date.getDate() + days);
}

// Monday of the week that holds `date`.
export function weekStart(date: Date): Date {
  const sinceMonday = (date.getDay() + 6) % 7;
  return addDays(date, -sinceMonday);
}

// The first ten characters of a service date, or "" when there is none.
export function dayOf(value: unknown): string {
  return typeof value === "string" ? value.slice(0, 10) : "";
}
