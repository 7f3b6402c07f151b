// What each kind of chart card is handed: the layout's node data enriched
// with the current records by the view. A card draws only from this.
import type { Badge } from "./card-rules";

export type DepartmentCardData = {
  label: string;
  color: string;
  employeeCount: number;
  headName?: string;
  deptId: string;
  execTeamId?: string;
  hasDeptHead: boolean;
  // Absent: every button; an entry of false hides that button.
  actionPermissions?: Readonly<Record<string, boolean>>;
};

export type TeamCardData = {
  label: string;
  employeeCount: number;
  teamId: string;
  deptId: string;
  managerName?: string;
  hasManager: boolean;
  isExecutive: boolean;
  isOffice: boolean;
  isAiTeam: boolean;
  isCompanyExecutive: boolean;
  canHireAi: boolean;
  canManageTeam?: boolean;
  canViewTeamPerformance?: boolean;
  actionPermissions?: Readonly<Record<string, boolean>>;
};

export type PendingTransferChip = { id: string; targetTeamName?: string };

export type EmployeeCardData = {
  empId: string;
  teamId: string;
  deptId?: string;
  label: string;
  initials: string;
  roleName?: string;
  badges: readonly (Badge | string)[];
  seniority?: string;
  kind: "human" | "ai";
  aiState?: string;
  activityStatus: string;
  pendingTransfer?: PendingTransferChip;
  pendingActionsCount?: number;
  actionPermissions?: Readonly<Record<string, boolean>>;
  requestTitles?: Readonly<Record<string, string>>;
};
