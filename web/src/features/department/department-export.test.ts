import i18next from "i18next";
import { beforeAll, describe, expect, it } from "vitest";

import { memberActivity } from "../../domains/people/team-figures/member-activity";
import { cellText } from "../../ui/export/export-columns";
import { loadTestTranslations } from "../../test/test-i18n";
import { departmentExport, type DepartmentExportInputs } from "./department-export";

beforeAll(() => loadTestTranslations("en"));

const inputs: DepartmentExportInputs = {
  teams: [
    { id: "t1", name: "Product", manager_id: "m1" },
    { id: "t2", name: "Platform", manager_id: "outsider" },
  ],
  members: [
    { id: "m1", name: "Georgi Ivanov", team_id: "t1" },
    { id: "m2", name: "Ana Petrova", team_id: "t1", status: { is_active: false } },
    { id: "m3", name: "Desi Hristova", team_id: "t2" },
  ],
  map: new Map([
    ["t2", [memberActivity({ user_id: "m3", employee_name: "Desi Hristova", productive: 27000, overtime: 1234 })]],
    ["t-gone", [memberActivity({ user_id: "x", employee_name: "Someone" })]],
  ]),
  projects: [],
  tasks: [{ id: "k1", title: "Logo", assignee_id: "m1", project_name: "Brand" }],
};

const lines = (view: "performance" | "teams" | "projects") => {
  const exported = departmentExport(view, inputs, i18next.t);
  const columns = exported.sections.flatMap((s) => s.columns);
  return { exported, header: columns.map((c) => c.header), lines: exported.rows.map((row) => columns.map((c) => cellText(row, c))) };
};

describe("the department page's exports", () => {
  it("writes every member row of every team in the map, hours as plain numbers", () => {
    const { exported, header, lines: rows } = lines("performance");
    expect(exported.description).toBe("Export 2 employee performance records.");
    expect(header).toEqual(["Team", "Employee", "Total Hours", "Productive", "Idle", "Break", "Overtime", "Productivity"]);
    expect(rows).toEqual([
      ["Platform", "Desi Hristova", "7.84", "7.5", "0", "0", "0.34", "100%"],
      ["Unknown", "Someone", "0", "0", "0", "0", "0", "0%"],
    ]);
  });

  it("names a team's manager only when a member, and counts inactive members too", () => {
    const { exported, lines: rows } = lines("teams");
    expect(exported.filename).toBe("department-teams");
    expect(rows).toEqual([
      ["Product", "Georgi Ivanov", "2"],
      ["Platform", "--", "1"],
    ]);
  });

  it("heads both the project and the task column Assignments", () => {
    const { header, lines: rows } = lines("projects");
    expect(header).toEqual(["Employee", "Assignments", "Assignments", "Status"]);
    expect(rows).toEqual([["Georgi Ivanov", "Brand", "Logo", "--"]]);
  });
});
