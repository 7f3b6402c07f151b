// One person's data in a portable form: the record a dismissed employee's
// export is made of, assembled from the employee record and the payslip and
// time-entry lists, and its two file forms. The lists are read afresh on
// every export; a list that cannot be read leaves its section out rather
// than stopping the export.
import { payslipsApi } from "../../../api/resources/company/payroll";
import { timeEntriesApi } from "../../../api/resources/time/time-entries";
import { idText } from "../../../api/records/identity";
import { listOf } from "../../../api/records/list-reply";

type Loose = Record<string, unknown>;

export type ExportableEmployee = Loose & { id?: unknown; _id?: unknown; name?: string; email?: string };

export type EmployeeExport = {
  personal: Loose;
  employment: Loose;
  compensation: Loose;
  qualifications: { education: unknown[]; skills: unknown[]; languages: unknown[]; certifications: unknown[] };
  termination: Loose | null;
  payslips: Loose[];
  time_entries_count: number;
  time_summary: Record<string, number>;
};

export type ExportSources = {
  payslips: (employeeId: string) => Promise<unknown>;
  timeEntries: (employeeId: string) => Promise<unknown>;
};

const serviceSources: ExportSources = {
  payslips: (id) => payslipsApi.getAll({ employee_id: id }),
  timeEntries: (id) => timeEntriesApi.getAll({ user_id: id }),
};

const PAYSLIP_KEYS = [
  "period_start", "period_end", "pay_date", "gross_salary", "net_salary", "total_deductions",
  "total_employer_costs", "currency", "hours_worked", "productive_hours", "status",
] as const;

const isObject = (v: unknown): v is Loose => typeof v === "object" && v !== null && !Array.isArray(v);

function present(v: unknown): boolean {
  if (v === undefined || v === null) return false;
  if (typeof v === "string") return v !== "";
  if (isObject(v)) return Object.keys(v).length > 0;
  return true;
}

const orNull = (v: unknown) => (present(v) ? v : null);
const arrayOf = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

function personalOf(e: ExportableEmployee): Loose {
  return {
    name: e.name,
    email: e.email,
    phone: orNull(e.phone),
    date_of_birth: orNull(e.date_of_birth),
    nationality: orNull(e.nationality),
    gender: orNull(e.gender),
    address: isObject(e.address) ? orNull(e.address) : null,
    emergency_contact: isObject(e.emergency_contact) ? orNull(e.emergency_contact) : null,
  };
}

function employmentOf(e: ExportableEmployee, roleName: string | null | undefined): Loose {
  const status = isObject(e.status) ? e.status : {};
  const hours = e.contracted_hours_per_week;
  return {
    employee_number: orNull(e.employee_number),
    role: orNull(roleName),
    job_title: orNull(e.job_title),
    seniority_level: orNull(e.seniority_level),
    contract_type: orNull(e.contract_type),
    hire_date: orNull(e.hire_date) ?? orNull(status.start_date),
    end_date: orNull(status.end_date),
    work_schedule_type: orNull(e.work_schedule_type),
    contracted_hours_per_week: hours === 0 ? null : orNull(hours),
  };
}

function compensationOf(e: ExportableEmployee): Loose {
  const out: Loose = {};
  for (const key of ["base_salary", "salary_type", "salary_currency"] as const) if (key in e) out[key] = e[key];
  out.additional_pay = e.additional_pay ?? 0;
  out.tax_id = orNull(e.tax_id);
  out.pay_frequency = orNull(e.pay_frequency);
  return out;
}

async function payslipsOf(id: string, sources: ExportSources): Promise<Loose[]> {
  try {
    const rows = listOf<unknown>(await sources.payslips(id)).filter(isObject);
    return rows.map((p) => Object.fromEntries(PAYSLIP_KEYS.map((k) => [k, p[k]])));
  } catch {
    return [];
  }
}

async function timeOf(id: string, sources: ExportSources): Promise<{ count: number; summary: Record<string, number> }> {
  try {
    const entries = listOf<unknown>(await sources.timeEntries(id));
    const summary: Record<string, number> = {};
    for (const entry of entries) {
      if (!isObject(entry) || !isObject(entry.hours)) continue;
      for (const hour of Object.values(entry.hours)) {
        if (!isObject(hour)) continue;
        for (const [state, value] of Object.entries(hour)) {
          const duration = isObject(value) ? Number(value.duration) : NaN;
          summary[state] = (summary[state] ?? 0) + (Number.isFinite(duration) ? duration : 0);
        }
      }
    }
    return { count: entries.length, summary };
  } catch {
    return { count: 0, summary: {} };
  }
}

export async function buildEmployeeExport(
  employee: ExportableEmployee,
  roleName?: string | null,
  sources: ExportSources = serviceSources,
): Promise<EmployeeExport> {
  const id = idText(employee.id) || idText(employee._id);
  const [payslips, time] = await Promise.all([payslipsOf(id, sources), timeOf(id, sources)]);
  return {
    personal: personalOf(employee),
    employment: employmentOf(employee, roleName),
    compensation: compensationOf(employee),
    qualifications: {
      education: arrayOf(employee.education),
      skills: arrayOf(employee.skills),
      languages: arrayOf(employee.languages),
      certifications: arrayOf(employee.certifications),
    },
    termination: isObject(employee.termination) ? employee.termination : null,
    payslips,
    time_entries_count: time.count,
    time_summary: time.summary,
  };
}

export function employeeExportToJson(record: EmployeeExport, now: Date = new Date()): string {
  return JSON.stringify({ _export_date: now.toISOString(), _export_type: "employee_data_export", ...record }, null, 2);
}

export type ExportFormat = "csv" | "json";

// Alpha  Beta on 31 March 2025 → Alpha_Beta_data_export_2025-03-31.csv
export function employeeExportFileName(name: string, format: ExportFormat, today: Date = new Date()): string {
  const pad = (n: number) => String(n).padStart(2, "0");
  const day = `${today.getFullYear()}-${pad(today.getMonth() + 1)}-${pad(today.getDate())}`;
  return `${name.replace(/\s+/g, "_")}_data_export_${day}.${format}`;
}
