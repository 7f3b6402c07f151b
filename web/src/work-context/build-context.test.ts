import { describe, expect, it } from "vitest";

import { buildProject, buildSubtask, buildTask, capDeclaringFirst, clipText500, isOpen, projectDeclares, thresholdSecs } from "./build-context";

describe("capDeclaringFirst", () => {
  it("keeps the declaring projects when the list is over the cap, in list order", () => {
    const rows = Array.from({ length: 60 }, (_, i) => ({
      _id: `p${i}`,
      name: `Project ${i}`,
      attribution: i >= 55 ? { domains: [`d${i}.example`] } : null,
    }));
    const built = rows.map(buildProject).filter((p) => p !== null);
    const { kept, declaringDropped } = capDeclaringFirst(built, 50, projectDeclares);
    expect(kept.map((p) => p.id)).toEqual([...Array.from({ length: 45 }, (_, i) => `p${i}`), "p55", "p56", "p57", "p58", "p59"]);
    expect(declaringDropped).toBe(0);
  });
});

describe("task entries", () => {
  it.each([
    { status: "In Progress", open: true, inProgress: true },
    { status: "IN-PROGRESS review", open: true, inProgress: true },
    { status: "Done", open: false, inProgress: false },
    { status: "cancelled", open: false, inProgress: false },
    { status: "To do", open: true, inProgress: false },
  ])("status $status", ({ status, open, inProgress }) => {
    expect(isOpen({ status_name: status })).toBe(open);
    expect(buildTask({ _id: "t", title: "T", status_name: status }, new Map())?.in_progress).toBe(inProgress);
  });

  it("takes a subtask's project and milestone from its parent, whoever owns the parent", () => {
    const parent = { _id: "t1", title: "Parent", project_id: "p9", assignee_id: "someone-else", milestone_id: "m1" };
    const sub = buildSubtask({ _id: "s1", title: "Sub", attribution_keywords: ["x"] }, parent, new Map([["m1", "Launch"]]));
    expect(sub).toMatchObject({ kind: "subtask", project_id: "p9", parent_task_id: "t1", milestone_name: "Launch", attribution_keywords: null });
  });

  it("cuts texts at 500 units without splitting a surrogate pair", () => {
    expect(clipText500("a".repeat(499) + "😀")).toBe("a".repeat(499));
    expect(clipText500("")).toBeNull();
  });
});

it("leaves a zero threshold out so the native default applies", () => {
  expect(thresholdSecs(0)).toBeUndefined();
  expect(thresholdSecs(2.5)).toBe(150);
  expect(thresholdSecs("5")).toBeUndefined();
});
