import i18next from "i18next";
import { beforeAll, describe, expect, it } from "vitest";

import { memberActivity } from "../../domains/people/team-figures/member-activity";
import { cellText } from "../../ui/export/export-columns";
import { loadTestTranslations } from "../../test/test-i18n";
import { teamExport, type TeamExportInputs } from "./team-export";

beforeAll(() => loadTestTranslations("en"));

const inputs: TeamExportInputs = {
  teamName: "Product",
  members: [
    { id: "m1", name: "Ana Petrova", email: "ana@x.test", role_id: "r1", hire_date: "2024-03-04" },
    { id: "m2", name: "Ivo Stoyanov", email: "ivo@x.test", status: { is_active: false } },
  ],
  roles: [{ id: "r1", name: "Designer" }],
  rows: [
    memberActivity({ user_id: "m1", employee_name: "Ana Petrova", productive: 7.5 * 3600, idle: 1800 }),
    memberActivity({ user_id: "m2" }),
    memberActivity({ user_id: "gone" }),
  ],
  projects: [{ id: "p1", name: "Web shop" }],
  tasks: [
    { id: "t1", title: "Checkout", assignee_id: "m1", project_id: "p1", status_name: "in_progress" },
    { id: "t2", title: "Elsewhere", assignee_id: "outsider", project_id: "p1" },
    { id: "t3", assignee_id: "m2", project_id: "p9", project_name: "Old portal" },
  ],
};

const table = (view: "performance" | "members" | "projects") => {
  const exported = teamExport(view, inputs, i18next.t);
  const columns = exported.sections.flatMap((s) => s.columns);
  return { exported, header: columns.map((c) => c.header), lines: exported.rows.map((row) => columns.map((c) => cellText(row, c))) };
};

describe("the team page's exports", () => {
  it("writes the performance rows in hours with two decimals, a member named from the list", () => {
    const { exported, header, lines } = table("performance");
    expect(exported.filename).toBe("team-performance");
    expect(exported.description).toBe("Export performance data for 3 team members.");
    expect(header).toEqual(["Employee", "Team", "Total Hours", "Productive", "Idle", "Break", "Overtime", "Productivity %"]);
    expect(lines).toEqual([
      ["Ana Petrova", "Product", "8h", "7.5h", "0.5h", "0h", "0h", "94%"],
      ["Ivo Stoyanov", "Product", "0h", "0h", "0h", "0h", "0h", "0%"],
      ["--", "Product", "0h", "0h", "0h", "0h", "0h", "0%"],
    ]);
  });

  it("writes each member with role, status and start date", () => {
    const { exported, lines } = table("members");
    expect(exported.title).toBe("Export Members");
    expect(lines).toEqual([
      ["Ana Petrova", "ana@x.test", "Designer", "Active", "Mar 4, 2024"],
      ["Ivo Stoyanov", "ivo@x.test", "--", "Inactive", "--"],
    ]);
  });

  it("writes every task of a member, whatever the assignments view shows", () => {
    const { exported, lines } = table("projects");
    expect(exported.description).toBe("Export 2 task assignments.");
    expect(lines).toEqual([
      ["Ana Petrova", "Web shop", "Checkout", "in progress"],
      ["Ivo Stoyanov", "Old portal", "--", "--"],
    ]);
  });
});
