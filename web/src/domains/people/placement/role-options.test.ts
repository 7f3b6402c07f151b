import { describe, expect, it } from "vitest";

import type { Employee } from "../../../api/records/people";
import { initialMember, nextMember, placeableDepartments, placeableRoles, placeableTeams, placementBody } from "./placement-choices";
import { roleOptions } from "./role-options";

describe("role options", () => {
  const roles = [
    { _id: "r-member", name: "Designer", access_level: 5 },
    { _id: "r-ai-member", name: "AI Team Member", access_level: 5 },
    { _id: "r-ai-lead-5", name: "AI Team Lead", access_level: 5 },
    { _id: "r-ai-lead", name: "AI Team Lead", type: "team_leader" },
    { _id: "r-lead", name: "Lead", type: "team_leader" },
    { _id: "r-old", name: "Head", type: "department_head" },
    { _id: "r-ceo", name: "Founder", access_level: "1" },
    { _id: "r-ana", name: "Ana", access_level: 5 },
    { _id: "r-zed", name: "Ästhetik", access_level: 5 },
    { id: "r-none", name: "Untyped" },
  ];

  it("sort by level then by name, group by level and drop the two built-in AI roles at their levels", () => {
    const options = roleOptions(roles, (key) => key, "en");
    expect(options.map((o) => [o.value, o.group])).toEqual([
      ["r-ceo", "accessCEO"],
      ["r-old", "accessMLevel"],
      ["r-lead", "accessTeamLeader"],
      ["r-ai-lead-5", "accessTeamMember"],
      ["r-ana", "accessTeamMember"],
      ["r-zed", "accessTeamMember"],
      ["r-member", "accessTeamMember"],
      ["r-none", "accessTeamMember"],
    ]);
    expect(options[0]).toEqual({ value: "r-ceo", label: "Founder", group: "accessCEO" });
  });
});

describe("placement choices", () => {
  it("leave out the system teams, departments and role", () => {
    expect(placeableTeams([{ name: "Product" }, { name: "Pending Placement" }, { name: "Dismissed" }, { name: "Unassigned" }])).toEqual([{ name: "Product" }]);
    expect(
      placeableDepartments([{ name: "Studio" }, { name: "A", system_type: "unassigned" }, { name: "B", system_type: "dismissed" }, { name: "C", system_type: "pending_placement" as never }]),
    ).toEqual([{ name: "Studio" }]);
    expect(placeableRoles([{ name: "Pending Placement" }, { name: "Designer" }])).toEqual([{ name: "Designer" }]);
  });

  const waiting: Employee[] = [{ _id: "a" }, { _id: "b" }, { _id: "c" }];

  it("start with the member asked for while they wait, else the first", () => {
    expect(initialMember(waiting, "b")).toBe("b");
    expect(initialMember(waiting, "gone")).toBe("a");
    expect(initialMember(waiting)).toBe("a");
    expect(initialMember([], "b")).toBe("");
  });

  const nextCases: Array<[placed: string, next: string, among: Employee[]]> = [
    ["a", "b", waiting],
    ["b", "c", waiting],
    ["c", "a", waiting],
    ["a", "", [{ _id: "a" }]],
  ];
  it.each(nextCases)("after placing %s offer %j", (placed, next, among) => {
    expect(nextMember(among, placed)).toBe(next);
  });

  it("send the access level as a number", () => {
    expect(placementBody({ teamId: "t", departmentId: "d", roleId: "r", level: "4" })).toEqual({
      team_id: "t",
      department_id: "d",
      role_id: "r",
      access_level: 4,
    });
  });
});
