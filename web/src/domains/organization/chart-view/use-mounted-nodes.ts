// The chart's nodes as the canvas is handed them while it first shows: the
// boxes on the screen at once, then one batch more each frame until every
// box is there (mount-order.ts); from then on the nodes as they are.
import type { Node, Viewport } from "@xyflow/react";
import { useEffect, useMemo, useState } from "react";

import type { OrgChartLayout } from "../chart/types";
import type { CanvasSize } from "./chart-viewport";
import { mountOrder } from "./mount-order";

const BATCH = 120;

export function useMountedNodes(nodes: Node[], layout: OrgChartLayout, firstView: { viewport: Viewport; size: CanvasSize } | null): Node[] {
  const order = useMemo(() => (firstView ? mountOrder(layout, firstView.viewport, firstView.size, BATCH) : null), [layout, firstView]);
  const [batches, setBatches] = useState(0);
  const done = !order || batches >= order.later.length;
  useEffect(() => {
    if (done) return;
    const frame = requestAnimationFrame(() => setBatches((n) => n + 1));
    return () => cancelAnimationFrame(frame);
  }, [done, batches]);
  const mounted = useMemo(() => (order && !done ? new Set([...order.first, ...order.later.slice(0, batches).flat()]) : null), [order, done, batches]);
  return useMemo(() => (mounted ? nodes.filter((n) => mounted.has(n.id)) : nodes), [mounted, nodes]);
}
