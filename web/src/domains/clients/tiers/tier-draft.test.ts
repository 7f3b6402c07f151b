import { describe, expect, it } from "vitest";

import { enteredNumber, tierDraftOf, tierPayload, toggleDay } from "./tier-draft";
import { clientsPerTier, newTierOrder, tierDisplayOrder, tierSwapPatches } from "./tier-order";

describe("tier number entry", () => {
  it.each([
    ["a typed 0 stays 0", "0", 3, 0],
    ["an empty entry takes the default", "", 3, 3],
    ["blanks only take the default", "  ", 120, 120],
    ["an unreadable entry takes the default", "abc", 100, 100],
    ["a decimal comma is read", "1,5", 1, 1.5],
    ["a decimal", "99.95", 99.5, 99.95],
  ])("%s", (_, entry, fallback, value) => {
    expect(enteredNumber(entry, fallback)).toBe(value);
  });

  it.each([
    ["incidents_included_monthly", "0", ["sla_configuration", "incidents_included_monthly"], 0],
    ["incidents_included_monthly", "", ["billing_configuration", "incidents_included_monthly"], 3],
    ["change_rate_per_hour", "0", ["billing_configuration", "change_rate_per_hour"], 0],
    ["incident_overage_rate", "x", ["billing_configuration", "incident_overage_rate"], 100],
    ["emergency_premium_multiplier", "", ["sla_configuration", "emergency_premium_multiplier"], 1.5],
    ["uptime_percentage", "", ["sla_configuration", "uptime_percentage"], 99.5],
    ["change_lead_time_days", "0", ["change_lead_time_days"], 0],
    ["change_lead_time_days", "", ["change_lead_time_days"], 5],
  ] as const)("saving %s typed as %j stores %j", (field, entry, path, value) => {
    const payload = tierPayload({ ...tierDraftOf(), name: "Gold", [field]: entry }) as unknown as Record<string, Record<string, unknown>>;
    const stored = path.length === 1 ? payload[path[0]] : payload[path[0]]?.[path[1]];
    expect(stored).toBe(value);
  });

  it("a priority timing left empty is saved as 1, a typed 0 as 0", () => {
    const draft = tierDraftOf();
    draft.priorities.p1 = { response_minutes: "", resolution_hours: "0" };
    expect(tierPayload(draft).sla_configuration.priorities.p1).toEqual({ response_minutes: 1, resolution_hours: 0 });
  });
});

describe("tierDraftOf and tierPayload", () => {
  it("a new tier starts at the defaults and is saved under the editor's names only", () => {
    const payload = tierPayload({ ...tierDraftOf(), name: "  Bronze " });
    expect(payload).toMatchObject({
      name: "Bronze",
      color: "#6B9A6E",
      change_lead_time_days: 5,
      requires_change_approval: true,
      contract_currency: "EUR",
      billing_configuration: { currency: "EUR", incidents_included_monthly: 3, incident_overage_rate: 100, change_rate_per_hour: 120, emergency_premium_multiplier: 1.5 },
    });
    expect(Object.keys(payload.billing_configuration)).not.toContain("change_request_rate");
    expect(Object.keys(payload.sla_configuration)).not.toContain("incidents_per_month");
  });

  it("a tier stored under the support pages' names opens with its own values", () => {
    const draft = tierDraftOf({
      name: "Gold",
      sla_configuration: { incidents_per_month: 0, support_hours: "08:00 — 16:00" },
      billing_configuration: { change_request_rate: 90, currency: "GBP" },
      requires_change_approval: false,
    });
    expect(draft).toMatchObject({ incidents_included_monthly: "0", change_rate_per_hour: "90", currency: "GBP", support_start: "08:00", support_end: "16:00", requires_change_approval: false });
  });

  it("a currency outside the offered four is saved as EUR", () => {
    expect(tierPayload({ ...tierDraftOf(), name: "x", currency: "CHF" }).billing_configuration.currency).toBe("EUR");
  });
});

describe("toggleDay", () => {
  it.each([
    ["switching on appends", ["Mon"], "Sun", ["Mon", "Sun"]],
    ["switching off removes", ["Sun", "Mon", "Tue"], "Mon", ["Sun", "Tue"]],
    ["Sun then Mon keeps that order", ["Sun"], "Mon", ["Sun", "Mon"]],
  ])("%s", (_, days, day, next) => {
    expect(toggleDay(days, day)).toEqual(next);
  });
});

describe("tier order", () => {
  const tiers = [
    { _id: "b", order: 2 },
    { _id: "a" },
    { _id: "c", order: 2 },
  ];

  it("displays by order, missing as 0, equal orders as listed", () => {
    expect(tierDisplayOrder(tiers).map((t) => t._id)).toEqual(["a", "b", "c"]);
  });

  it.each([
    ["after the highest", tiers, 3],
    ["0 for the first", [], 0],
  ])("a new tier goes %s", (_, list, order) => {
    expect(newTierOrder(list)).toBe(order);
  });

  it.each([
    ["moving the first down exchanges the first two", 0, "down", [{ id: "a", order: 2 }, { id: "b", order: 0 }]],
    ["moving the last up", 2, "up", [{ id: "c", order: 2 }, { id: "b", order: 2 }]],
    ["nothing past the top", 0, "up", []],
    ["nothing past the bottom", 2, "down", []],
  ] as const)("%s", (_, index, direction, patches) => {
    expect(tierSwapPatches(tierDisplayOrder(tiers), index, direction)).toEqual(patches);
  });

  it("counts clients per tier", () => {
    expect([...clientsPerTier([{ tier_id: "a" }, { tier_id: null }, { tier_id: "a" }])]).toEqual([["a", 2]]);
  });
});
