import { describe, expect, it } from "vitest";

import { actionItemHref, assigneeChoices, canAddActionItem, canAddDecision, minutesDraft, minutesPayload } from "./minutes";

describe("the minutes draft", () => {
  it("opens with one empty decision line and saves it as an empty list", () => {
    const draft = minutesDraft({ summary: "S" });
    expect(draft.decisions).toEqual([""]);
    expect(minutesPayload(draft)).toEqual({ summary: "S", decisions: [], action_items: [] });
  });

  it("drops blank items even with an assignee and keeps every other field", () => {
    const payload = minutesPayload({
      summary: "  text  ",
      decisions: [" ship ", "  "],
      action_items: [
        { text: "   ", assignee_employee_id: "u1" },
        { text: " write ", assignee_employee_id: "", task_id: "t1", project_id: "p1", extra: 1 },
      ],
    });
    expect(payload).toEqual({ summary: "text", decisions: ["ship"], action_items: [{ text: "write", assignee_employee_id: null, task_id: "t1", project_id: "p1", extra: 1 }] });
  });

  it("copies, so editing the draft leaves the shown minutes alone", () => {
    const minutes = { decisions: ["a"], action_items: [{ text: "x", assignee_employee_id: null }] };
    const draft = minutesDraft(minutes);
    draft.decisions.push("b");
    draft.action_items[0]!.text = "y";
    expect(minutes).toEqual({ decisions: ["a"], action_items: [{ text: "x", assignee_employee_id: null }] });
  });

  it.each([
    [29, 39, true, true],
    [30, 40, false, false],
  ])("with %i decisions and %i items adding is %s / %s", (decisions, items, decision, item) => {
    const draft = { summary: "", decisions: Array(decisions).fill("d"), action_items: Array.from({ length: items }, () => ({ text: "i", assignee_employee_id: null })) };
    expect([canAddDecision(draft), canAddActionItem(draft)]).toEqual([decision, item]);
  });
});

describe("action items", () => {
  const people = [{ id: "u1", name: "Ana" }, { id: "u2", name: "Obs" }, { id: "ai1", name: "Scribe", kind: "ai" }];
  it.each([
    [null, ["Ana", "Scribe (AI)"]],
    ["u2", ["Ana", "Obs", "Scribe (AI)"]],
  ])("assigned to %s offers %j", (current, labels) => {
    expect(assigneeChoices(people, new Set(["u2"]), current).map((c) => c.label)).toEqual(labels);
  });

  it.each([
    [{ task_id: "t", project_id: "p" }, "/projects/p"],
    [{ task_id: "t" }, "/tasks"],
    [{ project_id: "p" }, undefined],
  ])("%j links to %s", (item, href) => {
    expect(actionItemHref(item)).toBe(href);
  });
});
