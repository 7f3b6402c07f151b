import type { ReactFlowState } from "@xyflow/react";

const EMPLOYEE_CARD_SIZE = { width: 250, height: 116 } as const;

// A card draws its buttons, badges and status text only where they can be
// read and used: at a zoom where a button is a few pixels wide, and on or
// near the screen. A whole chart of hundreds of cards then draws each card
// as a frame, an avatar and a name, a third of its full count of elements,
// and a card gains its details as the view comes close to it.
export const DETAIL_ZOOM = 0.3;

export function showsDetails(state: Pick<ReactFlowState, "transform" | "width" | "height">, x: number, y: number): boolean {
  const [tx, ty, zoom] = state.transform;
  if (zoom < DETAIL_ZOOM) return false;
  const left = x * zoom + tx;
  const top = y * zoom + ty;
  const right = left + EMPLOYEE_CARD_SIZE.width * zoom;
  const bottom = top + EMPLOYEE_CARD_SIZE.height * zoom;
  // A screen's width and height around the screen itself, so a short pan
  // finds the next cards already whole.
  return right > -state.width && left < 2 * state.width && bottom > -state.height && top < 2 * state.height;
}

