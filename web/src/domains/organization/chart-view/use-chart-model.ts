// The chart's model over the records: the layout, run again only when the
// layout key changes and then in the next animation frame, and the canvas's
// nodes and edges filled from the records and the selection on every
// change. Cards whose data did not change keep their objects, so the canvas
// does not draw them again.
import type { Edge, Node } from "@xyflow/react";
import { useEffect, useMemo, useRef, useState } from "react";

import { layoutOrgChart } from "../chart/layout";
import type { OrgChartEdge, OrgChartLayout, OrgChartNode } from "../chart/types";
import type { EmployeeCardData } from "./card-data";
import { edgesWithin, labelMatches, layoutKeyOf, lineageOf, reportsToChain, type PersonEdge } from "./chart-structure";
import { edgeLook } from "./edge-styles";
import { enrichmentIndex, enrichNode, keepUnchanged, type CardData, type EnrichContext } from "./enrich";

export type Selection = { clicked: string | null; hovered: string | null; byClick: boolean; search: string };

export function useChartLayout(ctx: Pick<EnrichContext, "departments" | "teams" | "employees" | "roles">): OrgChartLayout | null {
  const [layout, setLayout] = useState<OrgChartLayout | null>(null);
  const key = layoutKeyOf(ctx.departments, ctx.teams, ctx.employees, ctx.roles);
  const latest = useRef(ctx);
  latest.current = ctx;
  useEffect(() => {
    const frame = requestAnimationFrame(() => {
      const { departments, teams, employees, roles } = latest.current;
      setLayout(layoutOrgChart({ departments, teams, employees, roles }));
    });
    return () => cancelAnimationFrame(frame);
  }, [key]);
  return layout;
}

function personEdges(layout: OrgChartLayout): PersonEdge[] {
  const empOf = new Map<string, string>();
  for (const node of layout.nodes) if (node.type === "employeeCard") empOf.set(node.id, node.data.empId);
  return layout.edges.map((e) => ({ id: e.id, employeeId: empOf.get(e.source) ?? e.source, managerId: empOf.get(e.target) ?? e.target }));
}

const FIXED = { draggable: false, connectable: false, selectable: false } as const;

function canvasNode(node: OrgChartNode, data: CardData, look?: { zIndex?: number; opacity: number }): Node {
  return {
    id: node.id,
    type: node.type,
    position: node.position,
    width: node.width,
    height: node.height,
    ...("parentId" in node ? { parentId: node.parentId, extent: node.extent } : {}),
    data: data as unknown as Record<string, unknown>,
    ...FIXED,
    ...(look?.zIndex != null ? { zIndex: look.zIndex } : {}),
    // Dimming lives on the node's frame, not in the card's data, so a
    // search or a selection does not draw the cards again.
    ...(look ? { style: { opacity: look.opacity, transition: "opacity 0.2s" } } : {}),
  };
}

export function useChartModel(layout: OrgChartLayout | null, ctx: EnrichContext, selection: Selection, theme: string) {
  const baseData = useMemo(() => {
    if (!layout) return new Map<string, CardData>();
    const index = enrichmentIndex(ctx);
    return new Map(layout.nodes.map((n) => [n.id, enrichNode(n, ctx, index)]));
  }, [layout, ctx]);

  const edges = useMemo(() => (layout ? personEdges(layout) : []), [layout]);
  const clickedLineage = useMemo(() => (selection.clicked ? lineageOf(selection.clicked, ctx.employees) : null), [selection.clicked, ctx.employees]);
  const active = selection.hovered ?? selection.clicked;
  const activeLineage = useMemo(() => (active ? lineageOf(active, ctx.employees) : null), [active, ctx.employees]);
  const highlighted = useMemo(() => (activeLineage ? edgesWithin(edges, activeLineage) : null), [edges, activeLineage]);
  const labelled = useMemo(
    () => (active && activeLineage && (selection.hovered || selection.byClick) ? reportsToChain(active, edges, activeLineage) : []),
    [active, activeLineage, selection.hovered, selection.byClick, edges],
  );

  const previous = useRef(new Map<string, Node>());
  const nodes = useMemo(() => {
    if (!layout) return [];
    const out: Node[] = [];
    const kept = new Map<string, Node>();
    for (const node of layout.nodes) {
      let data = baseData.get(node.id)!;
      let look: { zIndex?: number; opacity: number } | undefined;
      if (node.type === "employeeCard") {
        const card = data as EmployeeCardData;
        const searched = selection.search.trim() && !labelMatches(card.label, selection.search) ? 0.15 : 1;
        const faded = clickedLineage && !clickedLineage.has(card.empId) ? 0.2 : 1;
        const isSelected = selection.clicked === card.empId;
        data = { ...card, isSelected };
        look = { opacity: Math.min(searched, faded), ...(isSelected ? { zIndex: 1000 } : {}) };
      }
      const before = previous.current.get(node.id);
      const next = canvasNode(node, before ? keepUnchanged(before.data as unknown as CardData, data) : data, look);
      const same =
        before &&
        before.data === next.data &&
        before.position === next.position &&
        before.zIndex === next.zIndex &&
        before.parentId === next.parentId &&
        before.style?.opacity === next.style?.opacity;
      const chosen = same ? before : next;
      kept.set(node.id, chosen);
      out.push(chosen);
    }
    previous.current = kept;
    return out;
  }, [layout, baseData, selection.search, selection.clicked, clickedLineage]);

  const canvasEdges = useMemo(
    () =>
      (layout?.edges ?? []).map((edge: OrgChartEdge): Edge => {
        const look = edgeLook(edge.data.edgeType, theme, highlighted, edge.id);
        return {
          id: edge.id,
          source: edge.source,
          target: edge.target,
          sourceHandle: edge.sourceHandle,
          targetHandle: edge.targetHandle,
          type: edge.type,
          data: edge.data,
          markerEnd: { type: "arrowclosed" as never, width: edge.markerEnd.width, height: edge.markerEnd.height, color: look.stroke },
          style: look,
          selectable: false,
          focusable: false,
        };
      }),
    [layout, theme, highlighted],
  );

  return { nodes, edges: canvasEdges, labelled };
}
