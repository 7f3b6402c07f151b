import { describe, expect, it } from "vitest";

import { completeBody, decisionBody, mergeChangeRecord, reassignBody, startBody } from "./change-lifecycle";
import { normalizeChangeRequest } from "./change-record";

const NOW = "2026-05-04T10:00:00.000Z";

describe("lifecycle bodies", () => {
  it.each([
    ["partial_implementation", "done", "", { status: "completed", completion_code: "partial_implementation", implementation_notes: "done", successful: true, actual_end_date: NOW }],
    ["rolled_back", "reverted", "1.25", { status: "failed", completion_code: "rolled_back", implementation_notes: "reverted", successful: false, actual_end_date: NOW, billable_hours: 1.25 }],
    ["successful", "ok", "-1", { status: "completed", completion_code: "successful", implementation_notes: "ok", successful: true, actual_end_date: NOW }],
  ])("completing with %s", (code, notes, hours, body) => {
    expect(completeBody(code, notes, hours, NOW)).toEqual(body);
  });

  it("records a decision on the client's behalf with an empty comment as null", () => {
    expect(decisionBody("approved", { id: "e1", name: "Elena" }, "", NOW)).toEqual({
      status: "approved",
      approval: { approver_id: "e1", approver_name: "Elena", status: "approved", decision_at: NOW, comments: null },
    });
  });

  it("keeps a known actual start when implementation starts", () => {
    expect(startBody("2026-05-01T08:00:00Z", NOW)).toEqual({ status: "in_progress", actual_start_date: "2026-05-01T08:00:00Z" });
    expect(startBody(null, NOW)).toEqual({ status: "in_progress", actual_start_date: NOW });
  });

  it("reassigns with the employee's team, or to nobody", () => {
    const employees = [{ id: "e1", name: "Georgi", team_id: "t1" }, { id: "e2", name: "Ana" }];
    const teams = [{ id: "t1", name: "Product" }];
    expect(reassignBody("e1", employees, teams)).toEqual({ assigned_team_id: "t1", assigned_team_name: "Product", implementer_id: "e1", implementer_name: "Georgi" });
    expect(reassignBody("", employees, teams)).toEqual({ assigned_team_id: null, assigned_team_name: "", implementer_id: null, implementer_name: "" });
  });
});

describe("the shown record", () => {
  it("takes each field the fetched record carries and keeps the row's others", () => {
    const row = normalizeChangeRequest({ id: "c1", title: "Row title", requested_by: "e1", client_name: "Harbor" });
    const merged = mergeChangeRecord(row, { _id: "c1", title: "Fresh", requested_by: "e2", comments: [{ body: "hi" }] });
    expect([merged.id, merged.title, merged.requested_by_id, merged.client_name, merged.comments.length]).toEqual(["c1", "Fresh", "e2", "Harbor", 1]);
    expect(mergeChangeRecord(row, undefined)).toBe(row);
  });
});
