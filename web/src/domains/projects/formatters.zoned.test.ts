// @vitest-environment jsdom
// Runs under several time zones (see scripts/test-zones.mjs).
import { afterEach, describe, expect, it } from "vitest";

import {
  formatCents,
  formatDate,
  formatDateTime,
  formatSeconds,
  githubInstallationSettingsUrl,
  MONITOR_STATUS_COLORS,
  monitorStatus,
  normalizeIdList,
} from "./formatters";

afterEach(() => localStorage.removeItem("corvane_language"));

describe("formatDate and formatDateTime", () => {
  it.each<[string, Parameters<typeof formatDate>[0], string | undefined, string]>([
    ["a date-only text keeps its day", "2025-03-07", undefined, "7 Mar 2025"],
    ["the first of a month stays in its month", "2025-03-01", undefined, "1 Mar 2025"],
    ["a pattern of the caller", "2025-03-07", "yyyy/MM/dd", "2025/03/07"],
    ["an empty text", "", undefined, "—"],
    ["spaces only", "   ", undefined, "—"],
    ["none", undefined, undefined, "—"],
    ["no date at all", "next week", undefined, "—"],
    ["an impossible day", "2025-02-30", undefined, "—"],
    ["an invalid Date", new Date(Number.NaN), undefined, "—"],
  ])("%s", (_name, value, pattern, expected) => {
    expect(formatDate(value, pattern)).toBe(expected);
  });

  it("writes a local time of day with hours and minutes", () => {
    expect(formatDateTime("2025-03-07T09:05:00")).toBe("7 Mar 2025, 09:05");
    expect(formatDateTime(null)).toBe("—");
  });

  it("follows the interface language", () => {
    localStorage.setItem("corvane_language", "bg");
    expect(formatDate("2025-03-07", "d MMMM yyyy")).toBe("7 март 2025");
  });
});

describe("formatCents", () => {
  it.each<[Parameters<typeof formatCents>[0], string]>([
    [123456, "€1,234.56"],
    [99.5, "€1.00"],
    ["250", "€2.50"],
    [undefined, "€0.00"],
    ["lots", "€0.00"],
  ])("%s cents", (cents, expected) => {
    expect(formatCents(cents)).toBe(expected);
  });
});

describe("formatSeconds", () => {
  it.each<[Parameters<typeof formatSeconds>[0], string]>([
    [3599, "59m"],
    [3600, "1h"],
    [5430.9, "1h 30m"],
    ["59", "0m"],
    [-20, "0m"],
    [null, "0m"],
  ])("%s seconds", (seconds, expected) => {
    expect(formatSeconds(seconds)).toBe(expected);
  });
});

describe("normalizeIdList", () => {
  it.each<[string, unknown, unknown[]]>([
    ["an array", [{ _id: "a" }, { id: "b", _id: "x" }], [{ _id: "a", id: "a" }, { id: "b", _id: "x" }]],
    ["an envelope", { data: [{ _id: "c", name: "C" }] }, [{ _id: "c", name: "C", id: "c" }]],
    ["an object without data", { items: [{ id: "d" }] }, []],
    ["data that is no list", { data: { id: "e" } }, []],
    ["none", null, []],
  ])("%s", (_name, response, expected) => {
    expect(normalizeIdList(response)).toEqual(expected);
  });
});

describe("monitor status and the installation address", () => {
  it.each<[unknown, string, string]>([
    ["ok", "ok", "sage"],
    ["failing", "failing", "terracotta"],
    ["unknown", "unknown", "slate"],
    ["degraded", "unknown", "slate"],
    [undefined, "unknown", "slate"],
  ])("status %s reads as %s in %s", (status, expected, colour) => {
    const read = monitorStatus({ status });
    expect(read).toBe(expected);
    expect(MONITOR_STATUS_COLORS[read]).toBe(colour);
  });

  it("points an organisation at its organisation's settings and anyone else at their own", () => {
    expect(githubInstallationSettingsUrl({ installation_id: 42, account_login: "acme", account_type: "Organization" })).toBe(
      "https://github.com/organizations/acme/settings/installations/42",
    );
    expect(githubInstallationSettingsUrl({ installation_id: "7", account_login: "jo", account_type: "User" })).toBe(
      "https://github.com/settings/installations/7",
    );
    expect(githubInstallationSettingsUrl({ installation_id: 1, account_login: "../x?y", account_type: "Organization" })).toBe(
      "https://github.com/organizations/..%2Fx%3Fy/settings/installations/1",
    );
  });
});
