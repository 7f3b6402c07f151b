// Where the canvas looks when it first shows: the whole chart fitted, worked
// out from the layout's own boxes before the canvas is drawn, so its first
// frame is already the fitted one instead of a frame at some other place
// followed by the fit. Pure.
import { getViewportForBounds, type Viewport } from "@xyflow/react";

import type { OrgChartLayout } from "../chart/types";
import { canvasBoxes } from "./chart-arrows";

export const ZOOM_RANGE = { min: 0.05, max: 2 } as const;
export const FIT_PADDING = 0.15;

export type CanvasSize = { width: number; height: number };

export function chartBounds(layout: OrgChartLayout): { x: number; y: number; width: number; height: number } {
  let [left, top, right, bottom] = [Infinity, Infinity, -Infinity, -Infinity];
  for (const box of canvasBoxes(layout).values()) {
    left = Math.min(left, box.x);
    top = Math.min(top, box.y);
    right = Math.max(right, box.x + box.width);
    bottom = Math.max(bottom, box.y + box.height);
  }
  if (left > right) return { x: 0, y: 0, width: 0, height: 0 };
  return { x: left, y: top, width: right - left, height: bottom - top };
}

export function fittedViewport(layout: OrgChartLayout, size: CanvasSize): Viewport {
  const bounds = chartBounds(layout);
  if (bounds.width <= 0 || bounds.height <= 0 || size.width <= 0 || size.height <= 0) return { x: 0, y: 0, zoom: ZOOM_RANGE.min };
  return getViewportForBounds(bounds, size.width, size.height, ZOOM_RANGE.min, ZOOM_RANGE.max, FIT_PADDING);
}
