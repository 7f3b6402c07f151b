// Runs under several time zones (scripts/test-zones.mjs); the dates of the
// lists are read as the moments they name, a bare date as local midnight.
import { describe, expect, it } from "vitest";

import { formatCompactMinutes, formatElapsedShort, formatSupportDate, formatTimeAgo, slaCellState } from "./list-format";
import { formatIncidentDateTime, slaClockState, slaCountdown } from "./incident-format";
import { incidentStats } from "./incident-list";
import { normalizeIncident } from "./incident-record";
import { listPredicate, emptyFilters } from "./list-filters";
import { INCIDENT_ACCESSORS } from "./incident-list";

const NOW = Date.parse("2026-03-10T12:00:00Z");
const MIN = 60000;
const at = (offsetMs: number) => new Date(NOW + offsetMs).toISOString();
const t = (key: string) => key;

describe("compact durations", () => {
  it.each([
    [59, "59m"],
    [60, "1h"],
    [90, "2h"],
    [1439, "24h"],
    [1440, "1d"],
    [2160, "2d"],
  ])("%d minutes read %s", (minutes, text) => {
    expect(formatCompactMinutes(minutes)).toBe(text);
  });

  it.each([
    [0, "0m"],
    [-5000, "0m"],
    [((3 * 24 + 5) * 60 + 10) * MIN, "3d 5h"],
    [(2 * 60 + 7) * MIN, "2h 7m"],
    [7 * MIN + 59000, "7m"],
  ])("%d ms elapsed read %s", (ms, text) => {
    expect(formatElapsedShort(ms)).toBe(text);
  });

  it.each([
    [at(30000), "Just now"],
    [at(-59 * MIN), "59m ago"],
    [at(-60 * MIN), "1h ago"],
    [at(-47 * 60 * MIN), "1d ago"],
  ])("%s reads %s", (when, text) => {
    expect(formatTimeAgo(when, NOW)).toBe(text);
  });
});

describe("support dates", () => {
  it.each([
    ["", "MMM d, yyyy", "—"],
    ["not a date", "MMM d, yyyy", "—"],
    ["2026-03-04", "MMM d, yyyy", "Mar 4, 2026"],
    ["2026-03-04T23:30:00", "MMM d, HH:mm", "Mar 4, 23:30"],
  ])("%j in %s reads %s", (value, pattern, text) => {
    expect(formatSupportDate(value, pattern)).toBe(text);
  });

  it("writes a moment with an offset in the local zone", () => {
    const local = new Date("2026-03-04T10:05:00Z");
    const hh = String(local.getHours()).padStart(2, "0");
    expect(formatIncidentDateTime("2026-03-04T10:05:00Z")).toMatch(new RegExp(` ${hh}:05$`));
    expect(formatIncidentDateTime("soon")).toBe("soon");
    expect(formatIncidentDateTime("")).toBe("--");
  });
});

describe("the SLA countdown and clocks", () => {
  it.each([
    [at((25 * 60 + 10) * MIN), false, "1d 1h", "#4CAF50"],
    [at(150 * MIN), false, "2h 30m", "#FFC107"],
    [at(179 * MIN + 59000), false, "2h 59m", "#FFC107"],
    [at(180 * MIN), false, "3h", "#4CAF50"],
    [at(59 * MIN), false, "59m", "#EF4444"],
    [at(30000), false, "0m", "#EF4444"],
    [at(-1000), false, "Breached", "#EF4444"],
    [at(400 * 24 * 60 * MIN), true, "Breached", "#EF4444"],
    [null, false, "N/A", "#78909C"],
    ["garbage", false, "N/A", "#78909C"],
  ])("due %s, breached %s: %s", (due, breached, label, color) => {
    const tt = (k: string) => (k === "actionBreached" ? "Breached" : k);
    expect(slaCountdown(due, breached, tt, NOW)).toEqual({ label, color });
  });

  it("shows a stopped clock as met however late its due time, and breached when flagged", () => {
    expect(slaClockState({ first_response_at: at(-MIN), sla_response_due: at(-9e9) }, "response", t, NOW).label).toBe("actionMet");
    expect(slaClockState({ resolved_at: at(-MIN), sla_resolution_breached: true }, "resolution", t, NOW).label).toBe("actionBreached");
    expect(slaClockState(null, "response", t, NOW)).toEqual({ label: "--", color: "#78909C" });
  });

  it.each([
    [at(30000), false, false, { kind: "left", minutes: 0, tone: "urgent" }],
    [at(-90000), false, false, { kind: "overdue", minutes: 1 }],
    [at(200 * MIN), false, false, { kind: "left", minutes: 200, tone: "soon" }],
    [at(240 * MIN), false, false, { kind: "left", minutes: 240, tone: "calm" }],
    [at(-MIN), true, true, { kind: "breached" }],
    [at(-MIN), false, true, { kind: "met" }],
    [null, true, false, { kind: "none" }],
  ])("the cell for due %s, breached %s, closed %s", (due, breached, closed, state) => {
    expect(slaCellState(due, breached, closed, NOW)).toEqual(state);
  });
});

describe("incident counts and dates", () => {
  it("counts resolved today by the local calendar day, and a closed p2 as critical but not open", () => {
    const now = new Date();
    const lateYesterday = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1, 23, 50).toISOString();
    const earlyToday = new Date(now.getFullYear(), now.getMonth(), now.getDate(), 0, 10).toISOString();
    const rows = [
      normalizeIncident({ id: "a", priority: "p2", status: "closed", resolved_at: lateYesterday }),
      normalizeIncident({ id: "b", status: "resolved", resolved_at: earlyToday, sla_response_breached: true }),
      normalizeIncident({ id: "c", status: "in_progress" }),
    ];
    expect(incidentStats(rows, now)).toEqual({ open: 1, critical: 1, resolvedToday: 1, breached: 1 });
  });

  it("filters a day range by the moment a creation time names", () => {
    const f = { ...emptyFilters("priority"), dateFrom: "2024-03-01", dateTo: "2024-03-01" };
    const keep = listPredicate(f, INCIDENT_ACCESSORS, null);
    const created = (created_at: string) => keep(normalizeIncident({ id: created_at, created_at }));
    expect(created("2024-03-01T23:30:00Z")).toBe(true);
    expect(created("2024-02-29T23:30:00Z")).toBe(false);
    // The same moments written with offsets: text comparison would get both wrong.
    expect(created("2024-03-02T01:30:00+02:00")).toBe(true);
    expect(created("2024-02-29T20:30:00-05:00")).toBe(true);
    expect(created("2024-03-01T22:30:00-05:00")).toBe(false);
  });
});
