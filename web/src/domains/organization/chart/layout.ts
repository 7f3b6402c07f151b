// The organisation chart as boxes, cards and arrows, computed from the four
// lists in one synchronous pass. Pure apart from its diagnostic lines on the
// console: no request, no state, nothing kept between runs.
import { buildHierarchy, type Hierarchy } from "./hierarchy";
import { placeChart, type Geometry } from "./placement";
import { routeEdges } from "./routing";
import type { OrgChartEdge, OrgChartInput, OrgChartLayout, OrgChartNode } from "./types";
import { CARD_HEIGHT, CARD_WIDTH } from "./constants";

export type LayoutParts = { hierarchy: Hierarchy; geometry: Geometry; layout: OrgChartLayout };

export type LayoutOptions = { log?: (line: string) => void };

export function layoutParts(input: OrgChartInput, options: LayoutOptions = {}): LayoutParts {
  const hierarchy = buildHierarchy(input);
  const log = options.log ?? ((line: string) => console.info(line));
  for (const line of hierarchy.diagnostics) log(line);
  const geometry = placeChart(hierarchy);
  const nodes = chartNodes(hierarchy, geometry);
  const edges: OrgChartEdge[] = routeEdges(hierarchy, geometry).map((e) => ({
    id: e.id,
    source: `emp-${e.source}`,
    target: `emp-${e.target}`,
    sourceHandle: e.sourceHandle,
    targetHandle: e.targetHandle,
    type: "treeFork",
    markerEnd: { type: "arrowclosed", width: 16, height: 16 },
    data: { edgeType: e.kind, ...e.hints },
  }));
  return { hierarchy, geometry, layout: { nodes, edges } };
}

export function layoutOrgChart(input: OrgChartInput, options: LayoutOptions = {}): OrgChartLayout {
  return layoutParts(input, options).layout;
}

function chartNodes(h: Hierarchy, g: Geometry): OrgChartNode[] {
  const departments: OrgChartNode[] = [];
  const teams: OrgChartNode[] = [];
  const cards: OrgChartNode[] = [];
  for (const dept of h.shownDepartments) {
    const rect = g.departmentRect.get(dept.id)!;
    departments.push({
      id: `dept-${dept.id}`,
      type: "departmentGroup",
      position: { x: rect.x, y: rect.y },
      width: rect.width,
      height: rect.height,
      data: { deptId: dept.id, execTeamId: h.executiveTeamOf.get(dept.id) ?? null },
    });
    for (const team of h.teamsOf.get(dept.id) ?? []) {
      const size = g.sizes.team.get(team.id)!;
      teams.push({
        id: `team-${team.id}`,
        type: "teamGroup",
        position: { ...g.teamLocal.get(team.id)! },
        width: size.width,
        height: size.height,
        parentId: `dept-${dept.id}`,
        extent: "parent",
        data: { teamId: team.id, deptId: dept.id },
      });
      for (const row of g.cardRows.get(team.id) ?? []) {
        for (const empId of row) {
          cards.push({
            id: `emp-${empId}`,
            type: "employeeCard",
            position: { ...g.cardLocal.get(empId)! },
            width: CARD_WIDTH,
            height: CARD_HEIGHT,
            parentId: `team-${team.id}`,
            extent: "parent",
            data: { empId, teamId: team.id, deptId: dept.id },
          });
        }
      }
    }
  }
  return [...departments, ...teams, ...cards];
}
