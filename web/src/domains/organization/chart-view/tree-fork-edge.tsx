// The arrow of a reporting line: the layout's routing hints turned into
// straight legs with square corners, drawn with a stroke that keeps its
// width at every zoom.
import { BaseEdge, type Edge, type EdgeProps } from "@xyflow/react";
import { memo } from "react";

import { forkPath } from "../chart/fork-path";
import type { OrgEdgeData } from "../chart/types";

export type TreeForkEdgeType = Edge<OrgEdgeData, "treeFork">;

export function pathText(points: readonly { x: number; y: number }[]): string {
  return points.map((p, i) => `${i === 0 ? "M" : "L"}${p.x},${p.y}`).join(" ");
}

export const TreeForkEdge = memo(function TreeForkEdge(props: EdgeProps<TreeForkEdgeType>) {
  const { sourceX, sourceY, targetX, targetY, data, style, markerEnd } = props;
  const points = forkPath({ sx: sourceX, sy: sourceY, tx: targetX, ty: targetY, hints: data ?? {} });
  return (
    <BaseEdge
      path={pathText(points)}
      markerEnd={markerEnd}
      className="org-chart-edge"
      style={{ ...style, fill: "none", vectorEffect: "non-scaling-stroke", shapeRendering: "crispEdges", transition: "opacity 0.2s" }}
      interactionWidth={0}
    />
  );
});

export const TREE_FORK_EDGE_TYPES = { treeFork: TreeForkEdge } as const;
