// Made-up records for the gallery.
import type { ExportRow, ExportSection } from "../ui/export/export-columns";
import type { OrgDepartment, OrgEmployee, OrgRole, OrgTeam } from "../domains/people/selects/org-records";

export const departments: OrgDepartment[] = [
  { id: "d-board", name: "Board", head_id: "e-ceo" },
  { id: "d-eng", name: "Engineering", head_id: "e-cto" },
  { id: "d-sales", name: "Sales", head_id: "e-sales" },
];

export const teams: OrgTeam[] = [
  { id: "t-exec", name: "Leadership", department_id: "d-board", is_executive_team: true, description: "Runs the company" },
  { id: "t-web", name: "Web", department_id: "d-eng", description: "Front ends" },
  { id: "t-apps", name: "Apps", department_id: "d-eng" },
  { id: "t-field", name: "Field sales", department_id: "d-sales" },
  { id: "t-desk", name: "Front desk", department_id: "d-board", is_office: true },
];

export const roles: OrgRole[] = [
  { id: "r-eng", name: "Engineer" },
  { id: "r-lead", name: "Lead" },
];

export const employees: OrgEmployee[] = [
  { id: "e-ceo", name: "Mila Georgieva", email: "mila@corvane.test", department_id: "d-board", team_id: "t-exec", role_id: "r-lead" },
  { id: "e-cto", name: "Ivo Stoyanov", email: "ivo@corvane.test", department_id: "d-eng", team_id: "t-web", reports_to: "e-ceo", role_id: "r-lead" },
  { id: "e-ana", name: "Ana Petrova", email: "ana@corvane.test", department_id: "d-eng", team_id: "t-web", reports_to: "e-cto", role_id: "r-eng" },
  { id: "e-bo", name: "Boris Kolev", email: "boris@corvane.test", department_id: "d-eng", team_id: "t-apps", reports_to: "e-cto", role_id: "r-eng" },
  { id: "e-sales", name: "Dara Vasileva", email: "dara@corvane.test", department_id: "d-sales", team_id: "t-field", reports_to: "e-ceo" },
  { id: "e-new", name: "Teo Marinov", email: "teo@corvane.test" },
];

export const clientStatuses = [
  { _id: "s-lead", name: "Lead", order: 0, color: "#6F8FB0" },
  { _id: "s-active", name: "Active", order: 1, color: "#6B9A6E" },
  { _id: "s-archived", name: "Archived", order: 2, color: "#8A8A82", is_system: true, system_type: "archived" },
];

export const clients = [
  { _id: "c-acme", name: "Acme Ltd", status_id: "s-active" },
  { _id: "c-nova", name: "Nova Foods", status_id: "s-active" },
  { _id: "c-pine", name: "Pine Labs", status_id: "s-lead" },
  { _id: "c-old", name: "Old Mill", status_id: "s-archived" },
];

const NAMES = ["Ana Petrova", "Boris Kolev", "Dara Vasileva", "Ivo Stoyanov", "Teo Marinov"];

// Hours rows for the export dialog; a few cells look like formulas.
export const exportRows: ExportRow[] = Array.from({ length: 200 }, (_, i) => ({
  name: NAMES[i % NAMES.length],
  project: i % 7 === 0 ? "=HYPERLINK(\"http://example.test\")" : `Project ${(i % 12) + 1}`,
  date: `2024-05-${String((i % 28) + 1).padStart(2, "0")}`,
  hours: ((i * 37) % 80) / 10,
  billable: i % 3 !== 0,
  note: i % 5 === 0 ? "Call with client, notes: \"agenda\"\nfollow-up" : "",
  rate: 40 + (i % 4) * 5,
}));

export const exportSections: ExportSection[] = [
  {
    key: "who",
    label: "People",
    columns: [
      { key: "name", header: "Name", widthWeight: 1.4 },
      { key: "date", header: "Date" },
    ],
  },
  {
    key: "work",
    label: "Work",
    columns: [
      { key: "project", header: "Project", widthWeight: 1.6 },
      { key: "hours", header: "Hours", format: (v) => `${Number(v).toFixed(1)}h` },
      { key: "billable", header: "Billable", format: (v) => (v ? "yes" : "no") },
    ],
  },
  {
    key: "money",
    label: "Rates and notes",
    defaultChecked: false,
    columns: [
      { key: "rate", header: "Rate" },
      { key: "note", header: "Note", widthWeight: 2 },
    ],
  },
];
