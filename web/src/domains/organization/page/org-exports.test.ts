import type { TFunction } from "i18next";
import { describe, expect, it } from "vitest";

import { orgChartExport } from "./org-chart-export";
import { exportOfTab, registerExport, type OrgExportConfig } from "./org-export";

const t = ((key: string) => key) as unknown as TFunction;

describe("the organization chart's export", () => {
  const lists = {
    departments: [{ _id: "d1", name: "Studio" }],
    teams: [{ id: "t1", name: "Product" }],
    roles: [{ _id: "r1", name: "Designer" }],
    employees: [
      { id: "e1", name: "Elena", email: "elena@x.test", role_id: "r1", department_id: "d1", team_id: "t1" },
      { _id: "e2", name: "Ana", reports_to: "e1", department_id: "gone" },
      { _id: "e3", name: "", reports_to: "e4", status: { is_active: true } },
      { _id: "e4", name: "Left", email: "left@x.test", status: { is_active: false } },
      { _id: "e5", name: "Kalin", reports_to: "e3" },
    ],
  };

  it("writes a row per active employee with names looked up, else --", () => {
    const config = orgChartExport(lists, t);
    expect(config?.data).toEqual([
      { name: "Elena", role: "Designer", department: "Studio", team: "Product", reports_to: "--", email: "elena@x.test" },
      { name: "Ana", role: "--", department: "--", team: "--", reports_to: "Elena", email: "--" },
      // The manager who left is still named; a manager without a name is --.
      { name: "--", role: "--", department: "--", team: "--", reports_to: "Left", email: "--" },
      { name: "Kalin", role: "--", department: "--", team: "--", reports_to: "--", email: "--" },
    ]);
    expect(config?.sections).toEqual([
      {
        key: "org-chart-nodes",
        label: "organization:exportOrgChart",
        columns: [
          { key: "name", header: "organization:exportHeaderName" },
          { key: "role", header: "organization:exportHeaderRole" },
          { key: "department", header: "organization:exportHeaderDepartment" },
          { key: "team", header: "organization:exportHeaderTeam" },
          { key: "reports_to", header: "organization:exportHeaderReportsTo" },
          { key: "email", header: "organization:exportHeaderEmail" },
        ],
      },
    ]);
    expect([config?.filename, config?.pdfTitle]).toEqual(["org-chart", "organization:pdfOrgChart"]);
  });

  it("is absent without employees", () => {
    expect(orgChartExport({ ...lists, employees: [] }, t)).toBeNull();
  });
});

describe("the export registry", () => {
  const config: OrgExportConfig = { data: [], sections: [], filename: "f", pdfTitle: "p" };

  it("stores, keeps, removes and offers an entry only for an exporting tab", () => {
    const one = registerExport({}, "performance", config);
    expect(one).toEqual({ performance: config });
    expect(registerExport(one, "performance", config)).toBe(one);
    expect(registerExport(one, "orgchart", null)).toBe(one);
    expect(registerExport(one, "performance", null)).toEqual({});
    const withSettings = { ...one, settings: config };
    expect(exportOfTab(withSettings, "performance")).toBe(config);
    expect(exportOfTab(withSettings, "settings")).toBeNull();
    expect(exportOfTab(withSettings, "departments")).toBeNull();
  });
});
