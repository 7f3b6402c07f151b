// How the chart's arrows look: the theme's colour, the legend's dash per
// kind of reporting line, and the highlight of a person's lineage. Pure.
import type { OrgEdgeKind } from "../chart/types";

export type EdgeLook = { stroke: string; strokeWidth: number; opacity: number; strokeDasharray?: string };

// The legend's samples: same team solid, across teams dotted, across
// departments dashed; the drawn lines follow it.
export const EDGE_DASHES: Readonly<Record<OrgEdgeKind, string | undefined>> = {
  "same-team": undefined,
  "cross-team": "2 2.5",
  "cross-dept": "6 3",
};

export function edgeStylesForTheme(theme: string): { stroke: string; strokeWidth: number; opacity: number } {
  return { stroke: theme === "light" ? "#000000" : "#E0E0E0", strokeWidth: 1, opacity: 1 };
}

// `highlighted` is null while no one is active; then every edge keeps its
// plain look.
export function edgeLook(kind: OrgEdgeKind, theme: string, highlighted: ReadonlySet<string> | null, edgeId: string): EdgeLook {
  const base = { ...edgeStylesForTheme(theme), strokeDasharray: EDGE_DASHES[kind] };
  if (!highlighted) return base;
  if (highlighted.has(edgeId)) return { ...base, strokeWidth: 2.5, opacity: 1, strokeDasharray: "6 3" };
  return { ...base, strokeWidth: 1, opacity: 0.35 };
}
