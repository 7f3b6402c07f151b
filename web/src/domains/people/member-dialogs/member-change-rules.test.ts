import { describe, expect, it } from "vitest";

import { aiLeadNote, detailsChangeSet, detailsDefaults, isBelowDefault, memberEndpoint, memberRoleDefault, type MemberDetails } from "./member-change-rules";

describe("the details form of a member", () => {
  it.each<[string, MemberDetails, { first: string; last: string }]>([
    ["stored first and last name win", { name: "X Y", first_name: "Ana", last_name: "Petrova" }, { first: "Ana", last: "Petrova" }],
    ["three words: the first, then the rest", { name: "Ana Maria Petrova" }, { first: "Ana", last: "Maria Petrova" }],
    ["a doubled blank leads the last name", { name: "Ana  Petrova" }, { first: "Ana", last: " Petrova" }],
    ["one word has no last name", { name: "Ana" }, { first: "Ana", last: "" }],
    ["no name at all", {}, { first: "", last: "" }],
  ])("splits the name: %s", (_, member, { first, last }) => {
    const values = detailsDefaults(member);
    expect([values.first_name, values.last_name]).toEqual([first, last]);
  });

  const stored = { name: "Ana Petrova", email: "ana@x.test", contract_type: "partTime" };
  it.each<[string, MemberDetails, Partial<ReturnType<typeof detailsDefaults>>, Record<string, string>]>([
    ["nothing changed sends nothing", stored, {}, {}],
    ["a trimmed name that reads the same is no change", stored, { first_name: " Ana ", last_name: "Petrova " }, {}],
    ["a new last name sends the whole name", stored, { last_name: "Ivanova" }, { name: "Ana Ivanova" }],
    ["a doubled blank is sent as one", { name: "Ana  Petrova" }, {}, { name: "Ana Petrova", contract_type: "fullTime" }],
    ["no stored contract type writes fullTime", { name: "Ana Petrova", email: "ana@x.test" }, {}, { contract_type: "fullTime" }],
    ["e-mail and contract type", stored, { email: "ana@y.test", contract_type: "intern" }, { email: "ana@y.test", contract_type: "intern" }],
  ])("change set: %s", (_, member, edits, expected) => {
    expect(detailsChangeSet(member, { ...detailsDefaults(member), ...edits })).toEqual(expected);
  });
});

describe("the role's pay minimum", () => {
  const roles = [
    { _id: "r1", base_salaries: { fixed: 2500 } },
    { id: "r2", base_salaries: null },
  ];
  it.each<[string, string | null, string, number | null]>([
    ["the role's amount for the type", "r1", "fixed", 2500],
    ["no amount for the other type", "r1", "perHour", null],
    ["a role without amounts", "r2", "fixed", null],
    ["an unknown role", "r9", "fixed", null],
    ["no role", null, "fixed", null],
  ])("%s", (_, roleId, type, expected) => {
    expect(memberRoleDefault(roles, roleId, type)).toBe(expected);
  });

  it.each<[unknown, number | null, boolean]>([
    [2499.99, 2500, true],
    [2500, 2500, false],
    [3000, 2500, false],
    [100, null, false],
    [Number.NaN, 2500, false],
  ])("%s below %s: %s", (amount, floor, below) => {
    expect(isBelowDefault(amount, floor)).toBe(below);
  });
});

describe("member routes", () => {
  it.each<[string, "role" | "remove", string]>([
    ["t1", "role", "PATCH /teams/t1/members/e1/role"],
    ["", "role", "PATCH /teams//members/e1/role"],
    ["t1", "remove", "POST /teams/t1/members/e1/remove"],
  ])("team %j, %s", (team, leaf, expected) => {
    expect(memberEndpoint(team, "e1", leaf)).toBe(expected);
  });
});

describe("the note on removing an AI team lead", () => {
  const lead = { _id: "ai1", kind: "ai", reports_to: "boss" };
  const boss = { _id: "boss", name: "Mira" };
  const report = { _id: "ai2", kind: "ai", reports_to: "ai1" };
  const teams = [{ _id: "t1", manager_id: "ai1" }, { _id: "t2", manager_id: "someone" }];
  it.each<[string, unknown[], string, ReturnType<typeof aiLeadNote>]>([
    ["its own manager takes the reports", [lead, boss, report], "t1", { kind: "manager", manager: "Mira" }],
    ["no manager above AI reports", [{ ...lead, reports_to: null }, report], "t1", { kind: "noManager" }],
    ["no manager and no AI reports", [{ ...lead, reports_to: null }], "t1", null],
    ["not this team's lead", [lead, boss], "t2", null],
    ["a person is no AI lead", [{ ...lead, kind: "human" }, boss], "t1", null],
  ])("%s", (_, employees, teamId, expected) => {
    expect(aiLeadNote("ai1", teamId, employees as never[], teams)).toEqual(expected);
  });
});
