// In which order the chart's boxes come onto the canvas when it first
// shows: those on the screen of the first view at once, so the first frame
// costs what the user sees, and the rest nearest first in the frames after.
// A box always comes with the boxes around it, as the canvas places a box
// inside its parent. Pure.
import type { Viewport } from "@xyflow/react";

import type { OrgChartLayout } from "../chart/types";
import { canvasBoxes } from "./chart-arrows";
import type { CanvasSize } from "./chart-viewport";

export type MountOrder = { first: string[]; later: string[][] };

export function mountOrder(layout: OrgChartLayout, viewport: Viewport, size: CanvasSize, batch: number): MountOrder {
  const boxes = canvasBoxes(layout);
  const parentOf = new Map(layout.nodes.map((n) => [n.id, "parentId" in n ? n.parentId : null]));
  // The screen in canvas units, and its middle.
  const left = -viewport.x / viewport.zoom;
  const top = -viewport.y / viewport.zoom;
  const right = left + size.width / viewport.zoom;
  const bottom = top + size.height / viewport.zoom;
  const middle = { x: (left + right) / 2, y: (top + bottom) / 2 };

  const taken = new Set<string>();
  const withParents = (id: string, into: string[]) => {
    const chain: string[] = [];
    for (let at: string | null | undefined = id; at && !taken.has(at); at = parentOf.get(at)) chain.push(at);
    for (const one of chain.reverse()) {
      taken.add(one);
      into.push(one);
    }
  };

  const first: string[] = [];
  const rest: { id: string; distance: number }[] = [];
  for (const node of layout.nodes) {
    const box = boxes.get(node.id)!;
    const seen = box.x + box.width > left && box.x < right && box.y + box.height > top && box.y < bottom;
    if (seen) withParents(node.id, first);
    else rest.push({ id: node.id, distance: Math.hypot(box.x + box.width / 2 - middle.x, box.y + box.height / 2 - middle.y) });
  }
  rest.sort((a, b) => a.distance - b.distance);
  const later: string[][] = [];
  let current: string[] = [];
  for (const { id } of rest) {
    withParents(id, current);
    if (current.length >= batch) {
      later.push(current);
      current = [];
    }
  }
  if (current.length > 0) later.push(current);
  return { first, later };
}
