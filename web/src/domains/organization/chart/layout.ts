// The organisation chart as boxes, cards and arrows, computed from the four
// lists in one synchronous pass. Pure: no request, no state.
import type { OrgChartInput, OrgChartLayout } from "./types";

export function layoutOrgChart(input: OrgChartInput): OrgChartLayout {
  void input;
  return { nodes: [], edges: [] };
}
