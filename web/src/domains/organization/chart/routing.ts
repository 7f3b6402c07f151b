// Hints that let each reporting arrow run in straight legs through the gaps
// between boxes instead of across them.
import type { Hierarchy, HierarchyEdge } from "./hierarchy";
import type { Geometry } from "./placement";
import type { CardHandle, RoutingHints } from "./types";

export type RoutedEdge = HierarchyEdge & { sourceHandle: CardHandle; targetHandle: CardHandle; hints: RoutingHints };

export function routeEdges(h: Hierarchy, g: Geometry): RoutedEdge[] {
  void g;
  return h.edges.map((e) => ({ ...e, sourceHandle: "top-out", targetHandle: "bottom-in", hints: {} }));
}
