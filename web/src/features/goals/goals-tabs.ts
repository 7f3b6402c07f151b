// Which tabs of the goals page the signed-in employee sees, and what the
// organization tab is called at their level.
export type GoalsTab = "my_goals" | "organization" | "templates";

export type GoalsTabRights = { teamLeader: boolean; executive: boolean; canManageTemplates: boolean };

export function visibleGoalsTabs(rights: GoalsTabRights): GoalsTab[] {
  const tabs: GoalsTab[] = ["my_goals"];
  if (rights.teamLeader) tabs.push("organization");
  if (rights.canManageTemplates) tabs.push("templates");
  return tabs;
}

export function organizationTabLabelKey(executive: boolean): string {
  return executive ? "goalsPage.tabOrganization" : "goalsPage.tabTeamGoals";
}
