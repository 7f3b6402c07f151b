import { describe, expect, it } from "vitest";

import { mergeTransfers } from "./transfers";

describe("the Transfers list", () => {
  it("lists a transfer in both lists once, newest first, undated last", () => {
    const a = { id: "a", created_at: "2026-03-01T00:00:00Z", employee_name: "from approver" };
    const b = { id: "b", created_at: "2026-03-05T00:00:00Z" };
    const c = { id: "c" };
    const aAgain = { id: "a", created_at: "2026-03-01T00:00:00Z", employee_name: "from requester" };
    expect(mergeTransfers([a, c], [aAgain, b]).map((t) => [t.id, t.employee_name])).toEqual([
      ["b", undefined],
      ["a", "from approver"],
      ["c", undefined],
    ]);
  });
});
