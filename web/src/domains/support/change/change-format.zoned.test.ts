// Runs under several time zones (scripts/test-zones.mjs): the planned dates
// are local calendar days, so a range across a daylight-saving change must
// still count 24 hours a day.
import { describe, expect, it } from "vitest";

import {
  elapsedHoursSince,
  formatDurationMinutes,
  formatImplementationElapsed,
  fromDateTimeInputValue,
  maxDurationHoursForDates,
  toDateInputValue,
  toDateTimeInputValue,
} from "./change-format";
import { changeStats } from "./change-list";
import { normalizeChangeRequest } from "./change-record";

describe("durations", () => {
  it.each([
    [null, "--"],
    [0, "0m"],
    [59, "59m"],
    [60, "1h"],
    [150, "2h 30m"],
    [1440, "1d"],
    [1530, "1d 1h"],
    [2880, "2d"],
  ])("%s minutes read %s", (minutes, text) => {
    expect(formatDurationMinutes(minutes)).toBe(text);
  });

  it.each([
    [59_999, "0m 59s"],
    [3_600_000, "1h 0m 0s"],
    [90_000_000, "1d 1h 0m"],
    [-5000, "0m 0s"],
  ])("%d ms of implementation read %s", (ms, text) => {
    expect(formatImplementationElapsed(ms)).toBe(text);
  });
});

describe("the schedule's maximum", () => {
  it.each([
    ["2026-05-01", "2026-05-01", 24],
    ["2026-05-01", "2026-05-03", 72],
    ["2026-05-03", "2026-05-02", 1],
    ["2026-05-03", "2026-04-20", 1],
    // Both daylight-saving changes of Europe and America fall in these ranges.
    ["2026-03-28", "2026-03-30", 72],
    ["2026-03-07", "2026-03-09", 72],
    ["2026-10-24", "2026-10-26", 72],
    ["2026-10-31", "2026-11-02", 72],
    ["2026-03-01", "2026-03-31", 744],
  ])("%s to %s allows %d hours", (start, end, hours) => {
    expect(maxDurationHoursForDates(start, end)).toBe(hours);
  });

  it.each([
    [null, "2026-05-01"],
    ["2026-05-01", ""],
    ["soon", "2026-05-01"],
  ])("%s to %s gives no maximum", (start, end) => {
    expect(maxDurationHoursForDates(start, end)).toBeNull();
  });
});

describe("field values", () => {
  it("keeps a local date and time through the fields and back", () => {
    const iso = fromDateTimeInputValue("2026-03-29T02:30") ?? fromDateTimeInputValue("2026-03-29T03:30");
    expect(iso).not.toBeNull();
    expect(toDateTimeInputValue("2026-06-01T09:15")).toBe("2026-06-01T09:15");
    expect(toDateTimeInputValue(fromDateTimeInputValue("2026-06-01T09:15"))).toBe("2026-06-01T09:15");
    expect(toDateInputValue("2026-06-01")).toBe("2026-06-01");
    expect(toDateInputValue("not a date")).toBe("");
    expect(fromDateTimeInputValue("")).toBeNull();
  });

  it("counts elapsed hours in hundredths, none for a start still ahead", () => {
    const now = Date.parse("2026-03-29T12:00:00Z");
    expect(elapsedHoursSince("2026-03-29T10:30:00Z", now)).toBe(1.5);
    expect(elapsedHoursSince("2026-03-29T11:59:00Z", now)).toBe(0.02);
    expect(elapsedHoursSince("2026-03-29T13:00:00Z", now)).toBeNull();
    expect(elapsedHoursSince(null, now)).toBeNull();
  });
});

describe("headline counts", () => {
  const now = Date.parse("2026-03-29T12:00:00Z");
  const cr = (status: string, end?: string) => normalizeChangeRequest({ id: status + (end ?? ""), status, actual_end_date: end });
  it("counts approvals, the schedule, the running and the week's completions", () => {
    const rows = [
      cr("pending_approval"),
      cr("approved"),
      cr("scheduled"),
      cr("in_progress"),
      cr("completed", new Date(now - (7 * 1440 - 1) * 60000).toISOString()),
      cr("completed", new Date(now - (7 * 1440 + 1) * 60000).toISOString()),
      cr("completed"),
    ];
    expect(changeStats(rows, now)).toEqual({ pendingApproval: 1, scheduled: 2, inProgress: 1, completedThisWeek: 1 });
  });
});
