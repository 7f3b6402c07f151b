import { describe, expect, it } from "vitest";

import { TONE_PALETTE, toneColors, toneHex } from "./tone-colors";

describe("tone colours", () => {
  it.each([
    ["#6B9A6E", "hsl(124 19% 90%)", "hsl(124 29% 25%)", "hsl(124 19% 80%)"],
    ["#8A8A82", "hsl(60 3% 90%)", "hsl(60 13% 25%)", "hsl(60 3% 80%)"],
    // Grey has no hue and no saturation.
    ["#808080", "hsl(0 0% 90%)", "hsl(0 10% 25%)", "hsl(0 0% 80%)"],
    // Fully saturated text stays at 100 %.
    ["#FF0000", "hsl(0 100% 90%)", "hsl(0 100% 25%)", "hsl(0 100% 80%)"],
    // Blue is the largest channel; the hue is read from the blue branch.
    ["#0000FF", "hsl(240 100% 90%)", "hsl(240 100% 25%)", "hsl(240 100% 80%)"],
  ])("%s gives %s, %s and %s", (hex, bg, text, border) => {
    expect(toneColors(hex)).toEqual({ bg, text, border, dot: hex });
  });

  it("an unknown tone is slate", () => {
    expect(toneHex("chartreuse")).toBe(TONE_PALETTE.slate);
    expect(toneHex("sage")).toBe("#6B9A6E");
  });
});
