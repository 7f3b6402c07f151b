import { beforeAll, describe, expect, it } from "vitest";
import i18next from "i18next";

import { buildEmployeeExport, employeeExportFileName, employeeExportToJson, type ExportSources } from "./employee-export";
import { employeeExportToCsv } from "./employee-export-csv";

const none: ExportSources = { payslips: async () => [], timeEntries: async () => [] };
const failing: ExportSources = {
  payslips: () => Promise.reject(new Error("offline")),
  timeEntries: () => Promise.reject(new Error("offline")),
};

beforeAll(async () => {
  if (!i18next.isInitialized) await i18next.init({ lng: "en", resources: {} });
});

const sectionsOf = (csv: string) => csv.replace(/^\uFEFF/, "").split("\n").filter((l) => l.startsWith("== "));

describe("the CSV of one person's export", () => {
  it("writes only name, e-mail and additional pay for a bare record, after the byte-order mark", async () => {
    const csv = employeeExportToCsv(await buildEmployeeExport({ id: "e1", name: "Alpha Beta", email: "a@b.example" }, null, none));
    expect(csv.startsWith("\uFEFF== PERSONAL DETAILS ==\n")).toBe(true);
    expect(csv.slice(1).split("\n")).toEqual([
      "== PERSONAL DETAILS ==", "Field,Value", "name,Alpha Beta", "email,a@b.example", "",
      "== EMPLOYMENT ==", "Field,Value", "",
      "== COMPENSATION ==", "Field,Value", "additional_pay,0", "",
    ]);
  });

  it.each([
    ["a formula name is made inert", "=SUM(A1)", "name,'=SUM(A1)"],
    ["a leading plus", "+359 88", "name,'+359 88"],
    ["a leading minus", "-x", "name,'-x"],
    ["a leading at sign", "@cmd", "name,'@cmd"],
    ["a comma is quoted", "Beta, Alpha", 'name,"Beta, Alpha"'],
    ["a quote is doubled", 'Al "B" Beta', 'name,"Al ""B"" Beta"'],
    ["an inert formula that needs quotes", '=HYPERLINK("x")', `name,"'=HYPERLINK(""x"")"`],
  ])("%s", async (_case, name, line) => {
    const csv = employeeExportToCsv(await buildEmployeeExport({ id: "e1", name, email: "a@b.example" }, null, none));
    expect(csv.split("\n")).toContain(line);
  });

  it("keeps numbers plain, negative ones too", async () => {
    const csv = employeeExportToCsv(
      await buildEmployeeExport({ id: "e1", name: "A", email: "a", base_salary: 5200, additional_pay: -150 }, null, none),
    );
    expect(csv.split("\n")).toEqual(expect.arrayContaining(["base_salary,5200", "additional_pay,-150"]));
  });

  it("writes an address as its JSON text in one quoted cell", async () => {
    const csv = employeeExportToCsv(
      await buildEmployeeExport({ id: "e1", name: "A", email: "a", address: { street: "1 Main St", city: "Sofia" } }, null, none),
    );
    expect(csv.split("\n")).toContain('address,"{""street"":""1 Main St"",""city"":""Sofia""}"');
  });

  it("adds the sections that have content and leaves the rest out", async () => {
    const sources: ExportSources = {
      payslips: async () => ({ data: [{ period_start: "2025-03-01", period_end: "2025-03-31", gross_salary: 5200, currency: "EUR", productive_hours: 140, status: "paid" }] }),
      timeEntries: async () => [
        { hours: { "9": { productive: { duration: 3600 }, idle: { duration: 59 } } } },
        { hours: { "10": { productive: { duration: 1800 } } } },
        { date: "2025-03-03" },
      ],
    };
    const employee = {
      id: "e1", name: "A", email: "a", skills: ["Go", "Rust"], languages: [],
      education: [{ institution: "Sofia University", degree: "MSc", field_of_study: "CS", start_date: "2010", end_date: "2012" }],
      termination: { termination_reason: "redundancy", effective_date: "2025-03-31T00:00:00.000Z" },
    };
    const lines = employeeExportToCsv(await buildEmployeeExport(employee, "Designer", sources)).slice(1).split("\n");
    expect(sectionsOf(lines.join("\n"))).toEqual([
      "== PERSONAL DETAILS ==", "== EMPLOYMENT ==", "== COMPENSATION ==", "== TERMINATION ==",
      "== QUALIFICATIONS ==", "== TIME TRACKING SUMMARY ==", "== PAYSLIPS ==",
    ]);
    expect(lines).toEqual(
      expect.arrayContaining([
        "role,Designer",
        "termination_reason,redundancy",
        "Skills,Go; Rust",
        "Sofia University,MSc,CS,2010,2012",
        "Total Days Tracked,3",
        "productive,1h 30m",
        "idle,0m",
        "2025-03-01,2025-03-31,,5200,,,,EUR,,paid",
      ]),
    );
    expect(lines.some((l) => l.startsWith("Languages"))).toBe(false);
  });

  it("goes on without payslips and time when their lists cannot be read", async () => {
    const csv = employeeExportToCsv(await buildEmployeeExport({ id: "e1", name: "A", email: "a" }, null, failing));
    expect(sectionsOf(csv)).toEqual(["== PERSONAL DETAILS ==", "== EMPLOYMENT ==", "== COMPENSATION =="]);
  });
});

describe("the JSON of one person's export", () => {
  it("begins with the export date and type, then the sections in order", async () => {
    const record = await buildEmployeeExport({ id: "e1", name: "A", email: "a", hire_date: "", status: { start_date: "2020-01-01" } }, null, none);
    const parsed = JSON.parse(employeeExportToJson(record, new Date("2025-03-31T10:00:00.000Z"))) as Record<string, unknown>;
    expect(Object.keys(parsed)).toEqual([
      "_export_date", "_export_type", "personal", "employment", "compensation", "qualifications",
      "termination", "payslips", "time_entries_count", "time_summary",
    ]);
    expect(parsed._export_date).toBe("2025-03-31T10:00:00.000Z");
    expect(parsed._export_type).toBe("employee_data_export");
    expect(parsed.termination).toBeNull();
    expect((parsed.employment as Record<string, unknown>).hire_date).toBe("2020-01-01");
  });
});

describe("the export's file name", () => {
  it.each([
    ["Alpha Beta", "csv", "Alpha_Beta_data_export_2025-03-31.csv"],
    ["Alpha  Beta", "json", "Alpha_Beta_data_export_2025-03-31.json"],
    ["Alpha\tBeta Gamma", "csv", "Alpha_Beta_Gamma_data_export_2025-03-31.csv"],
  ] as const)("%s as %s", (name, format, file) => {
    expect(employeeExportFileName(name, format, new Date(2025, 2, 31, 23, 30))).toBe(file);
  });
});
