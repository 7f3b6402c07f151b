import { describe, expect, it } from "vitest";

import { mergeEntries, shownTab, visibleTabs } from "./approval-entries";

describe("the shown tab", () => {
  it.each<[string, boolean, boolean, string]>([
    ["pending", true, false, "pending"],
    ["pending", false, false, "my-requests"],
    ["my-requests", true, true, "my-requests"],
    ["transfers", false, false, "transfers"],
    ["ai-decisions", true, false, "pending"],
    ["ai-decisions", false, false, "my-requests"],
    ["ai-decisions", false, true, "ai-decisions"],
    ["nonsense", true, true, "pending"],
  ])("selection %s, may decide %s, AI visible %s: %s", (selection, mayDecide, aiVisible, tab) => {
    expect(shownTab(selection, mayDecide, aiVisible)).toBe(tab);
  });

  it("leaves out the tabs the user cannot see", () => {
    expect(visibleTabs(false, false)).toEqual(["my-requests", "transfers"]);
    expect(visibleTabs(true, true)).toEqual(["pending", "my-requests", "transfers", "ai-decisions"]);
  });
});

describe("the merged request list", () => {
  it("sorts newest first, approvals before time off on equal times, each in list order", () => {
    const same = "2026-03-05T10:00:00Z";
    const entries = mergeEntries(
      [
        { id: "a1", created_at: same },
        { id: "a2", created_at: "2026-03-01T10:00:00Z" },
        { id: "a3", created_at: same },
        { id: "a4" },
      ],
      [
        { _id: "l1", createdAt: same },
        { id: "l2", created_at: "2026-03-06T10:00:00Z" },
        { _id: "l3", created_at: "not a time" },
      ],
    );
    expect(entries.map((e) => e.key)).toEqual(["l:l2", "a:a1", "a:a3", "l:l1", "a:a2", "a:a4", "l:l3"]);
  });
});
