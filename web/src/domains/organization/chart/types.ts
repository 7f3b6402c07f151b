// What the organisation chart's layout reads and what it hands to the graph
// canvas. The input shapes are the fields of the service's records that the
// layout uses, so the page's lists fit them as they are; the output nodes and
// edges already have the canvas's shape (positions, parent boxes, handles).

import type { OrgDepartment, OrgRole, OrgTeam } from "../../people/selects/org-records";

export type ChartDepartment = OrgDepartment & {
  parent_department_ids?: readonly string[] | null;
  color_code?: string;
};

export type ChartTeam = OrgTeam;

export type ChartEmployee = {
  id?: string;
  _id?: string;
  name?: string;
  email?: string;
  department_id?: string | null;
  team_id?: string | null;
  reports_to?: string | null;
  is_department_head?: boolean;
  status?: { is_active?: boolean };
};

export type ChartRole = OrgRole;

export type OrgChartInput = {
  departments: readonly ChartDepartment[];
  teams: readonly ChartTeam[];
  employees: readonly ChartEmployee[];
  roles?: readonly ChartRole[];
};

export type Point = { x: number; y: number };

export type DepartmentNodeData = { deptId: string; execTeamId: string | null };
export type TeamNodeData = { teamId: string; deptId: string };
export type EmployeeNodeData = { empId: string; teamId: string; deptId: string };

type NodeBase = {
  id: string;
  // Absolute for a department box, relative to the parent box otherwise.
  position: Point;
  width: number;
  height: number;
};

export type DepartmentNode = NodeBase & { type: "departmentGroup"; data: DepartmentNodeData };
export type TeamNode = NodeBase & {
  type: "teamGroup";
  parentId: string;
  extent: "parent";
  data: TeamNodeData;
};
export type EmployeeNode = NodeBase & {
  type: "employeeCard";
  parentId: string;
  extent: "parent";
  data: EmployeeNodeData;
};

export type OrgChartNode = DepartmentNode | TeamNode | EmployeeNode;
export type OrgNodeKind = OrgChartNode["type"];

export type OrgEdgeKind = "same-team" | "cross-team" | "cross-dept";

export type CardHandle = "top-out" | "bottom-in" | "bottom" | "left" | "right";

// Hints for the drawn path; each is present only where it applies.
export type RoutingHints = {
  railY?: number;
  trunkX?: number;
  forkY?: number;
  sideRoute?: boolean;
  sideRailX?: number;
  sideEntryX?: number;
  sideDetourY?: number;
  waypoints?: Point[];
};

export type OrgEdgeData = RoutingHints & { edgeType: OrgEdgeKind };

export type OrgChartEdge = {
  // "edge-" + manager id + "-" + employee id
  id: string;
  // The employee's card; the arrow points at the manager's card (target).
  source: string;
  target: string;
  sourceHandle: CardHandle;
  targetHandle: CardHandle;
  type: "treeFork";
  markerEnd: { type: "arrowclosed"; width: number; height: number };
  data: OrgEdgeData;
};

export type OrgChartLayout = { nodes: OrgChartNode[]; edges: OrgChartEdge[] };
