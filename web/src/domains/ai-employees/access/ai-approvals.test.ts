import { describe, expect, it } from "vitest";

import { aiRequestStatusKey, decisionsByAi, requestDetailText, requestsAboutAi } from "./ai-approvals";

describe("requestsAboutAi", () => {
  it("keeps this AI employee's requests, pending first, each group as received", () => {
    const requests = [
      { id: "a", entity_id: "42", status: "approved" },
      { id: "b", entity_id: 42, status: "pending" },
      { id: "c", entity_id: "7", status: "pending" },
      { id: "d", entity_id: "42", status: "escalated" },
      { id: "e", entity_id: "42", status: "pending" },
      { id: "f", entity_id: null, status: "pending" },
    ];
    expect(requestsAboutAi(requests, "42").map((r) => r.id)).toEqual(["b", "e", "a", "d"]);
  });
});

describe("decisionsByAi", () => {
  it("keeps what this AI decided itself, newest first, unreadable times last", () => {
    const requests = [
      { id: "old", decided_by_ai: true, approver_id: "ai-1", decision_at: "2026-12-01T10:00:00Z" },
      { id: "none", decided_by_ai: true, approver_id: "ai-1" },
      { id: "new", decided_by_ai: true, approver_id: "ai-1", decision_at: "2026-12-09T10:00:00Z" },
      { id: "person", decided_by_ai: false, approver_id: "ai-1", decision_at: "2026-12-10T10:00:00Z" },
      { id: "other-ai", decided_by_ai: true, approver_id: "ai-2", decision_at: "2026-12-10T10:00:00Z" },
      { id: "bad", decided_by_ai: true, approver_id: "ai-1", decision_at: "yesterday" },
    ];
    expect(decisionsByAi(requests, "ai-1").map((r) => r.id)).toEqual(["new", "old", "none", "bad"]);
  });
});

describe("request texts", () => {
  it.each([
    [{ action: "propose_skill", payload: { name: "invoice-checks" } }, "invoice-checks"],
    [{ action: "propose_work", payload: { project_name: "Web shop" } }, "Web shop"],
    [{ action: "propose_plan", payload: { project_name: "Web shop" } }, "Web shop"],
    [{ action: "propose_project", payload: {} }, ""],
    [{ action: "repo_push", payload: { name: "x", project_name: "y" } }, ""],
  ])("%j gives %j", (request, text) => {
    expect(requestDetailText(request)).toBe(text);
  });

  it.each([
    ["pending", "team:aiDetailStatusPending"],
    ["cancelled", "team:aiDetailStatusCancelled"],
    ["escalated", "team:aiDetailStatusPending"],
    [null, "team:aiDetailStatusPending"],
  ])("status %s shows %s", (status, key) => {
    expect(aiRequestStatusKey(status)).toBe(key);
  });
});
