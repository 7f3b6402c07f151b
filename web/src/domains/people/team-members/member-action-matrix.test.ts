import { describe, expect, it } from "vitest";

import { teamDialogMemberActions, teamViewMemberActions, type MemberActionFacts, type MemberEditRights } from "./member-action-matrix";

const ALL: MemberEditRights = { edit: true, role: true, compensation: true, seniority: true, reporting: true, permissions: true, remove: true };
const NONE: MemberEditRights = { edit: false, role: false, compensation: false, seniority: false, reporting: false, permissions: false, remove: false };
const ASK = { hasPermission: false, canRequest: true };
const HELD = { hasPermission: true, canRequest: false };
const SHUT = { hasPermission: false, canRequest: false };

const facts = (over: Partial<MemberActionFacts>): MemberActionFacts => ({
  viewerLevel: 4,
  memberLevel: 4,
  isSelf: false,
  inScope: true,
  mayViewPerformance: true,
  rights: ALL,
  gates: { role: HELD, seniority: HELD, reporting: HELD, transfer: HELD },
  ...over,
});

const DIRECT = ["edit", "role", "compensation", "seniority", "reporting"];
const ASK_ALL = { role: ASK, seniority: ASK, reporting: ASK, transfer: ASK };

describe("team page row menu", () => {
  it.each([
    ["equal rank passes", facts({}), ["details", "performance", ...DIRECT, "remove"]],
    ["a more senior member gets the view entries", facts({ memberLevel: 3, inScope: false }), ["details", "performance"]],
    ["the own row never offers removal", facts({ isSelf: true }), ["details", "performance", ...DIRECT]],
    ["the owner manages a member without a level", facts({ viewerLevel: 1, memberLevel: undefined }), ["details", "performance", ...DIRECT, "remove"]],
    ["a member without a level fails the rank test", facts({ memberLevel: "boss" }), ["details", "performance"]],
    [
      "a team member on the own row asks for all four",
      facts({ viewerLevel: 5, memberLevel: 5, isSelf: true, rights: NONE, gates: ASK_ALL }),
      ["details", "performance", "requestTransfer", "requestRole", "requestSeniority", "requestReporting"],
    ],
    ["a team member on another row asks nothing", facts({ viewerLevel: 5, memberLevel: 5, inScope: false, rights: NONE, gates: ASK_ALL }), ["details", "performance"]],
    [
      "a request stands only where the direct change is missing",
      facts({ rights: { ...NONE, role: true }, gates: ASK_ALL }),
      ["details", "performance", "role", "requestTransfer", "requestSeniority", "requestReporting"],
    ],
    ["no request in band hidden", facts({ rights: NONE, gates: { role: SHUT, seniority: SHUT, reporting: SHUT, transfer: SHUT } }), ["details", "performance"]],
    ["no performance without the right", facts({ mayViewPerformance: false, rights: NONE }), ["details"]],
    ["the team page never offers permissions", facts({ rights: { ...NONE, permissions: true } }), ["details", "performance"]],
  ])("%s", (_name, input, expected) => {
    expect(teamViewMemberActions(input)).toEqual(expected);
  });
});

describe("team members dialog row menu", () => {
  it.each([
    ["all rights", facts({}), false, ["performance", "details", ...DIRECT, "permissions", "remove"]],
    ["read-only keeps only viewing and requests", facts({ viewerLevel: 1, gates: ASK_ALL }), true, ["performance", "details", "requestRole", "requestSeniority", "requestReporting"]],
    ["requests come after the direct entries", facts({ rights: { ...NONE, edit: true }, gates: ASK_ALL }), false, ["performance", "details", "edit", "requestRole", "requestSeniority", "requestReporting"]],
    ["a more senior member out of scope", facts({ memberLevel: 2, inScope: false, gates: ASK_ALL }), false, ["performance", "details"]],
    ["no valid level: requests only", facts({ memberLevel: null, gates: ASK_ALL }), false, ["performance", "details", "requestRole", "requestSeniority", "requestReporting"]],
    ["own row", facts({ isSelf: true }), false, ["performance", "details", ...DIRECT, "permissions"]],
    ["permissions alone", facts({ rights: { ...NONE, permissions: true } }), false, ["performance", "details", "permissions"]],
    ["no permissions on a more senior member", facts({ memberLevel: 3, rights: { ...NONE, permissions: true } }), false, ["performance", "details"]],
  ])("%s", (_name, input, readOnly, expected) => {
    expect(teamDialogMemberActions(input, readOnly)).toEqual(expected);
  });
});
