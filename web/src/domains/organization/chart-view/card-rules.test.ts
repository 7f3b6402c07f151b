import { describe, expect, it } from "vitest";

import { cardButtonsOf, initialsOf, memberBadges, statusStyleOf, teamButtonsOf, type ButtonSubject } from "./card-rules";

describe("initialsOf", () => {
  it.each([
    ["Ada Lovelace", "AL"],
    ["mary ann evans", "MA"],
    ["Plato", "P"],
    ["  spaced   out  ", "SO"],
    ["?", "?"],
    ["", ""],
    ["ёлка бор", "ЁБ"],
  ])("%j gives %j", (name, initials) => {
    expect(initialsOf(name)).toBe(initials);
  });
});

describe("memberBadges", () => {
  const exec = { manager_id: "m", is_executive_team: true };
  const plain = { manager_id: "m", is_executive_team: false };
  const aiExec = { kind: "ai", ai: { template_key: "executive" } };
  it.each([
    ["a person managing the executive team", { kind: "human" }, exec, ["Dept Head", "Executive"]],
    ["an AI managing a normal team", { kind: "ai" }, plain, ["Manager", "AI"]],
    ["an AI executive managing the executive team", aiExec, exec, ["Executive", "AI"]],
    ["a plain member", { kind: "human" }, { manager_id: "x" }, []],
    ["a member flagged executive", { is_executive: true }, { manager_id: "x" }, ["Executive"]],
    ["a member of the executive team", {}, { manager_id: "x", is_executive_team: true }, ["Executive"]],
    ["a person managing a normal team", {}, plain, ["Manager"]],
    ["someone without a team", { kind: "ai" }, null, ["AI"]],
  ])("%s", (_, employee, team, badges) => {
    expect(memberBadges(employee, team, "m")).toEqual(badges);
  });
});

describe("statusStyleOf", () => {
  it.each([
    ["a productive person", { activityStatus: "productive" }, "chartProductive", "var(--color-productive, #4CAF50)"],
    ["a person off work", { activityStatus: "off_work" }, "offWork", "#9E9E9E"],
    ["a person of an unknown status", { activityStatus: "dancing" }, null, null],
    ["a person without a status", {}, null, null],
    ["a paused AI", { kind: "ai", aiState: "paused", activityStatus: "productive" }, "common:aiStatePaused", "var(--color-offline, #6F7B82)"],
    ["an AI in error", { kind: "ai", aiState: "error" }, "common:aiStateError", "var(--color-break, #B56B5B)"],
    ["a working AI off work", { kind: "ai", aiState: "working", activityStatus: "off_work" }, "common:aiStateReady", "#6B8BAE"],
    ["an idle AI", { kind: "ai", activityStatus: "idle" }, "chartIdle", "var(--color-idle, #FFC107)"],
  ])("%s", (_, card, labelKey, color) => {
    const style = statusStyleOf(card);
    expect(style?.labelKey ?? null).toBe(labelKey);
    expect(style?.color ?? null).toBe(color);
  });
  it("shows the off-work tooltip only where the table has one", () => {
    expect(statusStyleOf({ activityStatus: "off_work" })?.tooltipKey).toBe("offWorkTooltip");
    expect(statusStyleOf({ activityStatus: "idle" })?.tooltipKey).toBeUndefined();
  });
});

describe("cardButtonsOf", () => {
  const actions = (card: ButtonSubject) => cardButtonsOf(card).map((b) => b.action);
  it.each<[string, ButtonSubject, string[]]>([
    [
      "a person with no permission map",
      { kind: "human", teamId: "t" },
      [
        "emp-personal-details",
        "emp-performance",
        "emp-edit-details",
        "emp-change-role",
        "emp-change-comp",
        "emp-change-seniority",
        "emp-change-reporting",
        "emp-permissions",
        "emp-transfer",
        "emp-remove",
      ],
    ],
    ["a person without a team", { teamId: "", actionPermissions: { "emp-edit-details": false, "emp-change-role": false, "emp-change-comp": false, "emp-change-seniority": false, "emp-change-reporting": false, "emp-permissions": false } }, ["emp-personal-details", "emp-performance"]],
    ["remove refused", { teamId: "t", actionPermissions: { "emp-remove": false, "emp-edit-details": false, "emp-change-role": false, "emp-change-comp": false, "emp-change-seniority": false, "emp-change-reporting": false, "emp-permissions": false } }, ["emp-personal-details", "emp-performance", "emp-transfer"]],
    ["an AI with no map gets no strict action", { kind: "ai", teamId: "t" }, ["emp-personal-details", "emp-performance", "emp-ai-open", "emp-ai-chat"]],
    [
      "an AI with strict grants",
      { kind: "ai", teamId: "t", actionPermissions: { "emp-ai-manager": true, "emp-ai-move": true, "emp-ai-chat": false, "emp-ai-offboard": true } },
      ["emp-personal-details", "emp-performance", "emp-ai-open", "emp-ai-manager", "emp-ai-move", "emp-ai-offboard"],
    ],
  ])("%s", (_, card, expected) => {
    expect(actions(card)).toEqual(expected);
  });
});

describe("teamButtonsOf", () => {
  it.each([
    ["a plain team with a manager", { hasManager: true }, ["edit-team", "change-team-manager", "add-member", "delete-team"]],
    ["the executive team", { isExecutive: true, canHireAi: true }, ["edit-team", "add-member"]],
    ["the company's executive team with hiring", { isExecutive: true, isCompanyExecutive: true, canHireAi: true }, ["edit-team", "add-member", "team-hire-ai-executive"]],
    ["an office team", { isOffice: true }, ["edit-team", "add-member"]],
    ["an AI team with hiring", { isAiTeam: true, canHireAi: true }, ["edit-team", "change-team-manager", "team-hire-ai", "delete-team"]],
    ["a team the viewer may not manage", { canManageTeam: false, canViewTeamPerformance: true }, ["team-performance"]],
  ])("%s", (_, team, expected) => {
    expect(teamButtonsOf(team).map((b) => b.action)).toEqual(expected);
  });
  it("names the manager button by whether there is one", () => {
    expect(teamButtonsOf({ hasManager: false }).find((b) => b.action === "change-team-manager")?.titleKey).toBe("setManager");
  });
});
