import { describe, expect, it } from "vitest";

import { hoursNumberText, nightDiffPercent, payRateBody, payRateDraft, payRateProblem, weekendText } from "./pay-rate-rules";

const t = (key: string) => ({ weekdayMon: "Mon", weekdayFri: "Fri", weekdaySat: "Sat", weekdaySun: "Sun", payTierDay: "Day" })[key] ?? key;

describe("the pay rate draft", () => {
  it("starts a new rate from the statutory defaults and the company's country", () => {
    const draft = payRateDraft(null, "BG");
    expect(draft).toMatchObject({
      country_code: "BG",
      overtime_rate_regular: "1.5",
      overtime_rate_weekend: "1.75",
      overtime_rate_holiday: "2",
      overtime_rate_holiday_overtime: "4",
      night_differential_rate: "0.15",
      night_start_time: "22:00",
      night_end_time: "06:00",
      standard_daily_hours: "8",
      standard_weekly_hours: "40",
      max_overtime_hours_per_week: "",
      weekend_days: [6, 7],
    });
  });

  const typed: Array<[string, Partial<ReturnType<typeof payRateDraft>>, Record<string, unknown>]> = [
    ["keeps half hours", { standard_daily_hours: "7.5" }, { standard_daily_hours: 7.5 }],
    ["sends 0 for an emptied multiplier", { overtime_rate_weekend: "" }, { overtime_rate_weekend: 0 }],
    ["sends null for an emptied cap", { max_overtime_hours_per_week: "" }, { max_overtime_hours_per_week: null }],
    ["keeps a cap of 0", { max_overtime_hours_per_month: "0" }, { max_overtime_hours_per_month: 0 }],
  ];
  it.each(typed)("%s", (_name, change, sent) => {
    expect(payRateBody({ ...payRateDraft(null, "DE"), ...change })).toMatchObject(sent);
  });

  it("keeps a stored rate's weekend days and country", () => {
    const body = payRateBody(payRateDraft({ country_code: "AE", weekend_days: [5, 6], max_overtime_hours_per_year: 180 }, "BG"));
    expect(body).toMatchObject({ country_code: "AE", weekend_days: [5, 6], max_overtime_hours_per_year: 180 });
  });

  it("needs a country code", () => {
    expect(payRateProblem(payRateDraft(null, ""))).toBe("countryRequired");
    expect(payRateProblem(payRateDraft(null, "BG"))).toBeNull();
  });
});

describe("pay rate texts", () => {
  const weekends: Array<[unknown, string]> = [
    [[6, 7], "Sat, Sun"],
    [[5, 6], "Fri, Sat"],
    [[8], "Day 8"],
    [undefined, ""],
  ];
  it.each(weekends)("weekend %j reads %s", (days, text) => {
    expect(weekendText(days, t)).toBe(text);
  });

  it("writes hours and the night premium", () => {
    expect([hoursNumberText(7.5), hoursNumberText(8), hoursNumberText(7.456), hoursNumberText(null)]).toEqual(["7.5", "8", "7.46", ""]);
    expect([nightDiffPercent(0.15), nightDiffPercent(undefined)]).toEqual([15, 0]);
  });
});
