// How far a board of columns scrolls in one animation frame while a dragged
// card is near one of its edges: negative towards the left. Pure.
export const EDGE_ZONE_PX = 80;
export const EDGE_SPEED_PX = 12;

export function edgeScrollStep(pointerX: number, left: number, right: number): number {
  const fromLeft = pointerX - left;
  const fromRight = right - pointerX;
  if (fromLeft >= 0 && fromLeft < EDGE_ZONE_PX) return -EDGE_SPEED_PX * (1 - fromLeft / EDGE_ZONE_PX);
  if (fromRight >= 0 && fromRight < EDGE_ZONE_PX) return EDGE_SPEED_PX * (1 - fromRight / EDGE_ZONE_PX);
  return 0;
}

// A steady step instead: the same number of pixels every frame while the
// pointer is within `zone` pixels of an edge.
export function steadyEdgeScrollStep(pointerX: number, left: number, right: number, zone: number, speed: number): number {
  const fromLeft = pointerX - left;
  const fromRight = right - pointerX;
  if (fromLeft >= 0 && fromLeft < zone) return -speed;
  if (fromRight >= 0 && fromRight < zone) return speed;
  return 0;
}
