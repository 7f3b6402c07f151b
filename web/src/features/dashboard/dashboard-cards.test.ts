import { describe, expect, it } from "vitest";

import { accessLevelName } from "../../domains/people/permissions/access-levels";
import { dashboardCards } from "./dashboard-cards";

// Levels as the employee record carries them; none and nonsense count as a team member.
const CASES: Array<[who: string, level: unknown, cards: string[]]> = [
  ["owner", 1, ["companySetup", "setupProgress", "pendingPlacement", "ownerStats", "revenueTrend", "departmentOverview"]],
  ["executive", 2, ["companySetup", "setupProgress", "pendingPlacement", "executiveStats", "teamHeadcount", "projectsOverview", "departmentTeams"]],
  ["manager", 3, ["setupProgress", "managerStats", "teamOverview", "projectsAndResources"]],
  ["team leader", 4, ["setupProgress", "teamLeaderStats", "employeeStats", "teamActivity", "myTasks", "upcomingShifts"]],
  ["team member", 5, ["setupProgress", "employeeStats", "myTasks", "upcomingShifts"]],
  ["no level", undefined, ["setupProgress", "employeeStats", "myTasks", "upcomingShifts"]],
  ["unknown level", 9, ["setupProgress", "employeeStats", "myTasks", "upcomingShifts"]],
];

describe("dashboard cards per access level", () => {
  it.each(CASES)("%s", (_who, level, cards) => {
    expect(dashboardCards(accessLevelName(level))).toEqual(cards);
  });
});
