// The arrow of a reporting line: the layout's routing turned into straight
// legs with square corners (chart-arrows.ts), drawn with a stroke that keeps
// its width at every zoom. `ChartEdges` draws every arrow of the chart in one
// layer on the canvas, under the cards and over the team boxes; an arrow
// draws again only when its own look changes, and the fading of the arrows
// outside a highlighted line is the layer's style, so choosing a person
// redraws only the arrows of that person's line. Only the arrows near the
// screen take that fading, and only those on it fade in and out
// (card-looks.css): restyling and starting a fade on all five hundred
// arrows of a company took longer than the rest of the choice together.
import { useStore, ViewportPortal, type ReactFlowState } from "@xyflow/react";
import { memo, useCallback, useId, useMemo, type CSSProperties } from "react";

import { arrowReachOf, type ArrowReach } from "./card-detail";
import type { Arrow } from "./chart-arrows";
import { edgeLook } from "./edge-styles";

export function pathText(points: readonly { x: number; y: number }[]): string {
  return points.map((p, i) => `${i === 0 ? "M" : "L"}${p.x},${p.y}`).join(" ");
}

type TreeForkEdgeProps = { arrow: Arrow; theme: string; lit: boolean; reach: ArrowReach; markerId: string };

export const TreeForkEdge = memo(function TreeForkEdge({ arrow, theme, lit, reach, markerId }: TreeForkEdgeProps) {
  const look = edgeLook(arrow.kind, theme, lit ? new Set([arrow.id]) : null, arrow.id);
  return (
    <path
      d={pathText(arrow.points)}
      className="org-chart-edge"
      data-id={arrow.id}
      data-lit={lit || undefined}
      data-near={reach ? "" : undefined}
      data-seen={reach === "seen" ? "" : undefined}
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

type Box = { x: number; y: number; width: number; height: number };

function boxAround(points: Arrow["points"]): Box {
  let [left, top, right, bottom] = [Infinity, Infinity, -Infinity, -Infinity];
  for (const p of points) {
    left = Math.min(left, p.x);
    top = Math.min(top, p.y);
    right = Math.max(right, p.x);
    bottom = Math.max(bottom, p.y);
  }
  return { x: left, y: top, width: right - left, height: bottom - top };
}

// The arrows near the screen by id, read on every move of the view: the
// same table while no arrow comes near or goes, so the layer draws again
// only when one does.
type Reaches = ReadonlyMap<string, Exclude<ArrowReach, null>>;

function reachesOf(state: Pick<ReactFlowState, "transform" | "width" | "height">, boxes: readonly (readonly [string, Box])[]): Reaches {
  const out = new Map<string, Exclude<ArrowReach, null>>();
  for (const [id, box] of boxes) {
    const reach = arrowReachOf(state, box);
    if (reach) out.set(id, reach);
  }
  return out;
}

const sameReaches = (a: Reaches, b: Reaches) => a.size === b.size && [...a].every(([id, reach]) => b.get(id) === reach);

export const ChartEdges = memo(function ChartEdges({ arrows, highlighted, theme }: ChartEdgesProps) {
  const markerId = `org-arrow-${useId().replace(/:/g, "")}`;
  const plain = edgeLook("same-team", theme, null, "");
  const faded = edgeLook("same-team", theme, NONE_LIT, "").opacity;
  const heads = [...new Set(arrows.map((a) => `${a.marker.width}x${a.marker.height}`))];
  const boxes = useMemo(() => arrows.map((a) => [a.id, boxAround(a.points)] as const), [arrows]);
  const reaches = useStore(
    useCallback((state: ReactFlowState) => reachesOf(state, boxes), [boxes]),
    sameReaches,
  );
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
          <TreeForkEdge key={arrow.id} arrow={arrow} theme={theme} lit={highlighted?.has(arrow.id) ?? false} reach={reaches.get(arrow.id) ?? null} markerId={markerId} />
        ))}
      </svg>
    </ViewportPortal>
  );
});
