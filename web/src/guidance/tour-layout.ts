// Where the tour's spotlight and card go: pure arithmetic over rectangles in
// window coordinates, so that the overlay only measures and draws.
import type { TourPosition, TourStep } from "./page-tours";

export type Box = { top: number; left: number; width: number; height: number };
export type Size = { width: number; height: number };

export const SPOTLIGHT_PADDING = 8;
export const CARD_GAP = 20;
export const EDGE_MARGIN = 16;
export const CARD_WIDTH = 320;
export const CARD_HEIGHT_UNMEASURED = 160;

// The dark veil around a spotlight, drawn as the spotlight's shadow; its
// spread reaches the window's far edges from anywhere in it.
export const VEIL = "0 0 0 max(100vw, 100vh) rgb(0 0 0 / 0.5)";

// A tour never points at an element that is not on the page: a step whose
// anchor is missing, or hidden with everything around it, is left out.
export function presentSteps(steps: readonly TourStep[], isPresent: (selector: string) => boolean): TourStep[] {
  return steps.filter((step) => isPresent(step.targetSelector));
}

// The target cut to what can be seen (not above the top of its scrolling
// container, not beyond the window), grown by the padding on each side.
export function spotlightOf(target: Box, viewport: Size, containerTop = 0): Box {
  const top = Math.max(target.top, containerTop, 0);
  const left = Math.max(target.left, 0);
  const bottom = Math.min(target.top + target.height, viewport.height);
  const right = Math.min(target.left + target.width, viewport.width);
  return {
    top: top - SPOTLIGHT_PADDING,
    left: left - SPOTLIGHT_PADDING,
    width: Math.max(0, right - left) + 2 * SPOTLIGHT_PADDING,
    height: Math.max(0, bottom - top) + 2 * SPOTLIGHT_PADDING,
  };
}

const OPPOSITE: Record<TourPosition, TourPosition> = { bottom: "top", top: "bottom", right: "left", left: "right" };

function roomOn(side: TourPosition, spot: Box, viewport: Size): number {
  switch (side) {
    case "bottom":
      return viewport.height - (spot.top + spot.height) - CARD_GAP - EDGE_MARGIN;
    case "top":
      return spot.top - CARD_GAP - EDGE_MARGIN;
    case "right":
      return viewport.width - (spot.left + spot.width) - CARD_GAP - EDGE_MARGIN;
    case "left":
      return spot.left - CARD_GAP - EDGE_MARGIN;
  }
}

// The preferred side holds unless it lacks room for the card and the
// opposite side has more.
export function cardSide(preferred: TourPosition, spot: Box, card: Size, viewport: Size): TourPosition {
  const need = preferred === "top" || preferred === "bottom" ? card.height : card.width;
  const here = roomOn(preferred, spot, viewport);
  const there = roomOn(OPPOSITE[preferred], spot, viewport);
  return here < need && there > here ? OPPOSITE[preferred] : preferred;
}

const clamp = (value: number, min: number, max: number) => Math.max(min, Math.min(value, Math.max(min, max)));

export type CardPlacement = { top: number; left: number; side: TourPosition | "center" };

export function placeCard(preferred: TourPosition, spot: Box | null, card: Size, viewport: Size): CardPlacement {
  if (!spot) {
    return { top: Math.max(EDGE_MARGIN, (viewport.height - card.height) / 2), left: Math.max(EDGE_MARGIN, (viewport.width - card.width) / 2), side: "center" };
  }
  const side = cardSide(preferred, spot, card, viewport);
  const maxLeft = viewport.width - card.width - EDGE_MARGIN;
  const maxTop = viewport.height - card.height - EDGE_MARGIN;
  const centredLeft = spot.left + spot.width / 2 - card.width / 2;
  const centredTop = spot.top + spot.height / 2 - card.height / 2;
  const raw =
    side === "bottom"
      ? { top: spot.top + spot.height + CARD_GAP, left: centredLeft }
      : side === "top"
        ? { top: spot.top - CARD_GAP - card.height, left: centredLeft }
        : side === "right"
          ? { top: centredTop, left: spot.left + spot.width + CARD_GAP }
          : { top: centredTop, left: spot.left - CARD_GAP - card.width };
  return { top: clamp(raw.top, EDGE_MARGIN, maxTop), left: clamp(raw.left, EDGE_MARGIN, maxLeft), side };
}

// The coach mark's card sits below the element, or above it when little room
// is left below and enough is free above; centred on it, kept off the edges.
export function placeCoachmarkCard(target: Box, card: Size, viewport: Size): { top: number; left: number } {
  const below = viewport.height - (target.top + target.height);
  const above = target.top;
  const top = below < 220 && above > 240 ? target.top - CARD_GAP - card.height : target.top + target.height + CARD_GAP;
  const left = clamp(target.left + target.width / 2 - card.width / 2, EDGE_MARGIN, viewport.width - card.width - EDGE_MARGIN);
  return { top: Math.max(EDGE_MARGIN, top), left };
}

// Visible for the coach mark: it has a size, lies wholly within the window's
// height and overlaps its width.
export function isWhollyVisible(box: Box, viewport: Size): boolean {
  if (box.width <= 0 || box.height <= 0) return false;
  if (box.top < 0 || box.top + box.height > viewport.height) return false;
  return box.left < viewport.width && box.left + box.width > 0;
}
