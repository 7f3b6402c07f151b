import { describe, expect, it } from "vitest";

import { getPageTour, shouldShowTour, tourElementKey, type TourPosition } from "./page-tours";
import { cardSide, isWhollyVisible, placeCard, placeCoachmarkCard, presentSteps, spotlightOf, type Box } from "./tour-layout";

const VIEW = { width: 1280, height: 800 };
const CARD = { width: 320, height: 160 };

describe("the tours' steps", () => {
  it("keep only the steps whose anchor is on the page, in order", () => {
    const steps = getPageTour("/tasks")!.steps;
    const present = new Set(['[data-tour="tasks-stats"]', '[data-tour="tasks-content"]']);
    expect(presentSteps(steps, (s) => present.has(s)).map((s) => s.targetSelector)).toEqual([...present]);
    expect(presentSteps(steps, () => false)).toEqual([]);
  });

  it("name their texts by page and element", () => {
    expect(getPageTour("/team")!.steps[6]).toEqual({
      targetSelector: '[data-tour="team-add-member"]',
      titleKey: "tour.team.addMember.title",
      descriptionKey: "tour.team.addMember.description",
      position: "bottom",
    });
    expect(tourElementKey("stat-cards", "")).toBe("statCards");
    expect(getPageTour("/awards")!.steps.at(-1)!.position).toBe("left");
  });

  it.each<[string, boolean, Record<string, boolean>, boolean]>([
    ["/team", true, {}, true],
    ["/team", false, {}, false],
    ["/team", true, { "/team": true }, false],
    ["/team", true, { "/tasks": true }, true],
    ["/notebook", true, {}, false],
  ])("%s with the wizard done %s and %j seen is offered: %s", (route, wizard, seen, offered) => {
    expect(shouldShowTour(route, wizard, seen)).toBe(offered);
  });
});

describe("the spotlight", () => {
  it.each<[string, Box, number, Box]>([
    ["grows 8 px around a target in view", { top: 100, left: 100, width: 200, height: 50 }, 0, { top: 92, left: 92, width: 216, height: 66 }],
    ["is cut at the window's bottom", { top: 700, left: 100, width: 200, height: 300 }, 0, { top: 692, left: 92, width: 216, height: 116 }],
    ["is cut below the scrolling container's top", { top: 20, left: 0, width: 100, height: 100 }, 60, { top: 52, left: -8, width: 116, height: 76 }],
  ])("%s", (_case, target, containerTop, spot) => {
    expect(spotlightOf(target, VIEW, containerTop)).toEqual(spot);
  });
});

describe("the card", () => {
  const spotAt = (top: number, left = 500, height = 60, width = 200): Box => ({ top, left, width, height });
  it.each<[string, TourPosition, Box, TourPosition]>([
    ["stays below with room below", "bottom", spotAt(100), "bottom"],
    ["goes above when the room is there", "bottom", spotAt(650), "top"],
    ["stays above with room above", "top", spotAt(400), "top"],
    ["goes below from the top of the page", "top", spotAt(40), "bottom"],
    ["goes right when the left lacks room", "left", spotAt(300, 100), "right"],
    ["stays left with room there", "left", spotAt(300, 900), "left"],
  ])("%s", (_case, preferred, spot, side) => {
    expect(cardSide(preferred, spot, CARD, VIEW)).toBe(side);
  });

  it("sits 20 px below and centred, kept 16 px from the edges", () => {
    expect(placeCard("bottom", spotAt(100), CARD, VIEW)).toEqual({ top: 180, left: 440, side: "bottom" });
    expect(placeCard("bottom", spotAt(100, 0, 60, 40), CARD, VIEW).left).toBe(16);
    expect(placeCard("bottom", spotAt(100, 1260, 60, 40), CARD, VIEW).left).toBe(1280 - 320 - 16);
  });

  it("is centred in the window without a target", () => {
    expect(placeCard("top", null, CARD, VIEW)).toEqual({ top: 320, left: 480, side: "center" });
  });
});

describe("the coach mark", () => {
  it("sits below the switch, or above it near the window's bottom", () => {
    expect(placeCoachmarkCard({ top: 100, left: 600, width: 200, height: 36 }, { width: 320, height: 180 }, VIEW)).toEqual({ top: 156, left: 540 });
    expect(placeCoachmarkCard({ top: 650, left: 600, width: 200, height: 36 }, { width: 320, height: 180 }, VIEW).top).toBe(650 - 20 - 180);
  });

  it.each<[string, Box, boolean]>([
    ["in view", { top: 10, left: 10, width: 100, height: 30 }, true],
    ["without a size", { top: 10, left: 10, width: 0, height: 0 }, false],
    ["cut by the window's bottom", { top: 790, left: 10, width: 100, height: 30 }, false],
    ["off to the right", { top: 10, left: 1300, width: 100, height: 30 }, false],
  ])("a switch %s is visible: %s", (_case, box, visible) => {
    expect(isWhollyVisible(box, VIEW)).toBe(visible);
  });
});
