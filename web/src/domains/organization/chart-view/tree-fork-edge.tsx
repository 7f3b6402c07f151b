// The arrow of a reporting line: the layout's routing turned into straight
// legs with square corners (chart-arrows.ts), drawn with a stroke that keeps
// its width at every zoom. `ChartEdges` draws every arrow of the chart in one
// layer on the canvas, under the cards and over the team boxes; an arrow
// draws again only when its own look changes, and the fading of the arrows
// outside a highlighted line is the layer's style, so choosing a person
// redraws only the arrows of that person's line.
import { ViewportPortal } from "@xyflow/react";
import { memo, useId, type CSSProperties } from "react";

import type { Arrow } from "./chart-arrows";
import { edgeLook } from "./edge-styles";

export function pathText(points: readonly { x: number; y: number }[]): string {
  return points.map((p, i) => `${i === 0 ? "M" : "L"}${p.x},${p.y}`).join(" ");
}

type TreeForkEdgeProps = { arrow: Arrow; theme: string; lit: boolean; markerId: string };

export const TreeForkEdge = memo(function TreeForkEdge({ arrow, theme, lit, markerId }: TreeForkEdgeProps) {
  const look = edgeLook(arrow.kind, theme, lit ? new Set([arrow.id]) : null, arrow.id);
  return (
    <path
      d={pathText(arrow.points)}
      className="org-chart-edge"
      data-id={arrow.id}
      data-lit={lit || undefined}
      markerEnd={`url(#${markerId}-${arrow.marker.width}x${arrow.marker.height})`}
      style={{ stroke: look.stroke, strokeWidth: look.strokeWidth, strokeDasharray: look.strokeDasharray }}
    />
  );
});

// The closed arrow head at the manager's end, as wide as the line is.
function ArrowHead({ id, width, height, colour }: { id: string; width: number; height: number; colour: string }) {
  return (
    <marker id={id} markerWidth={width} markerHeight={height} viewBox="-10 -10 20 20" markerUnits="strokeWidth" orient="auto-start-reverse" refX={0} refY={0}>
      <polyline points="-5,-4 0,0 -5,4 -5,-4" strokeLinecap="round" strokeLinejoin="round" style={{ stroke: colour, fill: colour, strokeWidth: 1 }} />
    </marker>
  );
}

export type ChartEdgesProps = { arrows: readonly Arrow[]; highlighted: ReadonlySet<string> | null; theme: string };

const NONE_LIT: ReadonlySet<string> = new Set();

export const ChartEdges = memo(function ChartEdges({ arrows, highlighted, theme }: ChartEdgesProps) {
  const markerId = `org-arrow-${useId().replace(/:/g, "")}`;
  const plain = edgeLook("same-team", theme, null, "");
  const faded = edgeLook("same-team", theme, NONE_LIT, "").opacity;
  const heads = [...new Set(arrows.map((a) => `${a.marker.width}x${a.marker.height}`))];
  return (
    <ViewportPortal>
      <svg className="org-chart-edges" data-lit={highlighted ? "" : undefined} style={{ "--org-edge-faded": faded } as CSSProperties} aria-hidden="true">
        <defs>
          {heads.map((size) => {
            const [width, height] = size.split("x").map(Number) as [number, number];
            return <ArrowHead key={size} id={`${markerId}-${size}`} width={width} height={height} colour={plain.stroke} />;
          })}
        </defs>
        {arrows.map((arrow) => (
          <TreeForkEdge key={arrow.id} arrow={arrow} theme={theme} lit={highlighted?.has(arrow.id) ?? false} markerId={markerId} />
        ))}
      </svg>
    </ViewportPortal>
  );
});
