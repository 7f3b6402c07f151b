import { describe, expect, it } from "vitest";

import { COLOR_PALETTE, COLOR_PALETTE_BY_ID, DEFAULT_ACCENT_COLOR, snapColorFields, snapToPalette } from "./palette";

describe("snapToPalette", () => {
  it.each([
    ["", "#6B9A6E"],
    [null, "#6B9A6E"],
    ["not a colour", "#6B9A6E"],
    ["#12345", "#6B9A6E"],
    ["#6b9a6e", "#6B9A6E"],
    ["  #c77a91 ", "#C77A91"],
    ["6B9A6F", "#6B9A6E"],
    ["#58a", "#6F8FB0"],
    ["#5588aa", "#6F8FB0"],
    ["#5588aaff", "#6F8FB0"],
    ["#58af", "#6F8FB0"],
    ["#b56b5c", "#B56B5B"],
    ["#000000", "#B56B5B"],
    // Equally far from dusty and plum: the earlier entry wins.
    ["#0047CB", "#6F8FB0"],
  ])("snaps %j to %s", (input, expected) => {
    expect(snapToPalette(input)).toBe(expected);
  });

  it("takes every palette colour, in any case, as itself", () => {
    for (const entry of COLOR_PALETTE) expect(snapToPalette(entry.hex.toLowerCase())).toBe(entry.hex);
  });

  it("has sage as the default and the map by id", () => {
    expect(DEFAULT_ACCENT_COLOR).toBe(COLOR_PALETTE[0]?.hex);
    expect(COLOR_PALETTE_BY_ID.terracotta.hex).toBe("#B56B5B");
  });
});

describe("snapColorFields", () => {
  it("snaps the three colour fields at every depth and copies the rest", () => {
    const input = {
      color: "#fff",
      name: "#fff",
      statuses: [{ color_hex: "" }, { accent_color: 7 }],
      nested: { deeper: { accent_color: "#6f8fb1" } },
    };
    expect(snapColorFields(input)).toEqual({
      color: "#C9A765",
      name: "#fff",
      statuses: [{ color_hex: "#6B9A6E" }, { accent_color: 7 }],
      nested: { deeper: { accent_color: "#6F8FB0" } },
    });
  });
});

describe("colours stored by name", () => {
  it.each([
    ["blue", "#6F8FB0"],
    ["Orange", "#B56B5B"],
    ["green", "#6B9A6E"],
    ["magenta", "#6B9A6E"],
  ])("%s snaps to its tone", (name, hex) => {
    expect(snapToPalette(name)).toBe(hex);
  });
});
