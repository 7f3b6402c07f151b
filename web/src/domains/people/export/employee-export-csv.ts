// The sectioned CSV form of one person's export. Cells go through the same
// quoting and formula guard as every other export of the program, so a name
// such as "=SUM(A1)" reaches a spreadsheet as text; numbers stay numbers.
import { formatHoursMinutes } from "../../../lib/format-duration";
import { inertCell, quoteCell } from "../../../ui/export/csv";
import type { EmployeeExport } from "./employee-export";

type Loose = Record<string, unknown>;

function cell(value: unknown): string {
  if (value === undefined || value === null) return "";
  if (typeof value === "number" || typeof value === "boolean") return quoteCell(String(value));
  const text = typeof value === "object" ? JSON.stringify(value) : String(value);
  return quoteCell(inertCell(text));
}

const row = (...cells: unknown[]) => cells.map(cell).join(",");

function fieldSection(title: string, entries: Loose): string[] {
  const lines = [`== ${title} ==`, "Field,Value"];
  for (const [key, value] of Object.entries(entries)) if (value !== null && value !== undefined) lines.push(row(key, value));
  lines.push("");
  return lines;
}

function qualificationLines(q: EmployeeExport["qualifications"]): string[] {
  if (![q.skills, q.languages, q.certifications, q.education].some((l) => l.length > 0)) return [];
  const lines = ["== QUALIFICATIONS =="];
  const joined = (list: unknown[]) => list.map((x) => (typeof x === "object" && x !== null ? JSON.stringify(x) : String(x))).join("; ");
  if (q.skills.length) lines.push(row("Skills", joined(q.skills)));
  if (q.languages.length) lines.push(row("Languages", joined(q.languages)));
  if (q.certifications.length) lines.push(row("Certifications", joined(q.certifications)));
  if (q.education.length) {
    lines.push("", "Education Institution,Degree,Field,Start,End");
    for (const e of q.education) {
      const x = (typeof e === "object" && e !== null ? e : {}) as Loose;
      lines.push(row(x.institution, x.degree, x.field_of_study, x.start_date, x.end_date));
    }
  }
  lines.push("");
  return lines;
}

function timeLines(record: EmployeeExport): string[] {
  const states = Object.entries(record.time_summary);
  if (states.length === 0) return [];
  const lines = ["== TIME TRACKING SUMMARY ==", row("Total Days Tracked", record.time_entries_count), "Activity,Total Duration"];
  for (const [state, seconds] of states) {
    const hours = Math.floor(seconds / 3600);
    const minutes = Math.floor((seconds % 3600) / 60);
    lines.push(row(state, formatHoursMinutes(hours, minutes)));
  }
  lines.push("");
  return lines;
}

function payslipLines(payslips: Loose[]): string[] {
  if (payslips.length === 0) return [];
  const lines = [
    "== PAYSLIPS ==",
    "Period Start,Period End,Pay Date,Gross Salary,Net Salary,Deductions,Employer Costs,Currency,Hours Worked,Status",
  ];
  for (const p of payslips) {
    lines.push(row(p.period_start, p.period_end, p.pay_date, p.gross_salary, p.net_salary, p.total_deductions, p.total_employer_costs, p.currency, p.hours_worked, p.status));
  }
  lines.push("");
  return lines;
}

export function employeeExportToCsv(record: EmployeeExport): string {
  const lines = [
    ...fieldSection("PERSONAL DETAILS", record.personal),
    ...fieldSection("EMPLOYMENT", record.employment),
    ...fieldSection("COMPENSATION", record.compensation),
    ...(record.termination ? fieldSection("TERMINATION", record.termination) : []),
    ...qualificationLines(record.qualifications),
    ...timeLines(record),
    ...payslipLines(record.payslips),
  ];
  return `\uFEFF${lines.join("\n")}`;
}
