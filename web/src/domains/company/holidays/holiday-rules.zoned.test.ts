// Runs under several time zones (see scripts/test-zones.mjs): a holiday
// keeps its calendar day whatever the zone.
import { describe, expect, it } from "vitest";

import { calendarDayOf, holidayDayLabel, holidayDraft, holidayProblem, holidaysOfYear } from "./holiday-rules";

describe("holidays of a year from their date texts", () => {
  const holidays = [
    { id: "new-year", date: "2025-01-01" },
    { id: "christmas", date: "2025-12-25T00:00:00.000Z" },
    { id: "eve", date: "2024-12-31" },
    { id: "liberation", date: "2025-03-03" },
    { id: "epiphany", date: "2025-01-06" },
    { id: "broken", date: "2025-02-30" },
    { id: "undated" },
    { id: "next-new-year", date: "2026-01-01" },
  ];

  it("lists the year's holidays by month, earliest first", () => {
    const months = holidaysOfYear(holidays, 2025).map((m) => [m.month, m.holidays.map((h) => h.holiday.id)]);
    expect(months).toEqual([
      [1, ["new-year", "epiphany"]],
      [3, ["liberation"]],
      [12, ["christmas"]],
    ]);
  });

  it("gives no month to a year without holidays", () => {
    expect(holidaysOfYear(holidays, 2023)).toEqual([]);
  });

  const days: Array<[unknown, string | null, string | null]> = [
    ["2025-01-01", "2025-01-01", "Jan 1"],
    ["2025-12-31T23:30:00.000Z", "2025-12-31", "Dec 31"],
    ["2024-02-29", "2024-02-29", "Feb 29"],
    ["2025-02-29", null, null],
    ["01/02/2025", null, null],
    [20250101, null, null],
  ];
  it.each(days)("reads %j as %s", (value, text, label) => {
    const day = calendarDayOf(value);
    expect(day?.text ?? null).toBe(text);
    expect(day ? holidayDayLabel(day) : null).toBe(label);
  });

  it("fills the edit form with the stored day", () => {
    expect(holidayDraft({ name: "New Year", date: "2025-01-01T00:00:00.000Z" }).date).toBe("2025-01-01");
    expect(holidayDraft(null)).toMatchObject({ date: "", category: "companyHoliday", is_active: true, is_recurring: false });
  });
});

describe("checks before saving a holiday", () => {
  const cases: Array<[string, string, ReturnType<typeof holidayProblem>]> = [
    ["", "2025-01-01", "nameRequired"],
    ["New Year", "", "dateRequired"],
    ["New Year", "2025-13-01", "dateRequired"],
    ["New Year", "2025-01-01", null],
  ];
  it.each(cases)("name %j on %j", (name, date, problem) => {
    expect(holidayProblem({ ...holidayDraft(null), name, date })).toBe(problem);
  });
});
