// The company holiday as the company settings edit it. A holiday's date is
// a calendar day written `yyyy-MM-dd`: its year, month and day are read
// from the text itself and never through a Date, so the day stays the same
// for users in every time zone.
import { flagOr, textOr } from "../draft-numbers/draft-numbers";

export const HOLIDAY_CATEGORIES = [
  { value: "publicHoliday", labelKey: "holidayCatPublic", label: "Public Holiday" },
  { value: "religiousHoliday", labelKey: "holidayCatReligious", label: "Religious Holiday" },
  { value: "companyHoliday", labelKey: "holidayCatCompany", label: "Company Holiday" },
  { value: "observance", labelKey: "holidayCatObservance", label: "Observance" },
] as const;

export type HolidayRecord = { id?: string } & Record<string, unknown>;

export type HolidayDraft = {
  name: string;
  date: string;
  category: string;
  is_recurring: boolean;
  country_code: string;
  is_active: boolean;
  notes: string;
};

export type CalendarDay = { year: number; month: number; day: number; text: string };

// The calendar day of a stored date (a plain day or the start of a
// timestamp), or null when it is not a real day.
export function calendarDayOf(value: unknown): CalendarDay | null {
  if (typeof value !== "string") return null;
  const match = /^(\d{4})-(\d{2})-(\d{2})/.exec(value.trim());
  if (!match) return null;
  const [year, month, day] = [Number(match[1]), Number(match[2]), Number(match[3])];
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return null;
  return { year, month, day, text: match[0] };
}

function daysInMonth(year: number, month: number): number {
  if (month === 2) return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0 ? 29 : 28;
  return [4, 6, 9, 11].includes(month) ? 30 : 31;
}

export function holidayDraft(record?: HolidayRecord | null): HolidayDraft {
  const r = record ?? {};
  return {
    name: textOr(r.name),
    date: calendarDayOf(r.date)?.text ?? "",
    category: textOr(r.category) || "companyHoliday",
    is_recurring: flagOr(r.is_recurring, false),
    country_code: textOr(r.country_code),
    is_active: flagOr(r.is_active, true),
    notes: textOr(r.notes),
  };
}

export function holidayBody(draft: HolidayDraft): Record<string, unknown> {
  return { ...draft, name: draft.name.trim(), country_code: draft.country_code.trim() };
}

export type HolidayProblem = "nameRequired" | "dateRequired";

export function holidayProblem(draft: HolidayDraft): HolidayProblem | null {
  if (draft.name.trim() === "") return "nameRequired";
  if (!calendarDayOf(draft.date)) return "dateRequired";
  return null;
}

export type HolidayMonth<T> = { month: number; holidays: Array<{ holiday: T; day: CalendarDay }> };

// The holidays dated in the year, by month from January, earliest first.
export function holidaysOfYear<T extends HolidayRecord>(holidays: readonly T[], year: number): HolidayMonth<T>[] {
  const dated = holidays
    .map((holiday) => ({ holiday, day: calendarDayOf(holiday.date) }))
    .filter((entry): entry is { holiday: T; day: CalendarDay } => entry.day?.year === year)
    .sort((a, b) => a.day.text.localeCompare(b.day.text));
  const months: HolidayMonth<T>[] = [];
  for (const entry of dated) {
    const current = months.at(-1);
    if (current?.month === entry.day.month) current.holidays.push(entry);
    else months.push({ month: entry.day.month, holidays: [entry] });
  }
  return months;
}

const MONTH_ABBREVIATIONS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];

// "Jan 1": the English month abbreviation and the day, as written.
export function holidayDayLabel(day: CalendarDay): string {
  return `${MONTH_ABBREVIATIONS[day.month - 1]} ${day.day}`;
}

export const MONTH_NAME_KEYS = [
  "monthJanuary", "monthFebruary", "monthMarch", "monthApril", "monthMay", "monthJune",
  "monthJuly", "monthAugust", "monthSeptember", "monthOctober", "monthNovember", "monthDecember",
] as const;

export function holidayCategoryLabelKey(category: string): { key: string; label: string } | null {
  const found = HOLIDAY_CATEGORIES.find((c) => c.value === category);
  return found ? { key: found.labelKey, label: found.label } : null;
}
