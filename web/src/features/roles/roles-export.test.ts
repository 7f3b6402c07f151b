import i18next from "i18next";
import { beforeAll, describe, expect, it } from "vitest";

import { cellText } from "../../ui/export/export-columns";
import { loadTestTranslations } from "../../test/test-i18n";
import { roleExportRows, roleExportSections } from "./roles-export";

beforeAll(() => loadTestTranslations("en"));

const listed = [
  { role: { name: "Manager", description: "Leads", base_salaries: { fixed: 3466.67 }, permissions: { a: "edit", b: "none" } }, levelLabel: "Management", holders: 2 },
  { role: { name: "Intern", base_salaries: { perHour: 8 }, currency: "GBP" }, levelLabel: "Team Member", holders: 0 },
];

describe("the roles export", () => {
  it.each([
    [true, ["Role Name", "Description", "Type", "Access Level", "Employees", "Base Salary", "Active Permissions"], [["Manager", "Leads", "Management", "Management", "2", "€3,467", "1"], ["Intern", "", "Team Member", "Team Member", "0", "£8.00/hr", "0"]]],
    [false, ["Role Name", "Description", "Type", "Access Level", "Employees", "Active Permissions"], [["Manager", "Leads", "Management", "Management", "2", "1"], ["Intern", "", "Team Member", "Team Member", "0", "0"]]],
  ])("for a viewer who sees salaries: %s", (sees, header, rows) => {
    const columns = roleExportSections(sees, i18next.t).flatMap((s) => s.columns);
    const data = roleExportRows(listed, sees);
    expect(columns.map((c) => c.header)).toEqual(header);
    expect(data.map((row) => columns.map((c) => cellText(row, c)))).toEqual(rows);
    expect("salary" in (data[0] ?? {})).toBe(sees);
  });
});
