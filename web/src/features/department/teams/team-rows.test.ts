import { describe, expect, it } from "vitest";

import type { Employee } from "../../../api/records/people";
import { teamActivityTotal, teamRowFacts } from "./team-rows";

const member = (id: string, team: string, fields: Partial<Employee> = {}): Employee => ({ id, name: id.toUpperCase(), team_id: team, ...fields });

describe("a team's row in the table", () => {
  const members = [member("ana", "t1"), member("ivo", "t1", { status: { is_active: false } } as Partial<Employee>), member("eli", "t2")];

  it.each([
    ["counts its loaded members, active or not", { id: "t1", manager_id: "ana", member_count: 9 }, 2, ["ana"], "ANA"],
    ["falls back on the team's count", { id: "t3", member_count: 4 }, 4, [], null],
    ["counts none without either", { id: "t4" }, 0, [], null],
    ["names a manager who left by the team's leader name", { id: "t2", manager_id: "gone", leader_name: "Mira" }, 1, ["eli"], "Mira"],
    ["shows no manager without a leader name", { id: "t2", manager_id: "gone" }, 1, ["eli"], null],
  ])("%s", (_, team, count, active, manager) => {
    const facts = teamRowFacts(team, members);
    expect([facts.members, facts.activeMembers.map((m) => m.id), facts.managerName]).toEqual([count, active, manager]);
  });

  it("sums the team's hours into one row, or none without tracked time", () => {
    const row = (productive: number, idle: number, overtime: number) => ({
      employee_id: "x",
      employee_name: "x",
      productive_hours: productive,
      idle_hours: idle,
      break_hours: 0,
      overtime_hours: overtime,
      total_hours: productive + idle + overtime,
      productivity_percentage: 0,
    });
    const total = teamActivityTotal([row(3, 1, 0), row(2, 1, 1)]);
    expect([total?.total_hours, total?.productivity_percentage]).toEqual([8, 75]);
    expect(teamActivityTotal([row(0, 0, 0)])).toBeNull();
    expect(teamActivityTotal(undefined)).toBeNull();
  });
});
