import { describe, expect, it } from "vitest";

import { activityCounts, classifyActivity, logEntries, shownActivity, type ActivityFilter } from "./activity-log";

describe("classifyActivity", () => {
  it.each<[string, string, string]>([
    ["milestone_created", "amber", "milestone"],
    ["milestone_completed", "amber", "milestone"],
    ["note_added", "dusty", "comment"],
    ["note_deleted", "dusty", "comment"],
    ["comment_posted", "dusty", "comment"],
    ["budget_updated", "plum", "budget"],
    ["cost_recorded", "plum", "budget"],
    ["member_added", "teal", "team"],
    ["task_assignee_changed", "teal", "team"],
    ["member_removed", "rose", "team"],
    ["member_unassigned_tasks", "rose", "team"],
    ["manager_changed", "teal", "team"],
    ["task_completed", "sage", "task"],
    ["task_created", "sage", "project"],
    ["project_created", "sage", "project"],
    ["task_deleted", "terracotta", "other"],
    ["project_archived", "slate", "project"],
    ["transitioned_to_production", "teal", "project"],
    ["task_status_changed", "sage", "task"],
    ["subtask_moved", "sage", "task"],
    ["priority_changed", "slate", "other"],
    ["", "slate", "other"],
  ])("%s", (action, tone, kind) => {
    expect(classifyActivity(action)).toEqual({ tone, kind });
  });
});

const entries = logEntries([
  { timestamp: "2026-03-02T10:00:00Z", user: "Ann Lee", action: "task_created", details: 'Task "Logo" created' },
  { timestamp: "2026-03-03T10:00:00Z", user: "Bo Kim", action: "task_completed", details: 'Task "Logo" completed' },
  { timestamp: "not a time", user: "Ann Lee", action: "note_added" },
  { timestamp: "2026-03-01T10:00:00Z", user: "Cy", action: "member_added", details: "Dee added to project" },
]);

describe("the log's entries", () => {
  it("puts the newest first and an unreadable time last", () => {
    expect(entries.map((e) => e.action)).toEqual(["task_completed", "task_created", "member_added", "note_added"]);
  });

  it("counts every kind, whatever is chosen", () => {
    expect(activityCounts(entries)).toEqual({ all: 4, task: 1, milestone: 0, budget: 0, team: 1, comment: 1 });
  });

  it.each<[string, ActivityFilter, string, string[]]>([
    ["everything", "all", "", ["task_completed", "task_created", "member_added", "note_added"]],
    ["one kind", "task", "", ["task_completed"]],
    ["a kind with none", "milestone", "", []],
    ["a name, any case", "all", "ann", ["task_created", "note_added"]],
    ["the stored English, not the words on screen", "all", "COMPLETED", ["task_completed"]],
    ["the action when there are no details", "comment", "note_add", ["note_added"]],
    ["a kind and a search together", "team", "logo", []],
  ])("filters %s", (_name, filter, search, actions) => {
    expect(shownActivity(entries, filter, search).map((e) => e.action)).toEqual(actions);
  });
});
