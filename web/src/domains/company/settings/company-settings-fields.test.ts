import { describe, expect, it } from "vitest";

import {
  COMPANY_SETTINGS_DEFAULTS,
  companySettingsErrors,
  companySettingsPatch,
  companySettingsValues,
  type CompanySettingsValues,
} from "./company-settings-fields";

const VALID: CompanySettingsValues = {
  ...COMPANY_SETTINGS_DEFAULTS,
  company_name: "Larkspur Studio Ltd",
  industry: "Design",
  country: "BG",
  timezone: "Europe/Sofia",
};

describe("company settings rules", () => {
  it.each<[string, Partial<CompanySettingsValues>, Record<string, string>]>([
    ["valid values pass", {}, {}],
    ["an empty time zone is refused", { timezone: "" }, { timezone: "companySettings.rules.required" }],
    ["a blank company name is refused", { company_name: "   " }, { company_name: "companySettings.rules.required" }],
    ["industry and country are required", { industry: "", country: "" }, { industry: "companySettings.rules.required", country: "companySettings.rules.required" }],
    ["an empty tax label is refused", { default_tax_label: "" }, { default_tax_label: "companySettings.rules.required" }],
    ["a tax rate of 100.5", { default_tax_rate: 100.5 }, { default_tax_rate: "companySettings.rules.max100" }],
    ["a negative tax rate", { default_tax_rate: -0.01 }, { default_tax_rate: "companySettings.rules.min0" }],
    ["tax rates 0 and 100 are the bounds", { default_tax_rate: 100 }, {}],
    ["an emptied number field", { default_tax_rate: Number.NaN }, { default_tax_rate: "companySettings.rules.required" }],
    ["0 hours a day", { standard_hours_per_day: 0 }, { standard_hours_per_day: "companySettings.rules.min1" }],
    ["25 hours a day", { standard_hours_per_day: 25 }, { standard_hours_per_day: "companySettings.rules.max24" }],
    ["169 hours a week", { standard_hours_per_week: 169 }, { standard_hours_per_week: "companySettings.rules.max168" }],
    ["a week of 168 hours", { standard_hours_per_week: 168 }, {}],
    ["a negative break threshold", { break_required_after_hours: -1 }, { break_required_after_hours: "companySettings.rules.min0" }],
    ["a negative break", { break_duration_minutes: -5 }, { break_duration_minutes: "companySettings.rules.min0" }],
    ["no break at all is allowed", { break_required_after_hours: 0, break_duration_minutes: 0 }, {}],
    ["no work day", { work_days: [] }, { work_days: "companySettings.rules.oneDay" }],
  ])("%s", (_case, change, errors) => {
    expect(companySettingsErrors({ ...VALID, ...change })).toEqual(errors);
  });
});

describe("the form's values from a record", () => {
  it("a record without values takes every default, the time zone empty", () => {
    expect(companySettingsValues({ _id: "s1" })).toEqual(COMPANY_SETTINGS_DEFAULTS);
    expect(companySettingsValues(undefined).work_days).toEqual(["monday", "tuesday", "wednesday", "thursday", "friday"]);
  });

  it("keeps the record's values, work days in week order and unknown days dropped", () => {
    // As the service may send it: a number field written as text.
    const stored: Record<string, unknown> = { standard_hours_per_day: "7" };
    const values = companySettingsValues({
      ...stored,
      company_name: "Acme",
      default_currency: "GBP",
      default_tax_rate: 20,
      timezone: "Europe/London",
      work_days: ["sunday", "monday", "someday"],
    });
    expect(values).toMatchObject({ company_name: "Acme", default_currency: "GBP", default_tax_rate: 20, timezone: "Europe/London", work_days: ["monday", "sunday"] });
    // A value of the wrong kind counts as missing.
    expect(values.standard_hours_per_day).toBe(8);
  });
});

describe("the change sent", () => {
  it("leaves out an empty time zone and keeps every other value", () => {
    const { timezone: _zone, ...rest } = VALID;
    expect(companySettingsPatch({ ...VALID, timezone: "" })).toEqual(rest);
    expect(companySettingsPatch(VALID)).toEqual(VALID);
  });
});
