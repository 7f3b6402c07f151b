import { describe, expect, it } from "vitest";

import { toggled } from "./toggled";

describe("toggled", () => {
  it("adds a member that was out and removes one that was in", () => {
    const start = new Set(["a"]);
    expect([...toggled(start, "b")]).toEqual(["a", "b"]);
    expect([...toggled(start, "a")]).toEqual([]);
  });

  it("leaves the set it was given as it was", () => {
    const start = new Set(["a"]);
    const next = toggled(start, "a");
    expect(next).not.toBe(start);
    expect([...start]).toEqual(["a"]);
  });
});
