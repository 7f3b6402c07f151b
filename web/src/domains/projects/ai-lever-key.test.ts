import { describe, expect, it } from "vitest";

import { aiLeverKey } from "./ai-lever-key";

describe("aiLeverKey", () => {
  it.each([
    [true, true, "introR3"],
    [true, false, "introR3NoMerge"],
    [false, true, "introMerges"],
    [false, false, "intro"],
  ])("deciders %s, merges %s", (deciders, merges, key) => {
    expect(aiLeverKey("intro", { deciders, merges })).toBe(key);
  });
});
