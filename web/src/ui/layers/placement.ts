// Where floating panels go relative to what opened them, in window pixels.
// Each panel keeps a margin from the window's edges and flips above its
// trigger by its own rule when there is no room below. Pure.

export type Box = { top: number; left: number; bottom: number; right: number; width: number; height: number };
export type Size = { width: number; height: number };
export type Viewport = { width: number; height: number };

const EDGE = 8;

export function viewportOf(win: Window = window): Viewport {
  return { width: win.innerWidth, height: win.innerHeight };
}

export function boxOf(el: Element): Box {
  const r = el.getBoundingClientRect();
  return { top: r.top, left: r.left, bottom: r.bottom, right: r.right, width: r.width, height: r.height };
}

function clampLeft(left: number, width: number, vw: number): number {
  return Math.max(EDGE, Math.min(left, vw - EDGE - width));
}

// Popover: 4 px under the anchor, kept 8 px inside the right edge and never
// closer than 8 px to the left one; over the bottom it goes 4 px above when
// that fits, else as low as the window allows.
export function popoverPosition(anchor: Box, panel: Size, vp: Viewport): { top: number; left: number } {
  const left = clampLeft(anchor.left, panel.width, vp.width);
  const below = anchor.bottom + 4;
  if (below + panel.height <= vp.height - EDGE) return { top: below, left };
  const above = anchor.top - 4 - panel.height;
  if (above >= EDGE) return { top: above, left };
  return { top: Math.max(EDGE, vp.height - EDGE - panel.height), left };
}

export type ListPlacement = { above: boolean; maxHeight: number };

// Select: above when the room below is under min(320, the larger room) and
// the room above is larger; the height is the chosen room clamped to
// 120 ... 320.
export function selectPlacement(trigger: Box, vp: Viewport): ListPlacement {
  const below = vp.height - trigger.bottom - EDGE;
  const above = trigger.top - EDGE;
  const opensAbove = below < Math.min(320, Math.max(below, above)) && above > below;
  const room = opensAbove ? above : below;
  return { above: opensAbove, maxHeight: Math.max(120, Math.min(320, room)) };
}

// The top of a list placed 4 px from its trigger, above or below.
export function listTop(trigger: Box, shownHeight: number, above: boolean): number {
  return above ? Math.max(EDGE, trigger.top - shownHeight - 4) : trigger.bottom + 4;
}

// Date field: under the field unless the room below is smaller than the
// panel and the room above larger.
export function datePanelPosition(field: Box, panel: Size, vp: Viewport): { top: number; left: number; above: boolean } {
  const below = vp.height - field.bottom - EDGE;
  const above = field.top - EDGE;
  const opensAbove = below < panel.height && above > below;
  const top = opensAbove ? Math.max(EDGE, field.top - 4 - panel.height) : field.bottom + 4;
  return { top, left: clampLeft(field.left, panel.width, vp.width), above: opensAbove };
}

// A searchable list: above only when under `minBelow` px remain below and
// more remain above, at most `cap` px high (less the given slack).
export function searchListPlacement(trigger: Box, vp: Viewport, minBelow: number, cap: number, slack = 0): ListPlacement {
  const below = vp.height - trigger.bottom - EDGE;
  const above = trigger.top - EDGE;
  const opensAbove = below < minBelow && above > below;
  const room = (opensAbove ? above : below) - slack;
  return { above: opensAbove, maxHeight: Math.max(0, Math.min(cap, room)) };
}

// Menus aligned by their right edge to the button's, at least 8 px from the
// window's left edge.
export function rightAlignedLeft(button: Box, width: number, vp: Viewport): number {
  return Math.max(EDGE, Math.min(button.right, vp.width - EDGE) - width);
}

// Row-actions menu: below when the room under the button holds 36 px per
// action and 8 px more, else above.
export function actionsMenuAbove(button: Box, actionCount: number, vp: Viewport): boolean {
  return vp.height - button.bottom - 4 < 36 * actionCount + 8;
}

// Filter list: left-aligned with its trigger, or right-aligned when it would
// pass the window's right edge less 8 px.
export function filterListLeft(trigger: Box, width: number, vp: Viewport): number {
  if (trigger.left + width <= vp.width - EDGE) return trigger.left;
  return Math.max(EDGE, trigger.right - width);
}

// Tooltip: centred on the trigger, 6 px above (or below), 8 px inside the
// window horizontally.
export function tooltipPosition(
  trigger: Box,
  tip: Size,
  vp: Viewport,
  placement: "top" | "bottom",
): { top: number; left: number } {
  const centred = trigger.left + trigger.width / 2 - tip.width / 2;
  const top = placement === "top" ? trigger.top - 6 - tip.height : trigger.bottom + 6;
  return { top, left: clampLeft(centred, tip.width, vp.width) };
}

// Hover hint: a box of fixed width, below its trigger while more than its
// assumed 80 px and 12 more remain under it, else above; 6 px under the
// trigger or 86 px over it, never closer than 8 px to the window's top;
// centred and 8 px inside both side edges. `arrow` is the trigger's centre
// measured from the box's left edge, kept off the rounded corners.
export const HOVER_HINT_WIDTH = 240;

export function hoverHintPosition(trigger: Box, vp: Viewport): { top: number; left: number; below: boolean; arrow: number } {
  const below = vp.height - trigger.bottom > 92;
  const top = Math.max(EDGE, below ? trigger.bottom + 6 : trigger.top - 86);
  const centre = trigger.left + trigger.width / 2;
  const left = clampLeft(centre - HOVER_HINT_WIDTH / 2, HOVER_HINT_WIDTH, vp.width);
  const arrow = Math.max(12, Math.min(HOVER_HINT_WIDTH - 12, centre - left));
  return { top, left, below, arrow };
}

// Hover card: above its anchor when the anchor's top lies more than 260 px
// below the window's top (its bottom 8 px over the anchor), else below it
// (8 px under); centred on the anchor, the centre kept half the card's
// width and 8 px inside both side edges. `top` is the card's top edge when
// below and its bottom edge when above.
export const HOVER_CARD_FLIP_PX = 260;

export function hoverCardPosition(anchor: Box, width: number, vp: Viewport): { above: boolean; top: number; centre: number } {
  const above = anchor.top > HOVER_CARD_FLIP_PX;
  const half = width / 2;
  const middle = anchor.left + anchor.width / 2;
  const centre = Math.max(half + EDGE, Math.min(middle, vp.width - half - EDGE));
  return { above, top: above ? anchor.top - EDGE : anchor.bottom + EDGE, centre };
}
