// Runs under several time zones (see scripts/test-zones.mjs).
import { describe, expect, it } from "vitest";

import { projectExportName, exportTimestamp } from "../export-rows";
import { activityExportRows, dayGroups, logEntries } from "./activity-log";

const local = (y: number, m: number, d: number, h: number, min: number) => new Date(y, m - 1, d, h, min).toISOString();

describe("day groups", () => {
  it("splits entries either side of local midnight and keeps the newest day first", () => {
    const groups = dayGroups(
      logEntries([
        { timestamp: local(2026, 3, 1, 23, 59), action: "a" },
        { timestamp: local(2026, 3, 2, 0, 1), action: "b" },
        { timestamp: local(2026, 3, 2, 9, 0), action: "c" },
        { timestamp: "2026-02-30 broken", action: "d" },
      ]),
    );
    expect(groups.map((g) => [g.day, g.entries.map((e) => e.action)])).toEqual([
      ["2026-03-02", ["c", "b"]],
      ["2026-03-01", ["a"]],
      ["2026-02-30", ["d"]],
    ]);
  });
});

describe("export", () => {
  it("writes local times, the stored text when unreadable, and the shown text", () => {
    const rows = activityExportRows(
      logEntries([
        { timestamp: local(2026, 3, 2, 7, 5), user: "Ann", action: "note_added", details: "Note added" },
        { timestamp: "yesterday", user: "", action: "task_deleted" },
      ]),
      (e) => e.user || "Unknown user",
      (e) => `shown:${e.action}`,
    );
    expect(rows).toEqual([
      { timestamp: "2026-03-02 07:05:00", user: "Ann", kind: "comment", action: "note_added", details: "shown:note_added" },
      { timestamp: "yesterday", user: "Unknown user", kind: "other", action: "task_deleted", details: "shown:task_deleted" },
    ]);
    expect(exportTimestamp(undefined)).toBe("");
  });

  it.each<[string | undefined, string, string]>([
    ["Q3 / Launch!", "activity", "q3-launch--activity"],
    ["Harbor-Shop 2", "notes", "harbor-shop-2-notes"],
    ["Проект Море", "notes", "--notes"],
    ["", "activity", "project-activity"],
    [undefined, "notes", "project-notes"],
  ])("names the file of %s", (name, suffix, file) => {
    expect(projectExportName(name, suffix)).toBe(file);
  });
});
