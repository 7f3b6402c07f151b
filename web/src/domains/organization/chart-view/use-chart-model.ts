// The chart's model over the records: the layout, run again only when the
// layout key changes and then in the next animation frame, the canvas's
// nodes filled from the records, the arrows from the layout's own points,
// the chart's dimming, each card's marks and the highlighted line from the
// selection. Nodes whose content did not change keep their objects, so the
// canvas neither draws nor measures them again; a search or a selection
// changes only the dimming, the marks and the highlight.
import type { Node } from "@xyflow/react";
import { useEffect, useMemo, useRef, useState } from "react";

import { layoutOrgChart } from "../chart/layout";
import type { OrgChartLayout, OrgChartNode } from "../chart/types";
import type { DepartmentCardData, EmployeeCardData } from "./card-data";
import { chartDimmingOf, nextLooks, type CardLook } from "./card-looks";
import { edgesWithin, labelMatches, layoutKeyOf, lineageOf, reportsToChain, type PersonEdge } from "./chart-structure";
import { arrowsOf } from "./chart-arrows";
import { enrichmentIndex, enrichNode, keepUnchanged, type CardData, type EnrichContext } from "./enrich";

export type Selection = { clicked: string | null; hovered: string | null; byClick: boolean; search: string };

export function useChartLayout(ctx: Pick<EnrichContext, "departments" | "teams" | "employees" | "roles">): OrgChartLayout | null {
  const [layout, setLayout] = useState<OrgChartLayout | null>(null);
  const key = useMemo(() => layoutKeyOf(ctx.departments, ctx.teams, ctx.employees, ctx.roles), [ctx.departments, ctx.teams, ctx.employees, ctx.roles]);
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

// The layout knows every box, so the canvas is handed its size and need not
// wait for a measure to place the node; and it is handed no anchors, since
// the arrows are drawn from the layout's own points (given-sizes.ts keeps
// the canvas's own measure of the nodes from drawing them all again).
const NO_HANDLES: NonNullable<Node["handles"]> = [];

function canvasNode(node: OrgChartNode, data: CardData): Node {
  return {
    id: node.id,
    type: node.type,
    position: node.position,
    width: node.width,
    height: node.height,
    measured: { width: node.width, height: node.height },
    handles: NO_HANDLES,
    ...("parentId" in node ? { parentId: node.parentId, extent: node.extent } : {}),
    data: data as unknown as Record<string, unknown>,
    ...FIXED,
  };
}

export function useChartModel(layout: OrgChartLayout | null, ctx: EnrichContext, selection: Selection) {
  const baseData = useMemo(() => {
    if (!layout) return new Map<string, CardData>();
    const index = enrichmentIndex(ctx);
    return new Map(layout.nodes.map((n) => [n.id, enrichNode(n, ctx, index)]));
  }, [layout, ctx]);

  const edges = useMemo(() => (layout ? personEdges(layout) : []), [layout]);
  const clickedLineage = useMemo(() => (selection.clicked ? lineageOf(selection.clicked, ctx.employees) : null), [selection.clicked, ctx.employees]);
  const active = selection.hovered ?? selection.clicked;
  // The chosen person is the active one too while no other is hovered: the
  // line is worked out once for both.
  const activeLineage = useMemo(
    () => (active === selection.clicked ? clickedLineage : active ? lineageOf(active, ctx.employees) : null),
    [active, selection.clicked, clickedLineage, ctx.employees],
  );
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
      const data = baseData.get(node.id)!;
      const before = previous.current.get(node.id);
      const next = canvasNode(node, before ? keepUnchanged(before.data as unknown as CardData, data) : data);
      const same =
        before &&
        before.data === next.data &&
        before.position === next.position &&
        before.width === next.width &&
        before.height === next.height &&
        before.parentId === next.parentId;
      const chosen = same ? before : next;
      kept.set(node.id, chosen);
      out.push(chosen);
    }
    previous.current = kept;
    return out;
  }, [layout, baseData]);

  // Marks only on the cards that stand out of the chart's dimming: a search
  // matched by one person marks one card, not the other hundreds.
  const query = selection.search.trim();
  const dimming = chartDimmingOf(query !== "", clickedLineage !== null);
  const previousLooks = useRef<ReadonlyMap<string, CardLook>>(new Map());
  const looks = useMemo(() => {
    const wanted = new Map<string, CardLook>();
    for (const node of layout?.nodes ?? []) {
      if (node.type !== "employeeCard") continue;
      const { empId } = node.data;
      const match = query !== "" && labelMatches((baseData.get(node.id) as EmployeeCardData).label, query);
      const lineage = clickedLineage?.has(empId) ?? false;
      const selected = selection.clicked === empId;
      if (match || lineage || selected) wanted.set(empId, { match, lineage, selected });
    }
    previousLooks.current = nextLooks(previousLooks.current, wanted);
    return previousLooks.current;
  }, [layout, baseData, query, selection.clicked, clickedLineage]);

  const arrows = useMemo(() => (layout ? arrowsOf(layout) : []), [layout]);

  // Each department's colour, for the minimap: the same table while no
  // colour changes, so the minimap's boxes do not draw again.
  const previousColours = useRef<ReadonlyMap<string, string>>(new Map());
  const departmentColours = useMemo(() => {
    const next = new Map<string, string>();
    for (const node of layout?.nodes ?? []) {
      if (node.type === "departmentGroup") next.set(node.data.deptId, (baseData.get(node.id) as DepartmentCardData).color);
    }
    const before = previousColours.current;
    if (before.size !== next.size || [...next].some(([id, colour]) => before.get(id) !== colour)) previousColours.current = next;
    return previousColours.current;
  }, [layout, baseData]);

  return { nodes, arrows, highlighted, labelled, looks, dimming, departmentColours };
}
