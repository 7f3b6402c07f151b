// Where each reporting arrow runs on the canvas: from the employee card's
// anchor to the manager card's, both found from the layout's own boxes, along
// the path the routing hints give. The canvas is never asked where a card's
// anchors are, so the cards carry none for it to measure. Pure.
import { forkPath } from "../chart/fork-path";
import type { CardHandle, OrgChartLayout, OrgEdgeKind, Point } from "../chart/types";

export type Arrow = { id: string; kind: OrgEdgeKind; points: readonly Point[]; marker: { width: number; height: number } };

type Box = { x: number; y: number; width: number; height: number };

// The anchors drawn as 7 px dots on the frame are met at the dot's outer
// rim; the invisible ones lie on the frame itself.
const DOT_RADIUS = 3.5;

export function anchorPoint(box: Box, handle: CardHandle): Point {
  const middleX = box.x + box.width / 2;
  const middleY = box.y + box.height / 2;
  switch (handle) {
    case "top-out":
      return { x: middleX, y: box.y };
    case "bottom-in":
      return { x: middleX, y: box.y + box.height };
    case "bottom":
      return { x: middleX, y: box.y + box.height + DOT_RADIUS };
    case "left":
      return { x: box.x - DOT_RADIUS, y: middleY };
    case "right":
      return { x: box.x + box.width + DOT_RADIUS, y: middleY };
  }
}

// A box's place on the canvas: a department's position is the canvas's, a
// team's and a card's are their parent box's.
export function canvasBoxes(layout: OrgChartLayout): Map<string, Box> {
  const byId = new Map(layout.nodes.map((n) => [n.id, n]));
  const boxes = new Map<string, Box>();
  const place = (id: string): Box | undefined => {
    const known = boxes.get(id);
    if (known) return known;
    const node = byId.get(id);
    if (!node) return undefined;
    const parent = "parentId" in node ? place(node.parentId) : undefined;
    const box = { x: node.position.x + (parent?.x ?? 0), y: node.position.y + (parent?.y ?? 0), width: node.width, height: node.height };
    boxes.set(id, box);
    return box;
  };
  for (const node of layout.nodes) place(node.id);
  return boxes;
}

export function arrowsOf(layout: OrgChartLayout): Arrow[] {
  const boxes = canvasBoxes(layout);
  const out: Arrow[] = [];
  for (const edge of layout.edges) {
    const from = boxes.get(edge.source);
    const to = boxes.get(edge.target);
    if (!from || !to) continue;
    const s = anchorPoint(from, edge.sourceHandle);
    const t = anchorPoint(to, edge.targetHandle);
    out.push({
      id: edge.id,
      kind: edge.data.edgeType,
      points: forkPath({ sx: s.x, sy: s.y, tx: t.x, ty: t.y, hints: edge.data }),
      marker: { width: edge.markerEnd.width, height: edge.markerEnd.height },
    });
  }
  return out;
}
