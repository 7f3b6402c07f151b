import { describe, expect, it } from "vitest";

import {
  dialogMembersReadOnly,
  dialogTeamActions,
  headButton,
  mayAddTeam,
  membersLabelKey,
  viewTeamActions,
  type DepartmentRights,
  type DialogFacts,
  type GateFacts,
  type TeamGates,
  type ViewFacts,
} from "./team-actions";

const DIRECT: GateFacts = { band: "direct", hasPermission: true, canRequest: false };
const HELD_ASK: GateFacts = { band: "request", hasPermission: true, canRequest: true };
const ASK: GateFacts = { band: "request", hasPermission: false, canRequest: true };
const SHUT: GateFacts = { band: "hidden", hasPermission: false, canRequest: false };
const OPEN: TeamGates = { delete: DIRECT, changeManager: DIRECT };

const ALL: DepartmentRights = { addTeams: true, editDetails: true, manage: true, removeTeams: true, manageMembers: true };
const NONE: DepartmentRights = { addTeams: false, editDetails: false, manage: false, removeTeams: false, manageMembers: false };

const plain = { manager_id: "emp-1" };
const executive = { is_executive_team: true, manager_id: "emp-2" };
const office = { is_office: true, is_executive_team: true, manager_id: "ai-1" };

const dialog = (over: Partial<DialogFacts>): DialogFacts => ({ viewerLevel: 2, rights: ALL, gates: OPEN, ...over });
const view = (over: Partial<ViewFacts>): ViewFacts => ({ viewerLevel: 3, mayManageTeam: true, inScope: true, gates: OPEN, ...over });

describe("department teams dialog row menu", () => {
  it.each([
    ["a plain team offers everything", plain, dialog({}), ["members", "transfer", "edit", "manager", "delete"]],
    ["the Executive team offers neither manager nor delete", executive, dialog({}), ["members", "transfer", "edit"]],
    ["an office team offers no transfer, manager or delete", office, dialog({}), ["members", "edit"]],
    ["each action stands on its own right", plain, dialog({ rights: { ...NONE, editDetails: true } }), ["edit"]],
    ["members alone by the add right", plain, dialog({ rights: { ...NONE, manageMembers: true } }), ["members"]],
    ["delete in band request is offered (the delete dialog asks)", plain, dialog({ viewerLevel: 4, gates: { delete: HELD_ASK, changeManager: HELD_ASK } }), ["members", "transfer", "edit", "manager", "delete"]],
    ["band hidden offers neither manager nor delete", plain, dialog({ gates: { delete: SHUT, changeManager: SHUT } }), ["members", "transfer", "edit"]],
    ["a team member sees no structure action", plain, dialog({ viewerLevel: 5 }), ["members"]],
    ["an unreadable rank counts as a team member", plain, dialog({ viewerLevel: "boss" }), ["members"]],
  ])("%s", (_name, team, facts, expected) => {
    expect(dialogTeamActions(team, facts)).toEqual(expected);
  });

  it.each([
    [office, 2, true],
    [executive, 2, false],
    [plain, 2, false],
    [plain, 5, true],
  ])("members dialog read-only for %o at rank %s: %s", (team, level, readOnly) => {
    expect(dialogMembersReadOnly(team, level)).toBe(readOnly);
  });
});

describe("department page teams view row menu", () => {
  it.each([
    ["a team it manages offers the full menu", plain, view({}), ["performance", "members", "transfer", "edit", "manager", "delete"]],
    ["the Executive team: no manager, no delete", executive, view({}), ["performance", "members", "transfer", "edit"]],
    ["an office team: performance and edit", office, view({}), ["performance", "edit"]],
    ["an office team it may not manage: performance only", office, view({ mayManageTeam: false }), ["performance"]],
    ["a team outside its scope: view entries only", plain, view({ mayManageTeam: false, inScope: false, gates: { delete: ASK, changeManager: ASK } }), ["performance", "members"]],
    [
      "a team in scope it may not manage: the two requests",
      plain,
      view({ viewerLevel: 4, mayManageTeam: false, gates: { delete: ASK, changeManager: ASK } }),
      ["performance", "members", "requestManager", "requestDelete"],
    ],
    ["no request on the Executive team", executive, view({ mayManageTeam: false, gates: { delete: ASK, changeManager: ASK } }), ["performance", "members"]],
    ["a held permission is no request", plain, view({ mayManageTeam: false, gates: { delete: HELD_ASK, changeManager: DIRECT } }), ["performance", "members"]],
    ["band hidden leaves the delete out", plain, view({ gates: { delete: SHUT, changeManager: DIRECT } }), ["performance", "members", "transfer", "edit", "manager"]],
    ["a team member never gets a structure action", plain, view({ viewerLevel: 5, gates: { delete: ASK, changeManager: ASK } }), ["performance", "members"]],
  ])("%s", (_name, team, facts, expected) => {
    expect(viewTeamActions(team, facts)).toEqual(expected);
  });

  it.each([
    [plain, true, "actionManageMembers"],
    [plain, false, "actionViewMembers"],
    [executive, true, "actionManageExecutives"],
    [executive, false, "actionViewMembers"],
    [office, true, "actionViewMembers"],
  ])("members label of %o (manages: %s) is %s", (team, manages, key) => {
    expect(membersLabelKey(team, manages)).toBe(key);
  });
});

describe("header actions", () => {
  it.each([
    ["a head to change", executive, true, 2, DIRECT, "change"],
    ["no head yet", { is_executive_team: true, manager_id: null }, true, 2, DIRECT, "choose"],
    ["no Executive team", undefined, true, 2, DIRECT, null],
    ["no management right", executive, false, 2, DIRECT, null],
    ["a team member", executive, true, 5, DIRECT, null],
    ["band hidden", executive, true, 3, SHUT, null],
  ] as const)("head button: %s", (_name, team, manages, level, gate, expected) => {
    expect(headButton(team, manages, level, gate)).toBe(expected);
  });

  it.each([
    [true, 4, true],
    [true, 5, false],
    [false, 1, false],
  ])("add team with right %s at rank %s: %s", (right, level, expected) => {
    expect(mayAddTeam(right, level)).toBe(expected);
  });
});
