import { describe, expect, it } from "vitest";

import { diffLines } from "./line-diff";

const marks = (oldText: string, newText: string) => diffLines(oldText, newText).map((l) => `${l.mark}${l.text}`);

describe("diffLines", () => {
  it.each<[string, string, string, string[]]>([
    ["equal texts", "a\nb", "a\nb", [" a", " b"]],
    ["from nothing", "", "x\ny", ["-", "+x", "+y"]],
    ["from nothing to a text that starts empty", "", "\ny", [" ", "+y"]],
    ["swapped lines", "a\nb", "b\na", ["-a", " b", "+a"]],
    ["a changed middle line", "a\nb\nc", "a\nB\nc", [" a", "-b", "+B", " c"]],
  ])("%s", (_name, oldText, newText, expected) => {
    expect(marks(oldText, newText)).toEqual(expected);
  });

  it("diffs 2,000 by 2,000 lines and gives up just above", () => {
    const lines = (n: number, tag: string) => Array.from({ length: n }, (_, i) => (i % 2 ? `${tag}${i}` : `same${i}`)).join("\n");
    const diffed = diffLines(lines(2000, "old"), lines(2000, "new"));
    expect(diffed.filter((l) => l.mark === " ")).toHaveLength(1000);
    const blunt = diffLines(lines(2001, "old"), lines(2000, "new"));
    expect(blunt.filter((l) => l.mark === " ")).toHaveLength(0);
    expect(blunt.slice(0, 2001).every((l) => l.mark === "-")).toBe(true);
  });
});
