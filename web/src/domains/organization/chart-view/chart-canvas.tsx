// The graph canvas of the organization chart: the cards and boxes, the
// arrows' layer, the dotted background and the minimap. It opens on the
// whole chart fitted: the container is measured before the canvas's first
// frame and the fit worked out from the layout, so that frame already shows
// the fitted chart, drawing only the boxes on the screen; the others follow
// in the next frames (use-mounted-nodes.ts). The canvas is not asked to fit
// the chart itself: it would fit the boxes it holds so far.
import { Background, BackgroundVariant, MiniMap, ReactFlow, useStoreApi, type Node, type NodeMouseHandler, type Viewport } from "@xyflow/react";
import { memo, useLayoutEffect, useMemo, useRef, useState } from "react";

import type { OrgChartLayout } from "../chart/types";
import type { Arrow } from "./chart-arrows";
import { fittedViewport, ZOOM_RANGE, type CanvasSize } from "./chart-viewport";
import { keepGivenSizes } from "./given-sizes";
import { minimapColourOf } from "./minimap-colours";
import { ORG_NODE_TYPES } from "./node-types";
import { useQuietFades } from "./quiet-fades";
import { ChartEdges } from "./tree-fork-edge";
import { useMountedNodes } from "./use-mounted-nodes";

export type ChartCanvasProps = {
  layout: OrgChartLayout;
  nodes: Node[];
  arrows: readonly Arrow[];
  highlighted: ReadonlySet<string> | null;
  departmentColours: ReadonlyMap<string, string>;
  theme: "light" | "dark";
  onNodeClick: NodeMouseHandler;
  onNodeMouseEnter: NodeMouseHandler;
  onNodeMouseLeave: NodeMouseHandler;
  onPaneClick: () => void;
};

// Memoised: a search or a choice changes none of the canvas's own inputs
// (the cards' looks reach the cards by themselves), and drawing the canvas
// again would walk every node of the chart for nothing.
export const ChartCanvas = memo(function ChartCanvas({ layout, nodes, arrows, highlighted, departmentColours, theme, ...handlers }: ChartCanvasProps) {
  const frame = useRef<HTMLDivElement>(null);
  // Read once, when the canvas first shows; later fits are the canvas's own.
  const [firstView, setFirstView] = useState<{ viewport: Viewport; size: CanvasSize } | null>(null);
  const store = useStoreApi();
  useQuietFades(frame);
  useLayoutEffect(() => {
    const box = frame.current;
    if (!box || firstView) return;
    keepGivenSizes(store);
    const size = { width: box.clientWidth, height: box.clientHeight };
    setFirstView({ viewport: fittedViewport(layout, size), size });
  }, [firstView, layout, store]);
  const shown = useMountedNodes(nodes, layout, firstView);
  const minimapColour = useMemo(() => minimapColourOf(departmentColours), [departmentColours]);
  return (
    <div ref={frame} className="absolute inset-0">
      {firstView ? <Canvas {...{ nodes: shown, arrows, highlighted, theme, minimapColour, firstViewport: firstView.viewport, handlers }} /> : null}
    </div>
  );
});

type CanvasProps = Pick<ChartCanvasProps, "nodes" | "arrows" | "highlighted" | "theme"> & {
  minimapColour: (node: Node) => string;
  firstViewport: Viewport;
  handlers: Pick<ChartCanvasProps, "onNodeClick" | "onNodeMouseEnter" | "onNodeMouseLeave" | "onPaneClick">;
};

function Canvas({ nodes, arrows, highlighted, theme, minimapColour, firstViewport, handlers }: CanvasProps) {
  return (
    <ReactFlow
      nodes={nodes}
      nodeTypes={ORG_NODE_TYPES}
      minZoom={ZOOM_RANGE.min}
      maxZoom={ZOOM_RANGE.max}
      nodesDraggable={false}
      nodesConnectable={false}
      elementsSelectable={false}
      {...handlers}
      defaultViewport={firstViewport}
      colorMode={theme}
    >
      <Background variant={BackgroundVariant.Dots} gap={20} size={1} />
      <ChartEdges arrows={arrows} highlighted={highlighted} theme={theme} />
      <MiniMap pannable zoomable bgColor="var(--color-card, #2D2D2D)" maskColor="rgba(0,0,0,0.5)" nodeColor={minimapColour} />
    </ReactFlow>
  );
}
