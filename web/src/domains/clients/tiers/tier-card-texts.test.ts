import { describe, expect, it } from "vitest";

import { currencyPrefix, emergencyRateNote, formatMinutesAsDuration, tierCardTexts, type TierCardLabels } from "./tier-card-texts";

const labels: TierCardLabels = {
  allDays: "All days",
  changeLead: "Change lead:",
  incidentsPerMonth: (n) => (n === 1 ? "incident/mo" : "incidents/mo"),
  overage: "/overage",
  changes: "Changes",
  perHour: "/hr",
  stdIncluded: " (std incl.)",
  dayName: (d) => d,
};

describe("tierCardTexts", () => {
  it("a tier without configurations shows the defaults", () => {
    expect(tierCardTexts({}, labels)).toEqual({
      rows: [
        { priority: "P1", response: "1h", resolution: "24h" },
        { priority: "P2", response: "4h", resolution: "48h" },
        { priority: "P3", response: "8h", resolution: "72h" },
        { priority: "P4", response: "24h", resolution: "120h" },
      ],
      support: "09:00–18:00",
      uptime: "99.5%",
      days: "Mon, Tue, Wed, Thu, Fri",
      lead: "Change lead: 5d",
      approval: false,
      incidents: "3 incidents/mo · €100/overage",
      changes: "Changes €120/hr (std incl.)",
    });
  });

  it.each([
    ["an older configuration in minutes and 24x7", { sla_configuration: { p1: { response_time_minutes: 30, resolution_time_minutes: 270 }, is_24x7_support: true } }, { support: "24/7" }, { priority: "P1", response: "30m", resolution: "5h" }],
    ["90 minutes and a zero response", { sla_configuration: { priorities: { p1: { response_minutes: 90, resolution_hours: 2 }, p2: { response_minutes: 0 } } } }, {}, { priority: "P1", response: "1h 30m", resolution: "2h" }],
  ])("%s", (_, tier, partial, firstRow) => {
    const texts = tierCardTexts(tier, labels);
    expect(texts).toMatchObject(partial);
    expect(texts.rows[0]).toEqual(firstRow);
  });

  it("a zero response reads 0m", () => {
    expect(tierCardTexts({ sla_configuration: { priorities: { p2: { response_minutes: 0 } } } }, labels).rows[1]?.response).toBe("0m");
  });

  it.each([
    ["the older change-rate name", { billing_configuration: { normal_change_hourly_rate: 90 } }, "changes", "Changes €90/hr (std incl.)"],
    ["a BGN tier", { billing_configuration: { currency: "BGN", change_rate_per_hour: 1200 }, sla_configuration: { standard_changes_included: false } }, "changes", "Changes BGN 1,200/hr"],
    ["all seven days", { sla_configuration: { support_days: ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"] } }, "days", "All days"],
    ["days in their stored order", { sla_configuration: { support_days: ["Sun", "Mon"] } }, "days", "Sun, Mon"],
    ["its own lead time, 0 included", { change_lead_time_days: 0 }, "lead", "Change lead: 0d"],
    ["the contract's currency when the billing names none", { contract_currency: "GBP" }, "changes", "Changes £120/hr (std incl.)"],
    ["one included incident", { billing_configuration: { incidents_included_monthly: 1 } }, "incidents", "1 incident/mo · €100/overage"],
    ["no included incidents", { billing_configuration: { incidents_included_monthly: 0, incident_overage_rate: 75, currency: "USD" } }, "incidents", "0 incidents/mo · $75/overage"],
  ] as const)("%s", (_, tier, key, text) => {
    expect(tierCardTexts(tier, labels)[key]).toBe(text);
  });
});

describe("emergencyRateNote", () => {
  it.each([
    [120, 1.5, "EUR", "€180/hr (1.5x × €120/hr)"],
    [1000, 1.25, "GBP", "£1,250/hr (1.25x × £1,000/hr)"],
    [120, 1, "EUR", null],
    [0, 2, "EUR", null],
  ])("%d × %d in %s", (rate, multiplier, code, note) => {
    expect(emergencyRateNote(rate, multiplier, code, "/hr")).toBe(note);
  });
});

describe("currencyPrefix and durations", () => {
  it.each([
    ["EUR", "€"],
    ["USD", "$"],
    ["GBP", "£"],
    ["BGN", "BGN "],
  ])("%s → %j", (code, prefix) => {
    expect(currencyPrefix(code)).toBe(prefix);
  });

  it.each([
    [60, "1h"],
    [90, "1h 30m"],
    [0, "0m"],
    [1440, "24h"],
  ])("%d minutes read %s", (minutes, text) => {
    expect(formatMinutesAsDuration(minutes)).toBe(text);
  });
});
