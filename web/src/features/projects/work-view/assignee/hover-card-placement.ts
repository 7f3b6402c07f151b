// Where the assignee card goes when the pointer enters an avatar: above it
// when the avatar sits low enough in the window, else below; its right edge
// on the avatar's, but never closer than the card's width plus a margin to
// the window's right side. Pure.
import { HOVER_ABOVE_MIN_PX } from "../../../../domains/projects/work-item/work-item-assignee";

export const HOVER_CARD_WIDTH = 260;
const GAP = 8;
const RIGHT_RESERVE = 270;

export type AvatarBox = { top: number; bottom: number; right: number };
export type HoverCardPlace = { left: number; top?: number; bottom?: number };

export function hoverCardPlace(avatar: AvatarBox, viewport: { width: number; height: number }): HoverCardPlace {
  const right = Math.min(avatar.right, viewport.width - RIGHT_RESERVE);
  const left = right - HOVER_CARD_WIDTH;
  if (avatar.top > HOVER_ABOVE_MIN_PX) return { left, bottom: viewport.height - (avatar.top - GAP) };
  return { left, top: avatar.bottom + GAP };
}
