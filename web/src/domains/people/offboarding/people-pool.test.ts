import { describe, expect, it } from "vitest";

import { unassignedActions } from "./unassigned-employees-dialog";
import { listOf } from "../../../api/records/list-reply";
import { firstLastInitials as initialsOf } from "../../../lib/name-initials";
import { matchesSearch, productivityColor, roleNamesById, seniorityText, weekProductivity } from "./people-pool";

describe("the week's productivity of a person", () => {
  it.each([
    ["5 productive, 1 overtime, 2 idle, 2 break", [{ productive: 3, idle: 2 }, { productive: 2, overtime: 1, break: 2 }], 60, "#FFC107"],
    ["no tracked time", [{ productive: 0 }], 0, "#EF5350"],
    ["no reply", undefined, 0, "#EF5350"],
    ["a { data } reply", { data: [{ productive: 7, idle: 3 }] }, 70, "#4CAF50"],
    ["missing amounts count 0", [{ productive: 39, idle: 61 }, {}], 39, "#EF5350"],
  ])("%s", (_case, reply, share, color) => {
    expect(weekProductivity(reply)).toBe(share);
    expect(productivityColor(share)).toBe(color);
  });
});

describe("the pool's search", () => {
  it.each([
    ["blank keeps everyone", "   ", true],
    ["name in other case", "ALPHA", true],
    ["part of the e-mail", "b.example", true],
    ["the role's name", "designer", true],
    ["something else", "zed", false],
  ])("%s", (_case, search, kept) => {
    expect(matchesSearch(search, ["Alpha Beta", "a@b.example", "Designer"])).toBe(kept);
  });
});

describe("cells of a pool row", () => {
  it.each([
    ["Alpha Beta", "AB"],
    ["alpha middle beta", "AB"],
    ["Alpha", "A"],
    ["  ", "?"],
    [undefined, "?"],
  ])("initials of %j", (name, initials) => expect(initialsOf(name)).toBe(initials));

  it.each([
    ["senior", "senioritySenior"],
    ["staff", "Staff"],
    ["", "--"],
    [null, "--"],
  ])("seniority %j", (level, text) => expect(seniorityText(level, (k) => k)).toBe(text));

  it("finds role names by id and by _id", () => {
    const names = roleNamesById(listOf({ data: [{ id: "r1", name: "Designer" }, { _id: "r2", name: "Engineer" }] }));
    expect([names.get("r1"), names.get("r2")]).toEqual(["Designer", "Engineer"]);
  });
});

describe("the unassigned pool's row menu", () => {
  const all = { canChangeRole: true, canChangeSalary: true, canChangeSeniority: true, canTransfer: true, canTerminate: true };
  it.each([
    ["every right", all, ["assignToTeam", "changeRole", "changeCompensation", "changeSeniority", "viewPerformance", "terminate"]],
    ["no right to remove", { ...all, canTerminate: false }, ["assignToTeam", "changeRole", "changeCompensation", "changeSeniority", "viewPerformance"]],
    ["no rights", { canChangeRole: false, canChangeSalary: false, canChangeSeniority: false, canTransfer: false, canTerminate: false }, ["viewPerformance"]],
  ])("%s", (_case, flags, actions) => {
    expect(unassignedActions(flags)).toEqual(actions);
  });
});
