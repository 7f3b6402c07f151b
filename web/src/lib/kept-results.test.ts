import { describe, expect, it, vi } from "vitest";

import { keptResults } from "./kept-results";

describe("keptResults", () => {
  it("works each key out once, a result that is itself empty included", () => {
    const work = vi.fn((key: string) => (key === "none" ? null : key.toUpperCase()));
    const kept = keptResults(work);
    expect(["a", "b", "a", "none", "none", "b"].map(kept)).toEqual(["A", "B", "A", null, null, "B"]);
    expect(work.mock.calls.map(([key]) => key)).toEqual(["a", "b", "none"]);
  });
});
