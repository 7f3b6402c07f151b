import { describe, expect, it } from "vitest";

import { groupPlanItems, itemOutcome, proposesItself, skipReasonKey, workProposalItems } from "./proposal-items";

describe("plan item groups", () => {
  const groupsOf = (payload: Record<string, unknown>) =>
    groupPlanItems(payload).map((g) => [g.milestone?.title ?? null, g.items.map((i) => i.item_id)]);

  it("puts items under new milestones, existing ones, and no milestone last", () => {
    expect(
      groupsOf({
        milestones: [{ title: "Design" }, { title: "Empty" }],
        items: [
          { item_id: "i1", milestone: 5 },
          { item_id: "i2", milestone: 0 },
          { item_id: "i3", milestone_id: "m9", milestone_title: "" },
          { item_id: "i4", milestone_id: "m9" },
          { item_id: "i5", milestone_id: "m7", milestone_title: "Launch" },
          { title: "no id" },
        ],
      }),
    ).toEqual([
      ["Design", ["i2"]],
      ["", ["i3", "i4"]],
      ["Launch", ["i5"]],
      [null, ["i1"]],
    ]);
  });

  it("keeps one group without milestone for a plan without milestones", () => {
    expect(groupsOf({ items: [{ item_id: "a" }, { item_id: "b" }] })).toEqual([[null, ["a", "b"]]]);
  });
});

describe("item outcomes", () => {
  const result = { assigned: ["t1"], skipped: [{ task_id: "t2", reason: "closed" }] };
  it.each<[string, Record<string, unknown>, string, unknown]>([
    ["pending", { status: "pending" }, "t1", null],
    ["rejected", { status: "rejected" }, "t1", { kind: "not-approved" }],
    ["left out of the approved items", { status: "approved", approved_items: ["t1", "t2"] }, "t3", { kind: "not-approved" }],
    ["assigned", { status: "approved", approved_items: ["t1", "t2"] }, "t1", { kind: "done" }],
    ["skipped", { status: "approved" }, "t2", { kind: "skipped", reason: "closed" }],
    ["approved without a trace", { status: "approved" }, "t4", null],
  ])("%s", (_name, fields, id, outcome) => {
    expect(itemOutcome({ ...fields, execution_result: result }, id, "assigned")).toEqual(outcome);
  });

  it.each<["work" | "plan", string, string]>([
    ["work", "already_assigned", "workProposalSkipAlreadyAssigned"],
    ["work", "odd", "workProposalSkipError"],
    ["plan", "off_team", "workProposalSkipOffTeam"],
    ["plan", "closed", "planProposalSkipError"],
  ])("%s skip %s", (panel, reason, key) => {
    expect(skipReasonKey(panel, reason)).toBe(key);
  });
});

describe("work proposals", () => {
  it("takes only items with a task id and tells a self-proposal", () => {
    const items = workProposalItems({ items: [{ task_id: "t1", assignee_id: "ai-1" }, { task_id: 2 }, null] });
    expect(items.map((i) => i.task_id)).toEqual(["t1"]);
    expect(proposesItself(items, "ai-1")).toBe(true);
    expect(proposesItself([...items, { task_id: "t3", assignee_id: "ai-2" }], "ai-1")).toBe(false);
    expect(proposesItself([], "ai-1")).toBe(false);
  });
});
