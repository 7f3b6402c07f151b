// Which cards the dashboard shows for each access level, top to bottom. A
// signed-in employee without a level sees the team member's cards. The
// setup card is offered to every level; it shows itself only while the
// onboarding checklist is due. Pure data.
import type { AccessLevelName } from "../../domains/people/permissions/access-levels";

export type DashboardCardId =
  | "companySetup"
  | "setupProgress"
  | "pendingPlacement"
  | "ownerStats"
  | "revenueTrend"
  | "departmentOverview"
  | "executiveStats"
  | "teamHeadcount"
  | "projectsOverview"
  | "departmentTeams"
  | "managerStats"
  | "teamOverview"
  | "projectsAndResources"
  | "teamLeaderStats"
  | "employeeStats"
  | "teamActivity"
  | "myTasks"
  | "upcomingShifts";

const LEVEL_CARDS: Record<AccessLevelName, readonly DashboardCardId[]> = {
  ceo: ["pendingPlacement", "ownerStats", "revenueTrend", "departmentOverview"],
  cLevelExecutive: ["pendingPlacement", "executiveStats", "teamHeadcount", "projectsOverview", "departmentTeams"],
  mLevelExecutive: ["managerStats", "teamOverview", "projectsAndResources"],
  teamLeader: ["teamLeaderStats", "employeeStats", "teamActivity", "myTasks", "upcomingShifts"],
  teamMember: ["employeeStats", "myTasks", "upcomingShifts"],
};

export function dashboardLevel(level: AccessLevelName | null | undefined): AccessLevelName {
  return level ?? "teamMember";
}

export function dashboardCards(level: AccessLevelName | null | undefined): DashboardCardId[] {
  const name = dashboardLevel(level);
  const head: DashboardCardId[] = name === "ceo" || name === "cLevelExecutive" ? ["companySetup"] : [];
  return [...head, "setupProgress", ...LEVEL_CARDS[name]];
}

export const ROLE_LABEL_KEYS: Record<AccessLevelName, string> = {
  ceo: "roleCeo",
  cLevelExecutive: "roleCLevel",
  mLevelExecutive: "roleManager",
  teamLeader: "roleTeamLeader",
  teamMember: "roleTeamMember",
};
