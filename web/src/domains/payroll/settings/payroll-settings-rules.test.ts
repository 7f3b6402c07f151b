import { describe, expect, it } from "vitest";

import { isMonthDay, monthDayLabel, ordinalSuffix, payDayText, payrollSettingsBody, payrollSettingsDraft } from "./payroll-settings-rules";

const t = (key: string) =>
  ({ lastDayOfMonth: "Last day of month", ofEachMonth: "of each month", weekdayFriday: "Friday", weekdayMonday: "Monday" })[key] ?? key;

describe("ordinal suffixes", () => {
  const cases: Array<[number, string]> = [
    [1, "st"], [2, "nd"], [3, "rd"], [4, "th"], [11, "th"], [12, "th"], [13, "th"], [21, "st"], [22, "nd"], [23, "rd"], [30, "th"],
  ];
  it.each(cases)("%i takes %s", (day, suffix) => {
    expect(ordinalSuffix(day)).toBe(suffix);
  });

  it("names day 31 as the month's last", () => {
    expect([monthDayLabel(31, t), monthDayLabel(22, t)]).toEqual(["Last day of month", "22nd"]);
  });
});

describe("the pay-day text", () => {
  const cases: Array<[Record<string, unknown>, string]> = [
    [{ pay_frequency: "monthly", monthly_pay_day: "31" }, "Last day of month"],
    [{ pay_frequency: "monthly", monthly_pay_day: "1" }, "1st of each month"],
    [{ pay_frequency: "monthly", monthly_pay_day: "22" }, "22nd of each month"],
    [{ pay_frequency: "monthly" }, "25th of each month"],
    [{}, "25th of each month"],
    [{ pay_frequency: "weekly" }, "Friday"],
    [{ pay_frequency: "weekly", weekly_pay_day: "9" }, "9"],
    [{ pay_frequency: "biweekly", weekly_pay_day: "1", monthly_pay_day: "15" }, "Monday"],
  ];
  it.each(cases)("%j reads %s", (record, text) => {
    expect(payDayText(record, t)).toBe(text);
  });
});

describe("the payroll settings draft", () => {
  it("fills what the record lacks and sends both pay days", () => {
    const draft = payrollSettingsDraft({ pay_frequency: "weekly" });
    expect(payrollSettingsBody({ ...draft, country: " bg " })).toEqual({
      pay_frequency: "weekly",
      monthly_pay_day: "25",
      weekly_pay_day: "5",
      default_currency: "EUR",
      fiscal_year_start: "01-01",
      country: "BG",
      show_employer_costs: true,
    });
  });

  const monthDays: Array<[string, boolean]> = [
    ["01-01", true], ["02-29", true], ["12-31", true], ["04-31", false], ["13-01", false], ["1-1", false], ["", false], ["Jan 1", false],
  ];
  it.each(monthDays)("fiscal year start %j valid: %s", (text, valid) => {
    expect(isMonthDay(text)).toBe(valid);
  });
});
