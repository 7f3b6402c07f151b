import { describe, expect, it } from "vitest";

import { memberActivity, type TeamMemberActivity } from "./member-activity";
import {
  activityHours,
  categoryLines,
  departmentKeyFigures,
  distributionSlices,
  firstNameLabel,
  isActiveMember,
  productivityTone,
  stateSegments,
  teamAccent,
  teamBarLabel,
  teamKeyFigures,
  teamSums,
} from "./performance-figures";

const H = 3600;
const row = (seconds: Record<string, number>, id = "m"): TeamMemberActivity => memberActivity({ user_id: id, ...seconds });

describe("team mean against department ratio of totals", () => {
  const busy = row({ productive: 6 * H, idle: 2 * H }, "a"); // 75 %
  const light = row({ overtime: H, break: H }, "b"); // 50 %

  it("averages the members' percentages for a team", () => {
    expect(teamKeyFigures([row({ productive: H }), row({ idle: H })], []).productivity).toBe(50);
    expect(teamKeyFigures([busy, light], []).productivity).toBe(63);
    expect(teamKeyFigures([busy, row({})], []).productivity).toBe(38);
    expect(teamKeyFigures([], []).productivity).toBe(0);
  });

  it("divides the department's work by its total", () => {
    const map = new Map([
      ["t1", [busy]],
      ["t2", [light]],
    ]);
    expect(departmentKeyFigures(map, []).productivity).toBe(70);
    expect(departmentKeyFigures(new Map(), []).productivity).toBe(0);
  });

  it("spreads the total over the active members only", () => {
    const members = [...Array.from({ length: 10 }, () => ({ status: { is_active: true } })), { status: { is_active: false } }, { status: { is_active: false } }];
    const rows = [row({ productive: 30 * H }), row({ idle: 20 * H })];
    expect(teamKeyFigures(rows, members)).toMatchObject({ averageHours: 5, activeMembers: 10 });
    expect(departmentKeyFigures(new Map([["t", rows]]), members)).toMatchObject({ averageHours: 5, activeMembers: 10 });
    expect(teamKeyFigures(rows, [{ status: { is_active: false } }]).averageHours).toBe(0);
  });

  it.each([
    [{}, true],
    [{ status: null }, true],
    [{ status: "active" }, true],
    [{ status: { is_active: true } }, true],
    [{ status: {} }, true],
    [{ status: { is_active: false } }, false],
  ])("active member %j: %s", (member, active) => {
    expect(isActiveMember(member)).toBe(active);
  });

  it("sums a team's rows, a team without an entry at zero", () => {
    expect(teamSums([row({ productive: 2 * H, overtime: H }), row({ idle: H })])).toMatchObject({ total: 4, work: 3, productivity: 75 });
    expect(teamSums(undefined)).toMatchObject({ total: 0, work: 0, productivity: 0 });
  });
});

describe("state bars and shares", () => {
  it("gives a member with idle time only one full idle segment", () => {
    const idle = row({ idle: 45 * 60 });
    expect(stateSegments(activityHours(idle), idle.total_hours)).toEqual([{ state: "idle", hours: 0.75, width: 100, offset: 0 }]);
  });

  it("rounds each width by itself and starts each where the last ended", () => {
    const hours = { productive: 1, idle: 1, break: 1, overtime: 0 };
    expect(stateSegments(hours, 3).map((s) => [s.state, s.width, s.offset])).toEqual([
      ["productive", 33, 0],
      ["idle", 33, 33],
      ["break", 33, 66],
    ]);
    expect(stateSegments(hours, 0)).toEqual([]);
  });

  it("leaves states without time out of the doughnut", () => {
    expect(distributionSlices({ productive: 3, idle: 0, break: 1, overtime: 0 })).toEqual([
      { state: "productive", value: 3, share: 75 },
      { state: "break", value: 1, share: 25 },
    ]);
    expect(distributionSlices({ productive: 0, idle: 0, break: 0, overtime: 0 })).toEqual([]);
  });

  it("lists all four categories, at 0 % when nothing was tracked", () => {
    expect(categoryLines({ productive: 0, idle: 0, break: 0, overtime: 0 }).map((l) => l.share)).toEqual([0, 0, 0, 0]);
    expect(categoryLines({ productive: 1, idle: 1, break: 1, overtime: 0 }).map((l) => l.share)).toEqual([33, 33, 33, 0]);
  });

  it.each([
    [100, "productive"],
    [80, "productive"],
    [79, "idle"],
    [60, "idle"],
    [59, "error"],
    [0, "error"],
  ])("%i percent reads in the %s colour", (percent, tone) => {
    expect(productivityTone(percent)).toBe(tone);
  });
});

describe("chart labels", () => {
  it.each([
    ["Ana Petrova", "Ana"],
    ["  Ivo  ", "Ivo"],
    ["", null],
  ])("member %j is labelled %j", (name, label) => {
    expect(firstNameLabel(name)).toBe(label);
  });

  it.each([
    ["Customer Success Europe", "Customer Succe..."],
    ["Sixteen chars ok", "Sixteen chars ok"],
    ["Seventeen chars!!", "Seventeen char..."],
    ["Product", "Product"],
  ])("team %j is labelled %j", (name, label) => {
    expect(teamBarLabel(name)).toBe(label);
  });

  it("gives the eleventh team card the first colour again", () => {
    expect(teamAccent(0)).toBe("#4CAF50");
    expect(teamAccent(9)).toBe("#EF5350");
    expect(teamAccent(10)).toBe("#4CAF50");
  });
});
