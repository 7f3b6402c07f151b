import { describe, expect, it } from "vitest";

import { contactInitials, priorityTone, recentChanges, recentIncidents, slaRowsOf, statusTone, supportPlanOf } from "./support-plan";

describe("supportPlanOf", () => {
  it("reads a tier saved by the tier editor", () => {
    const tier = {
      name: "Gold",
      change_lead_time_days: 0,
      requires_change_approval: true,
      billing_configuration: { currency: "GBP", incidents_included_monthly: 4, incident_overage_rate: 90, change_rate_per_hour: 110, emergency_premium_multiplier: 2 },
      sla_configuration: { support_start: "08:00", support_end: "18:00", support_days: ["Mon", "Sat"], uptime_percentage: 99.9 },
    };
    expect(supportPlanOf(tier, "EUR")).toEqual({
      supportHours: "08:00 — 18:00",
      supportDays: ["Mon", "Sat"],
      incidentsIncluded: 4,
      overageRate: 90,
      changeRate: 110,
      emergencyMultiplier: 2,
      uptime: "99.9%",
      leadDays: 0,
      approvalRequired: true,
      currency: "GBP",
    });
  });

  it("reads a tier under the support pages' names", () => {
    const tier = {
      sla_configuration: { support_hours: "24/7", support_days: "Mon, Tue", incidents_per_month: 2, uptime_sla: "99.95%" },
      billing_configuration: { incident_overage_rate: 70, change_request_rate: 95, emergency_multiplier: 1.75 },
      contract_currency: "USD",
    };
    expect(supportPlanOf(tier, "EUR")).toMatchObject({ supportHours: "24/7", supportDays: ["Mon", "Tue"], incidentsIncluded: 2, overageRate: 70, changeRate: 95, emergencyMultiplier: 1.75, uptime: "99.95%", currency: "USD" });
  });

  it("falls back on every missing value", () => {
    expect(supportPlanOf({ name: "Bare" }, "BGN")).toEqual({
      supportHours: "09:00 — 17:00",
      supportDays: ["Mon", "Tue", "Wed", "Thu", "Fri"],
      incidentsIncluded: 0,
      overageRate: 0,
      changeRate: 0,
      emergencyMultiplier: 1.5,
      uptime: "99.5%",
      leadDays: 5,
      approvalRequired: false,
      currency: "BGN",
    });
  });
});

describe("slaRowsOf", () => {
  it("shows the four usual rows for a tier that states none", () => {
    expect(slaRowsOf({ sla_configuration: {} }).map((r) => [r.priority, r.responseMinutes, r.resolutionHours])).toEqual([
      ["P1", 15, 4],
      ["P2", 60, 8],
      ["P3", 240, 24],
      ["P4", 480, 72],
    ]);
  });

  it("shows the priorities a tier states, in the editor's form or as texts", () => {
    const editor = slaRowsOf({ sla_configuration: { priorities: { p1: { response_minutes: 30, resolution_hours: 4 }, p2: { response_minutes: 120 } } } });
    expect(editor).toEqual([
      { priority: "P1", labelKey: "priorityCritical", responseMinutes: 30, resolutionHours: 4 },
      { priority: "P2", labelKey: "priorityHigh", responseMinutes: 120, resolutionHours: null },
    ]);
    const listed = slaRowsOf({ sla_configuration: { priority_response: [{ priority: "P3", response_time: "4 hr", resolution_time: "24 hr" }] } });
    expect(listed).toEqual([{ priority: "P3", labelKey: "priorityMedium", responseMinutes: 240, resolutionHours: 24 }]);
  });
});

describe("tones", () => {
  it.each([
    ["P1", "terracotta"],
    ["critical", "terracotta"],
    ["CRITICAL", "dusty"],
    ["P3", "amber"],
    ["P4", "dusty"],
  ])("priority %s is %s", (priority, tone) => {
    expect(priorityTone(priority)).toBe(tone);
  });

  it.each([
    ["resolved", "sage"],
    ["in_review", "amber"],
    ["on_hold", "slate"],
  ])("status %s is %s", (status, tone) => {
    expect(statusTone(status)).toBe(tone);
  });
});

describe("recent lists", () => {
  it("lists the first five incidents with their fallbacks", () => {
    const seven = Array.from({ length: 7 }, (_, i) => ({ _id: `inc-${i}`, title: `T${i}` }));
    const rows = recentIncidents([{ incident_number: "INC-1", priority: "p1", subject: "Down", opened_at: "2026-03-01", status: "resolved" }, { priority: "critical" }, ...seven]);
    expect(rows).toHaveLength(5);
    expect(rows[0]).toMatchObject({ badge: "P1", badgeTone: "terracotta", number: "INC-1", subject: "Down", date: "2026-03-01", status: "resolved" });
    expect(rows[1]).toMatchObject({ badge: "CRITICAL", badgeTone: "dusty", number: "", subject: "—", status: "open" });
    expect(rows[2]).toMatchObject({ badge: "P3", badgeTone: "amber", number: "inc-0", subject: "T0" });
  });

  it("lists changes with their request date and a pending status", () => {
    expect(recentChanges([{ number: "42", title: "Move", requested_at: "2026-03-02", created_at: "2026-03-01" }])).toEqual([
      { key: "42-0", badge: "CHG", badgeTone: "dusty", number: "42", subject: "Move", date: "2026-03-02", status: "pending" },
    ]);
  });
});

describe("contactInitials", () => {
  it.each([
    ["Maria Georgieva", "MG"],
    ["dimo", "D"],
    ["Anna Maria Petrova", "AM"],
    ["  ", "?"],
  ])("%s", (name, initials) => {
    expect(contactInitials(name)).toBe(initials);
  });
});
