import { describe, expect, it } from "vitest";

import { hoverCardPlace } from "./hover-card-placement";

const VIEW = { width: 1280, height: 800 };

describe("hoverCardPlace", () => {
  it.each([
    ["low in the window: above, its bottom 8 px over the avatar", { top: 500, bottom: 528, right: 600 }, { left: 340, bottom: 308 }],
    ["exactly 240 px down: below, 8 px under the avatar", { top: 240, bottom: 268, right: 600 }, { left: 340, top: 276 }],
    ["high in the window: below", { top: 40, bottom: 68, right: 600 }, { left: 340, top: 76 }],
    ["near the right side: kept 270 px from the window's edge", { top: 40, bottom: 68, right: 1200 }, { left: 750, top: 76 }],
  ])("%s", (_name, avatar, place) => {
    expect(hoverCardPlace(avatar, VIEW)).toEqual(place);
  });
});
