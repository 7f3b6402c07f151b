import { describe, expect, it } from "vitest";

import {
  DEFAULT_BILLING_CONFIGURATION,
  DEFAULT_SLA_CONFIGURATION,
  normalizeBillingConfiguration,
  normalizeSlaConfiguration,
  readTierRates,
  weekdayShort,
} from "./tier-configuration";

describe("normalizeSlaConfiguration", () => {
  const d = DEFAULT_SLA_CONFIGURATION;

  it.each([
    ["nothing stored", undefined],
    ["a list", [1, 2]],
    ["a text", "gold"],
    ["an empty object", {}],
  ])("%s reads as the defaults", (_, stored) => {
    expect(normalizeSlaConfiguration(stored)).toEqual(d);
  });

  it.each([
    [
      "the editor's form keeps its values, 0 included",
      {
        priorities: { p1: { response_minutes: 15, resolution_hours: 4 } },
        support_24x7: false,
        support_start: "08:00",
        support_end: "16:30",
        support_days: ["Mon", "Wed"],
        uptime_percentage: 99.9,
        incidents_included_monthly: 0,
        change_rate_per_hour: 0,
      },
      {
        priorities: { ...d.priorities, p1: { response_minutes: 15, resolution_hours: 4 } },
        support_start: "08:00",
        support_end: "16:30",
        support_days: ["Mon", "Wed"],
        uptime_percentage: 99.9,
        incidents_included_monthly: 0,
        change_rate_per_hour: 0,
      },
    ],
    [
      "the older form: top-level priorities in minutes, 24x7 flag, long day names",
      { p1: { response_time_minutes: 30, resolution_time_minutes: 270 }, is_24x7_support: true, support_days: ["monday", "TUESDAY", "sunday"], support_hours_start: "07:00" },
      {
        priorities: { ...d.priorities, p1: { response_minutes: 30, resolution_hours: 5 } },
        support_24x7: true,
        support_days: ["Mon", "Tue", "Sun"],
        support_start: "07:00",
      },
    ],
    [
      "the support pages' names: hours and days as text, uptime text, incidents, priority list",
      {
        support_hours: "08:30 — 17:00",
        support_days: "Mon, Tue, Wed",
        uptime_sla: "99.9%",
        incidents_per_month: 0,
        change_request_rate: 90,
        emergency_multiplier: 2,
        priority_response: [
          { priority: "P1", response_time: "15 min", resolution_time: "4 hr" },
          { priority: "p3", response_time: "1h 30m", resolution_time: "2 days" },
        ],
      },
      {
        priorities: { ...d.priorities, p1: { response_minutes: 15, resolution_hours: 4 }, p3: { response_minutes: 90, resolution_hours: 48 } },
        support_start: "08:30",
        support_end: "17:00",
        support_days: ["Mon", "Tue", "Wed"],
        uptime_percentage: 99.9,
        incidents_included_monthly: 0,
        change_rate_per_hour: 90,
        emergency_premium_multiplier: 2,
      },
    ],
    ["round-the-clock support as text", { support_hours: "24/7" }, { support_24x7: true }],
    [
      "unreadable numbers take the default, numeric texts are read",
      { uptime_percentage: "abc", incidents_included_monthly: null, incident_overage_rate: "80", change_rate_per_hour: Number.NaN },
      { incident_overage_rate: 80 },
    ],
  ])("%s", (_, stored, changed) => {
    expect(normalizeSlaConfiguration(stored)).toEqual({ ...d, ...changed });
  });

  it("a resolution of 0 minutes keeps the default hours rather than 0", () => {
    expect(normalizeSlaConfiguration({ p2: { resolution_time_minutes: 0 } }).priorities.p2.resolution_hours).toBe(48);
  });
});

describe("normalizeBillingConfiguration", () => {
  const d = DEFAULT_BILLING_CONFIGURATION;

  it.each([
    ["nothing stored", null, {}],
    ["the editor's names", { currency: "usd", incidents_included_monthly: 0, incident_overage_rate: 0, change_rate_per_hour: 80, emergency_premium_multiplier: 1 }, { currency: "USD", incidents_included_monthly: 0, incident_overage_rate: 0, change_rate_per_hour: 80, emergency_premium_multiplier: 1 }],
    ["the older names", { incidents_included_per_month: 5, normal_change_hourly_rate: 90, emergency_change_premium_multiplier: 2 }, { incidents_included_monthly: 5, change_rate_per_hour: 90, emergency_premium_multiplier: 2 }],
    ["the billing pages' names", { change_request_rate: 75, emergency_multiplier: 1.25, currency: "BGN" }, { change_rate_per_hour: 75, emergency_premium_multiplier: 1.25, currency: "BGN" }],
    ["the editor's name wins over an older one", { change_rate_per_hour: 110, change_request_rate: 75 }, { change_rate_per_hour: 110 }],
    ["an empty currency", { currency: " " }, {}],
  ])("%s", (_, stored, changed) => {
    expect(normalizeBillingConfiguration(stored)).toEqual({ ...d, ...changed });
  });
});

describe("readTierRates", () => {
  it.each([
    ["nothing stored is all absent", {}, {}],
    ["included incidents kept in the service level only", { sla_configuration: { incidents_per_month: 4, standard_changes_included: false } }, { incidents_included_monthly: 4, standard_changes_included: false }],
    [
      "the billing object wins over the service level",
      { sla_configuration: { incidents_included_monthly: 4, change_rate_per_hour: 100 }, billing_configuration: { incidents_included_monthly: 2, includes_standard_changes: true } },
      { incidents_included_monthly: 2, change_rate_per_hour: 100, standard_changes_included: true },
    ],
  ])("%s", (_, tier, rates) => {
    expect(readTierRates(tier)).toEqual(rates);
  });
});

describe("weekdayShort", () => {
  it.each([
    ["monday", "Mon"],
    ["SUN", "Sun"],
    [0, "Sun"],
    [1, "Mon"],
    [6, "Sat"],
    [7, undefined],
    ["holiday", undefined],
  ])("%s → %s", (value, day) => {
    expect(weekdayShort(value)).toBe(day);
  });
});
