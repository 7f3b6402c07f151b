// The add-member dialog's rules apart from the dialog: its two forms, the
// pay a role proposes and demands, who may be reported to, the checks that
// send nothing and the bodies that are sent. Pure.
import { format } from "date-fns";
import { z } from "zod";

export const SALARY_TYPES = ["fixed", "perHour"] as const;
export type SalaryType = (typeof SALARY_TYPES)[number];
export const SENIORITY_LEVELS = ["junior", "mid", "senior", "lead", "principal"] as const;
export const CONTRACT_TYPES = ["fullTime", "partTime", "contract", "freelance", "intern"] as const;

const required = (message: string) => z.string().min(1, message);

// Messages are keys of the team texts.
export const teamMemberCreateSchema = z.object({
  first_name: required("firstNameRequired"),
  last_name: required("lastNameRequired"),
  email: z.string().email("validEmailRequired"),
  role_id: required("pleaseSelectARole"),
  reports_to: z.string(),
  salary_type: z.enum(SALARY_TYPES),
  // The field is a number input read as text: an empty one is no number.
  base_salary: z
    .string()
    .refine((v) => v.trim() !== "" && Number.isFinite(Number(v)) && Number(v) >= 0, "compensationMustBeZeroOrGreater"),
  seniority_level: z.enum(SENIORITY_LEVELS, { message: "pleaseSelectASeniority" }),
  contract_type: z.enum(CONTRACT_TYPES),
  start_date: required("startDateRequired"),
});
export type TeamMemberCreateValues = z.infer<typeof teamMemberCreateSchema>;

export const teamMemberAssignSchema = z.object({
  employee_id: required("pleaseSelectAnEmployee"),
  reports_to: z.string(),
});
export type TeamMemberAssignValues = z.infer<typeof teamMemberAssignSchema>;

// A new person starts on the local day the form is opened.
export function localToday(now: Date = new Date()): string {
  return format(now, "yyyy-MM-dd");
}

export function createDefaults(managerId: string | null | undefined, now: Date = new Date()): TeamMemberCreateValues {
  return {
    first_name: "",
    last_name: "",
    email: "",
    role_id: "",
    reports_to: managerId ?? "",
    salary_type: "fixed",
    base_salary: "0",
    seniority_level: "mid",
    contract_type: "fullTime",
    start_date: localToday(now),
  };
}

export function assignDefaults(managerId: string | null | undefined): TeamMemberAssignValues {
  return { employee_id: "", reports_to: managerId ?? "" };
}

type BaseSalaries = Record<string, unknown> | null | undefined;

const isAmount = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);

// What choosing a role (or a salary type) puts into the compensation: the
// role's amount for the type, else its first amount; nothing without one.
export function roleDefaultPay(baseSalaries: BaseSalaries, salaryType: string | null | undefined): number | null {
  if (!baseSalaries) return null;
  const own = baseSalaries[salaryType || "fixed"];
  if (isAmount(own)) return own;
  const first = Object.values(baseSalaries)[0];
  return isAmount(first) ? first : null;
}

// The least the compensation may be: the role's amount for the chosen type
// alone, with no fallback to another type.
export function roleMinimumPay(baseSalaries: BaseSalaries, salaryType: string): number | null {
  const own = baseSalaries?.[salaryType];
  return isAmount(own) ? own : null;
}

export type SubmitProblem = "noManager" | "belowRoleDefault";

export function createProblem(values: TeamMemberCreateValues, isExecutiveTeam: boolean, minimum: number | null): SubmitProblem | null {
  if (!isExecutiveTeam && values.reports_to === "") return "noManager";
  if (minimum !== null && Number(values.base_salary) < minimum) return "belowRoleDefault";
  return null;
}

export function assignProblem(values: TeamMemberAssignValues, isExecutiveTeam: boolean): SubmitProblem | null {
  return !isExecutiveTeam && values.reports_to === "" ? "noManager" : null;
}

export function createBody(values: TeamMemberCreateValues, currency: string) {
  return {
    name: `${values.first_name.trim()} ${values.last_name.trim()}`,
    email: values.email,
    role_id: values.role_id,
    base_salary: Number(values.base_salary),
    salary_type: values.salary_type,
    salary_currency: currency,
    seniority_level: values.seniority_level,
    contract_type: values.contract_type,
    start_date: values.start_date,
    ...(values.reports_to !== "" ? { reports_to: values.reports_to } : {}),
  };
}

export function assignBody(values: TeamMemberAssignValues, teamId: string, departmentId: string | null | undefined) {
  return { team_id: teamId, department_id: departmentId ?? null, reports_to: values.reports_to === "" ? null : values.reports_to };
}

type PersonLike = { id?: unknown; kind?: string | null; status?: unknown; department_id?: unknown };

const idOf = (value: unknown): string => (value === null || value === undefined ? "" : String(value));

export function isActivePerson(person: PersonLike): boolean {
  const status = person.status;
  return !(status !== null && typeof status === "object" && (status as { is_active?: unknown }).is_active === false);
}

// Whom a member may report to: active people (never an AI employee), and,
// when an existing employee is placed, neither that employee nor anyone in
// the line below them, so no reporting loop can arise.
export function reportsToCandidates<P extends PersonLike>(employees: readonly P[], excluded: ReadonlySet<string> = new Set()): P[] {
  return employees.filter((e) => isActivePerson(e) && e.kind !== "ai" && !excluded.has(idOf(e.id)));
}

// The company's currency from the settings reply: a list of records, an
// object holding the list or the record under `data`, or the record itself.
export function companyCurrency(reply: unknown): string {
  const obj = (v: unknown): Record<string, unknown> | null => (v && typeof v === "object" && !Array.isArray(v) ? (v as Record<string, unknown>) : null);
  const inner = obj(reply)?.data ?? reply;
  const record = Array.isArray(inner) ? obj(inner[0]) : obj(inner);
  const currency = record?.default_currency;
  return typeof currency === "string" && currency !== "" ? currency : "EUR";
}

export function credentialsText(email: string, password: string): string {
  return `Email: ${email}\nPassword: ${password}`;
}
