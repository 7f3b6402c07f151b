import { describe, expect, it } from "vitest";

import { firstLastInitials as memberInitials } from "../../../lib/name-initials";
import { memberActivities, memberActivity, teamPerformanceMap } from "./member-activity";

const H = 3600;

describe("TeamMemberActivity", () => {
  it.each([
    ["no tracked time", {}, { total_hours: 0, productivity_percentage: 0 }],
    ["overtime counts as work", { productive: 2 * H, overtime: H, idle: H }, { total_hours: 4, productivity_percentage: 75 }],
    ["idle and break only add to the total", { idle: H, break: H }, { total_hours: 2, productivity_percentage: 0 }],
    ["rounded to the nearest percent", { productive: 2 * H, idle: H }, { total_hours: 3, productivity_percentage: 67 }],
    ["seconds sent as text", { productive: "1800", idle: "1800" }, { total_hours: 1, productivity_percentage: 50 }],
    ["negative and unreadable seconds count as none", { productive: -H, idle: "soon", break: H }, { total_hours: 1, productivity_percentage: 0 }],
  ])("%s", (_name, row, expected) => {
    expect(memberActivity(row)).toMatchObject(expected);
  });

  it("keeps the hours unrounded", () => {
    expect(memberActivity({ productive: 20 })).toMatchObject({ productive_hours: 20 / H, total_hours: 20 / H, productivity_percentage: 100 });
  });

  it.each([
    [{ user_id: "u1", employee_id: "e1", employee_name: "Ana" }, "u1", "Ana"],
    [{ employee_id: "e1" }, "e1", ""],
    [{ user_id: 7 }, "7", ""],
    [{}, "", ""],
  ])("names the member of %j", (row, id, name) => {
    expect(memberActivity(row)).toMatchObject({ employee_id: id, employee_name: name });
  });

  it("reads a bare list or one under data, in the reply's order", () => {
    const rows = [{ user_id: "b" }, { user_id: "a" }, "junk"];
    expect(memberActivities(rows).map((r) => r.employee_id)).toEqual(["b", "a"]);
    expect(memberActivities({ data: rows }).map((r) => r.employee_id)).toEqual(["b", "a"]);
    expect(memberActivities(null)).toEqual([]);
  });
});

describe("teamPerformanceMap", () => {
  it("holds only the teams whose summary answered, in the team list's order", () => {
    const replies: Record<string, unknown> = { t3: [{ user_id: "c" }], t1: { data: [] } };
    const map = teamPerformanceMap(["t1", "", "t2", "t3", "t1"], (id) => replies[id]);
    expect([...map.keys()]).toEqual(["t1", "t3"]);
    expect(map.get("t3")?.[0]?.employee_id).toBe("c");
  });
});

describe("memberInitials", () => {
  it.each([
    ["Ana Petrova", "AP"],
    ["  maria  del  carmen  ", "MC"],
    ["ivo", "I"],
    ["", "?"],
    ["   ", "?"],
    [null, "?"],
    ["élodie martin", "ÉM"],
    ["Ана Петрова", "АП"],
  ])("%j → %s", (name, initials) => {
    expect(memberInitials(name)).toBe(initials);
  });
});
