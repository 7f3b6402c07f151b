import { describe, expect, it } from "vitest";

import type { ApprovalRecord } from "./approval-record";
import {
  displayLabel,
  humanizeKey,
  isUndoable,
  mergeReasonText,
  openAiDecisions,
  recentAiDecisions,
  payloadSubtitle,
  rejectHoldOption,
  routingTextKey,
  rowApproveOpensDialog,
  statusAccent,
  statusTextKey,
  undoDeadline,
  undoEffectKey,
  undoWasPartial,
  UNDO_WINDOW,
} from "./vocabulary";

const NOW = Date.parse("2026-03-10T12:00:00.000Z");
const ago = (ms: number) => new Date(NOW - ms).toISOString();
const HOUR = 3_600_000;

describe("status words", () => {
  it.each([
    ["pending", "amber", "statusPending", "Pending"],
    ["awaiting_target", "amber", "statusAwaitingTarget", "Awaiting Target"],
    ["failed", "terracotta", "statusFailed", "Failed"],
    ["on_hold", "slate", "statusOnHold", "On Hold"],
  ])("%s", (status, accent, key, text) => {
    expect(statusAccent(status)).toBe(accent);
    expect(statusTextKey(status)).toEqual({ key, defaultValue: text });
  });

  it("humanises keys word by word and gives nothing for nothing", () => {
    expect(humanizeKey("change_manager")).toBe("Change Manager");
    expect(humanizeKey(undefined)).toBe("");
  });
});

describe("isUndoable and the undo deadline", () => {
  const decided = (fields: Partial<ApprovalRecord>): ApprovalRecord => ({ status: "approved", decided_by_ai: true, ...fields });
  it.each<[string, Partial<ApprovalRecord>, boolean]>([
    ["6 days 23 hours ago", { decision_at: ago(UNDO_WINDOW - HOUR) }, true],
    ["exactly 7 days ago", { decision_at: ago(UNDO_WINDOW) }, false],
    ["already undone", { decision_at: ago(HOUR), undone_at: ago(1000) }, false],
    ["rejected by the AI", { decision_at: ago(HOUR), status: "rejected" }, false],
    ["under a standing permission", { decision_at: ago(HOUR), decided_by_ai: false, standing_grant_id: "g1" }, true],
    ["decided by a person", { decision_at: ago(HOUR), decided_by_ai: false }, false],
    ["without a decision time", {}, false],
    ["with an unreadable decision time", { decision_at: "soon" }, false],
  ])("%s", (_name, fields, expected) => {
    expect(isUndoable(decided(fields), NOW)).toBe(expected);
  });

  it("ends seven days after the decision", () => {
    expect(undoDeadline({ decision_at: "2026-03-01T08:00:00.000Z" })).toBe("2026-03-08T08:00:00.000Z");
    expect(undoDeadline({ decision_at: "never" })).toBeNull();
  });
});

describe("row routing", () => {
  it.each<[string, string, boolean]>([
    ["ai", "propose_work", true],
    ["ai", "propose_plan", true],
    ["ai", "propose_project", true],
    ["ai", "repo_merge", true],
    ["ai", "incident_resolve", true],
    ["ai", "change_approve", true],
    ["ai", "repo_push", false],
    ["ai", "pay", false],
    ["ai", "propose_skill", false],
    ["department", "delete", false],
    ["project", "propose_work", false],
  ])("%s %s opens the dialog: %s", (entity_type, action, opens) => {
    expect(rowApproveOpensDialog({ entity_type, action })).toBe(opens);
  });
});

describe("reject hold options", () => {
  it.each<[string, Record<string, unknown> | undefined, string | null]>([
    ["repo_push", undefined, "rejectHoldRepository"],
    ["repo_create", undefined, "rejectHoldRepository"],
    ["propose_work", undefined, "rejectHoldProject"],
    ["propose_project", undefined, "rejectHoldNewProjects"],
    ["propose_skill", { scope: "team" }, "rejectHoldTeam"],
    ["propose_skill", { scope: "self" }, null],
    ["pay", undefined, null],
    ["incident_resolve", undefined, null],
  ])("%s", (action, payload, key) => {
    expect(rejectHoldOption({ action, payload })).toBe(key);
  });
});

describe("texts made from codes", () => {
  const t = (key: string) => `<${key}>`;
  it.each<[string | undefined, string | null]>([
    ["checks_pending and ci_config", "<mergeNeedsPerson_checks_pending>"],
    ["manual: no_required_checks", "<mergeNeedsPerson_no_required_checks>"],
    ["something else", "something else"],
    ["", null],
    [undefined, null],
  ])("merge reason %s", (reason, text) => {
    expect(mergeReasonText(reason, t)).toBe(text);
  });

  it.each<[ApprovalRecord["routing_reason"], string | null]>([
    [{ code: "AI_DECISION_REPO", detail_code: "REPO_NOT_PRIVATE" }, "routingWhyRepoNotPrivate"],
    [{ code: "AI_DECISION_HELD", detail_code: "UNKNOWN" }, "routingWhyHeld"],
    [{ code: "SOMETHING_NEW" }, "routingWhyGeneric"],
    [{ detail_code: "REPO_NOT_PRIVATE" }, null],
    [null, null],
  ])("routing %j", (routing_reason, key) => {
    expect(routingTextKey({ routing_reason })).toBe(key);
  });

  it.each<[string, boolean, string]>([
    ["repo_push", true, "undoEffectPush"],
    ["repo_push", false, "undoEffectPushNoMerge"],
    ["repo_merge", false, "undoEffectMerge"],
    ["pay", true, "undoEffectGeneric"],
  ])("undo effect of %s (merges %s)", (action, merges, key) => {
    expect(undoEffectKey(action, merges)).toBe(key);
  });

  it("tells a partial undo by its error or an item that was not undone", () => {
    expect(undoWasPartial({ items: [{ result: "unassigned" }, { result: "not undone: merged" }] })).toBe(true);
    expect(undoWasPartial({ items: [{ result: "unassigned" }], error: "half way" })).toBe(true);
    expect(undoWasPartial({ items: [{ result: "unassigned" }] })).toBe(false);
    expect(undoWasPartial(null)).toBe(false);
  });
});

describe("list texts", () => {
  it.each<[unknown, string]>([
    [{ title: "  ", team_name: " Product " }, "Product"],
    [{ name: "", employee_name: "Ana", title: "x" }, "Ana"],
    [{ label: "Deploy", name: 5 }, "Deploy"],
    [{ other: "x" }, ""],
    [null, ""],
  ])("subtitle of %j", (payload, text) => {
    expect(payloadSubtitle(payload)).toBe(text);
  });

  it("translates rule labels in common and shows others as they are", () => {
    const seen: string[] = [];
    const translate = (key: string, fallback: string) => {
      seen.push(key);
      return fallback;
    };
    expect(displayLabel("actionRules.department.change_reporting", translate)).toBe("Change Reporting");
    expect(seen).toEqual(["common:actionRules.department.change_reporting"]);
    expect(displayLabel("Shell: ls", translate)).toBe("Shell: ls");
    expect(displayLabel(undefined, translate)).toBe("");
  });
});

describe("the AI decisions lists", () => {
  const held = (id: string, due?: string): ApprovalRecord => ({ id, status: "pending", ai_route: { decider_kind: "ai", due_at: due ?? null } });
  it("orders open requests by due time, undated first", () => {
    const list = [held("late", ago(-2 * HOUR)), held("undated"), held("soon", ago(-HOUR)), { id: "person", status: "pending" }];
    expect(openAiDecisionsIds(list)).toEqual(["undated", "soon", "late"]);
  });

  it("keeps decisions of the last 7 days, newest first, rejections included", () => {
    const list: ApprovalRecord[] = [
      { id: "old", decided_by_ai: true, status: "approved", decision_at: ago(8 * 24 * HOUR) },
      { id: "rejected", decided_by_ai: true, status: "rejected", decision_at: ago(2 * HOUR) },
      { id: "standing", standing_grant_id: "g", status: "approved", decision_at: ago(HOUR) },
      { id: "person", status: "approved", decision_at: ago(HOUR) },
      { id: "undated", decided_by_ai: true, status: "approved" },
    ];
    expect(recentAiDecisions(list, NOW).map((r) => r.id)).toEqual(["standing", "rejected"]);
  });
});

function openAiDecisionsIds(list: ApprovalRecord[]): unknown[] {
  return openAiDecisions(list).map((r) => r.id);
}
