// The canvas's node kinds of the organization chart. One object for the
// whole program: the canvas redraws every node when this table changes.
import { DepartmentGroupNode } from "./department-group-node";
import { EmployeeCardNode } from "./employee-card-node";
import { TeamGroupNode } from "./team-group-node";

export const ORG_NODE_TYPES = {
  departmentGroup: DepartmentGroupNode,
  teamGroup: TeamGroupNode,
  employeeCard: EmployeeCardNode,
} as const;
