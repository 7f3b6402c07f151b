import { describe, expect, it } from "vitest";

import { cn } from "./cn";

describe("cn", () => {
  it.each([
    { inputs: ["px-2 py-1", "px-4"], out: "py-1 px-4" },
    { inputs: ["text-muted-foreground", "text-primary"], out: "text-primary" },
    { inputs: ["bg-card", "bg-primary/15"], out: "bg-primary/15" },
    { inputs: ["text-sm", "text-muted-foreground"], out: "text-sm text-muted-foreground" },
    { inputs: ["text-sm", "text-[11px]"], out: "text-[11px]" },
    { inputs: ["shadow-lg", "shadow-floating"], out: "shadow-floating" },
    { inputs: ["rounded-md", "rounded-2xl"], out: "rounded-2xl" },
    { inputs: ["border-input", "border-destructive"], out: "border-destructive" },
  ])("a later utility wins: $inputs", ({ inputs, out }) => {
    expect(cn(...inputs)).toBe(out);
  });

  it("skips false, null and empty values and flattens lists and maps", () => {
    const on = true;
    const off = false;
    expect(cn("a", off && "b", null, undefined, "", ["c", ["d"]], { e: on, f: off })).toBe("a c d e");
  });
});
