import { describe, expect, it } from "vitest";

import { anchoredScroll, dayNumber, dayNumberShown, dayText, fittingDayWidth, isWeekend, monthRange, rangeOfDays, readDay, todayScroll, zoomPercent, zoomed } from "./timeline-geometry";

describe("ranges", () => {
  it("runs from the first of the month before to the last day of the month after", () => {
    const range = rangeOfDays([dayNumber("2026-03-28"), dayNumber("2026-03-03")]);
    expect(range && dayText(range.start)).toBe("2026-02-01");
    expect(range && dayText(range.start + range.totalDays)).toBe("2026-04-30");
    expect(range?.months.map((m) => [m.month, m.startDay, m.days])).toEqual([[1, 0, 28], [2, 28, 31], [3, 59, 30]]);
    expect(rangeOfDays([])).toBeNull();
  });

  it("crosses the year and counts leap Februaries", () => {
    const range = monthRange(dayNumber("2027-12-31"), dayNumber("2028-02-10"), 1, 1);
    expect(range.months.map((m) => `${m.year}-${m.month + 1}:${m.days}`)).toEqual(["2027-11:30", "2027-12:31", "2028-1:31", "2028-2:29", "2028-3:31"]);
  });

  it.each([
    ["2026-03-07", "2026-03-07"],
    ["2026-03-07T23:30:00-08:00", "2026-03-07"],
    ["2026-02-30", null],
    ["soon", null],
    [undefined, null],
  ])("reads %s as the day %s", (value, day) => {
    const n = readDay(value);
    expect(n === null ? null : dayText(n)).toBe(day);
  });
});

describe("scale", () => {
  it("never zooms below the fitting width nor above 30 px", () => {
    const fitting = fittingDayWidth(900, 300);
    expect(fitting).toBe(3);
    expect([zoomed(3.5, -1, fitting), zoomed(30, 1, fitting), zoomed(12, 1, fitting)]).toEqual([3, 30, 13]);
    expect(fittingDayWidth(100, 300)).toBe(1.6);
    expect(fittingDayWidth(1500, 92)).toBeCloseTo(16.3, 1);
    expect([zoomPercent(12), zoomPercent(13), zoomPercent(1.6), zoomPercent(30)]).toEqual([100, 108, 13, 250]);
  });

  it("keeps the day under the pointer and puts today at a third of the view", () => {
    // Day 50 lies under the pointer at 200 px with 10 px days and 300 px scrolled.
    expect(anchoredScroll(300, 200, 10, 20)).toBe(50 * 20 - 200);
    expect(anchoredScroll(0, 10, 12, 1.6)).toBe(0);
    expect([todayScroll(900, 900), todayScroll(100, 900)]).toEqual([600, 0]);
  });

  it("shades Saturdays and Sundays", () => {
    expect(["2026-03-06", "2026-03-07", "2026-03-08", "2026-03-09"].map((d) => isWeekend(dayNumber(d)))).toEqual([false, true, true, false]);
  });
});

describe("day numbers in the header", () => {
  const shownIn = (from: string, days: number, dayWidth: number) =>
    Array.from({ length: days }, (_, i) => dayNumber(from) + i)
      .filter((d) => dayNumberShown(d, dayWidth))
      .map((d) => Number(dayText(d).slice(8)));
  it.each([
    { what: "wide days: every day", from: "2026-12-27", days: 8, width: 16, shown: [27, 28, 29, 30, 31, 1, 2, 3] },
    { what: "12 px days: every other, the 31st left out before the 1st", from: "2026-12-25", days: 10, width: 12, shown: [25, 27, 29, 1, 3] },
    { what: "12 px days in a 30-day month keep the 29th", from: "2026-11-27", days: 6, width: 12, shown: [27, 29, 1] },
    { what: "a leap February at 10 px", from: "2028-02-25", days: 8, width: 10, shown: [25, 27, 1, 3] },
    { what: "narrow days: every fourth", from: "2026-12-01", days: 12, width: 4, shown: [1, 5, 9] },
  ])("$what", ({ from, days, width, shown }) => {
    expect(shownIn(from, days, width)).toEqual(shown);
  });
});
