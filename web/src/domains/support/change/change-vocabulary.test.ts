import { describe, expect, it } from "vitest";

import {
  ACTION_TARGETS,
  CHANGE_STATUS_TRANSITIONS,
  CHANGE_STATUSES,
  changeActions,
  changeStatusEntry,
  completionCodeBadge,
  completionOutcome,
  missingChecklist,
  type ChangeAction,
} from "./change-vocabulary";

const STATUSES = CHANGE_STATUSES.map((s) => s.value);
const movesOf = (status: string, room = false) =>
  changeActions(status, room)
    .flatMap((a) => ACTION_TARGETS[a] ?? [])
    .sort();

describe("the change lifecycle", () => {
  it.each([
    ["draft", ["cancelled", "pending_approval"], "approved"],
    ["pending_approval", ["approved", "rejected"], "cancelled"],
    ["approved", ["cancelled", "scheduled"], "in_progress"],
    ["rejected", ["draft"], "pending_approval"],
    ["scheduled", ["cancelled", "in_progress"], "completed"],
    ["in_progress", ["cancelled", "completed", "failed"], "draft"],
    ["completed", [], "in_progress"],
    ["failed", ["cancelled", "in_progress"], "completed"],
    ["cancelled", [], "draft"],
  ])("from %s the detail offers exactly the allowed moves, never %s", (status, allowed, refused) => {
    expect([...CHANGE_STATUS_TRANSITIONS[status]!].sort()).toEqual(allowed);
    expect(movesOf(status)).toEqual(allowed);
    expect(movesOf(status)).not.toContain(refused);
  });

  it("covers every status of the table", () => {
    expect(Object.keys(CHANGE_STATUS_TRANSITIONS).sort()).toEqual([...STATUSES].sort());
  });

  it.each<[string, boolean, ChangeAction[]]>([
    ["draft", false, ["warRoom", "submit", "reassign", "cancel"]],
    ["pending_approval", false, ["warRoom", "approve", "reject", "reassign"]],
    ["rejected", false, ["warRoom", "reopen", "reassign"]],
    ["in_progress", false, ["warRoom", "complete", "reassign", "cancel"]],
    ["failed", false, ["retry", "reassign", "cancel"]],
    ["failed", true, ["warRoom", "retry", "reassign", "cancel"]],
    ["completed", false, []],
    ["completed", true, ["warRoom"]],
    ["cancelled", true, ["warRoom"]],
    ["archived", false, ["warRoom", "reassign"]],
  ])("%s (open room %s) shows %j in order", (status, room, actions) => {
    expect(changeActions(status, room)).toEqual(actions);
  });
});

describe("change codes", () => {
  it.each([
    ["successful", "completed", true],
    ["successful_with_issues", "completed", true],
    ["partial_implementation", "completed", true],
    ["failed", "failed", false],
    ["rolled_back", "failed", false],
    ["incomplete_rollback", "failed", false],
  ])("completion code %s gives %s", (code, status, successful) => {
    expect(completionOutcome(code)).toEqual({ status, successful });
  });

  it("reads an unknown status as a grey draft and shows an unknown code as itself", () => {
    expect(changeStatusEntry("archived")).toEqual({ value: "draft", labelKey: "crStatusDraft", color: "#9E9E9E" });
    expect(completionCodeBadge("aborted", (k) => k)).toEqual({ label: "aborted", color: "#78909C" });
  });
});

describe("the submit checklist", () => {
  const full = { business_impact: "x", risk_mitigation: "x", implementation_plan: "x", rollback_plan: "x", test_plan: "x" };
  it.each([
    [full, []],
    [{ ...full, rollback_plan: "" }, ["rollback_plan"]],
    [{ ...full, test_plan: "  \n", business_impact: null }, ["business_impact", "test_plan"]],
    [{}, ["business_impact", "risk_mitigation", "implementation_plan", "rollback_plan", "test_plan"]],
  ])("%j misses %j", (values, missing) => {
    expect(missingChecklist(values)).toEqual(missing);
  });
});
