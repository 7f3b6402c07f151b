import { describe, expect, it } from "vitest";

import { isDuePassed, isRowOverdue, isSubtaskOverdue } from "./task-dates";

// Instants named by the wall clock of a zone, so the table reads the same
// under every machine zone the suite runs in.
const at = (iso: string) => Date.parse(iso);

describe("overdue from the start of the due day in the employee's zone", () => {
  it.each<[string, string, string | null, boolean]>([
    // Sofia is UTC+2 in March: its 20 March starts at 19 March 22:00 UTC.
    ["2026-03-20", "2026-03-19T21:59:59Z", "Europe/Sofia", false],
    ["2026-03-20", "2026-03-19T22:00:00Z", "Europe/Sofia", true],
    // New York is UTC-4 after 8 March: its 20 March starts at 04:00 UTC.
    ["2026-03-20", "2026-03-20T03:59:59Z", "America/New_York", false],
    ["2026-03-20", "2026-03-20T04:00:00Z", "America/New_York", true],
    ["2026-03-20", "2026-03-21T03:00:00Z", "America/New_York", true],
    ["2026-03-20", "2026-03-19T23:59:59Z", "UTC", false],
    ["2026-03-20", "2026-03-20T00:00:00Z", "UTC", true],
    // A due moment with its own offset is a moment.
    ["2026-03-20T15:00:00Z", "2026-03-20T14:59:59Z", "Europe/Sofia", false],
    ["2026-03-20T15:00:00Z", "2026-03-20T15:00:00Z", "Europe/Sofia", false],
    ["2026-03-20T15:00:00Z", "2026-03-20T15:00:01Z", "Europe/Sofia", true],
    // A wall time without offset is read in the employee's zone.
    ["2026-03-20T09:30", "2026-03-20T07:29:00Z", "Europe/Sofia", false],
    ["2026-03-20T09:30", "2026-03-20T07:31:00Z", "Europe/Sofia", true],
    ["", "2030-01-01T00:00:00Z", "UTC", false],
    ["not a date", "2030-01-01T00:00:00Z", "UTC", false],
  ])("due %s at %s in %s: %s", (due, now, zone, passed) => {
    expect(isDuePassed(due, { now: at(now), zone })).toBe(passed);
  });

  it("without a zone of their own the machine's calendar decides", () => {
    const noon = new Date(2026, 2, 20, 12, 0).getTime();
    const justBefore = new Date(2026, 2, 19, 23, 59).getTime();
    expect(isDuePassed("2026-03-20", { now: noon, zone: null })).toBe(true);
    expect(isDuePassed("2026-03-20", { now: justBefore, zone: null })).toBe(false);
  });

  it("closed work is never overdue", () => {
    const today = { now: at("2026-04-01T12:00:00Z"), zone: "UTC" };
    expect(isRowOverdue({ due_date: "2026-03-20", status_name: "In Progress" }, today)).toBe(true);
    expect(isRowOverdue({ due_date: "2026-03-20", status_name: "Completed" }, today)).toBe(false);
    expect(isRowOverdue({ due_date: "2026-03-20", status_name: "Cancelled" }, today)).toBe(false);
    expect(isSubtaskOverdue({ due_date: "2026-03-20", is_completed: true }, today)).toBe(false);
    expect(isSubtaskOverdue({ due_date: "2026-03-20", is_completed: false }, today)).toBe(true);
  });
});
