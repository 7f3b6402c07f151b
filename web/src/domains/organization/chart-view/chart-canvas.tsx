// The graph canvas of the organization chart: the cards and boxes, the
// arrows' layer, the dotted background and the minimap. It opens on the
// fitted chart: the container is measured before the canvas's first frame,
// so that frame already shows the chart as the fit leaves it.
import { Background, BackgroundVariant, MiniMap, ReactFlow, type Node, type NodeMouseHandler, type Viewport } from "@xyflow/react";
import { useLayoutEffect, useMemo, useRef, useState } from "react";

import type { OrgChartLayout } from "../chart/types";
import type { Arrow } from "./chart-arrows";
import { fittedViewport, FIT_PADDING, ZOOM_RANGE } from "./chart-viewport";
import { minimapColourOf } from "./minimap-colours";
import { ORG_NODE_TYPES } from "./node-types";
import { ChartEdges } from "./tree-fork-edge";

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
  onInit: () => void;
};

const FIT_OPTIONS = { padding: FIT_PADDING };

export function ChartCanvas({ layout, nodes, arrows, highlighted, departmentColours, theme, ...handlers }: ChartCanvasProps) {
  const frame = useRef<HTMLDivElement>(null);
  // Read once, when the canvas first shows; later fits are the canvas's own.
  const [firstViewport, setFirstViewport] = useState<Viewport | null>(null);
  useLayoutEffect(() => {
    const box = frame.current;
    if (box && !firstViewport) setFirstViewport(fittedViewport(layout, { width: box.clientWidth, height: box.clientHeight }));
  }, [firstViewport, layout]);
  const minimapColour = useMemo(() => minimapColourOf(departmentColours), [departmentColours]);
  return (
    <div ref={frame} className="absolute inset-0">
      {firstViewport ? <Canvas {...{ nodes, arrows, highlighted, theme, minimapColour, firstViewport, handlers }} /> : null}
    </div>
  );
}

type CanvasProps = Pick<ChartCanvasProps, "nodes" | "arrows" | "highlighted" | "theme"> & {
  minimapColour: (node: Node) => string;
  firstViewport: Viewport;
  handlers: Pick<ChartCanvasProps, "onNodeClick" | "onNodeMouseEnter" | "onNodeMouseLeave" | "onPaneClick" | "onInit">;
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
      fitView
      fitViewOptions={FIT_OPTIONS}
      colorMode={theme}
    >
      <Background variant={BackgroundVariant.Dots} gap={20} size={1} />
      <ChartEdges arrows={arrows} highlighted={highlighted} theme={theme} />
      <MiniMap pannable zoomable bgColor="var(--color-card, #2D2D2D)" maskColor="rgba(0,0,0,0.5)" nodeColor={minimapColour} />
    </ReactFlow>
  );
}
