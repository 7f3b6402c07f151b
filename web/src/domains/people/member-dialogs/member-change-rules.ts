// The pure rules of the member change dialogs: how a stored name splits into
// the form's first and last name, which fields a details save changes, the
// role's default pay that compensation may not go below, and the routes the
// direct request and the approval request name.
import { z } from "zod";

import { CONTRACT_TYPES, roleMinimumPay, SALARY_TYPES, SENIORITY_LEVELS } from "../add-member/add-member-rules";

export type MemberDetails = {
  name?: string | null;
  first_name?: string | null;
  last_name?: string | null;
  email?: string | null;
  contract_type?: string | null;
};

export type DetailsValues = { first_name: string; last_name: string; email: string; contract_type: (typeof CONTRACT_TYPES)[number] };

// The name splits at each single blank, so a doubled blank leaves an empty
// piece that survives as a leading blank of the last name.
export function splitMemberName(member: MemberDetails): { first: string; last: string } {
  const pieces = (member.name ?? "").split(" ");
  return {
    first: member.first_name || pieces[0] || "",
    last: member.last_name || pieces.slice(1).join(" ") || "",
  };
}

export function detailsDefaults(member: MemberDetails): DetailsValues {
  const { first, last } = splitMemberName(member);
  return { first_name: first, last_name: last, email: member.email ?? "", contract_type: contractTypeOf(member.contract_type) };
}

function contractTypeOf(value: string | null | undefined): DetailsValues["contract_type"] {
  return CONTRACT_TYPES.find((c) => c === value) ?? "fullTime";
}

export type DetailsChange = Partial<Record<"name" | "email" | "contract_type", string>>;

export function detailsChangeSet(member: MemberDetails, values: DetailsValues): DetailsChange {
  const { first, last } = splitMemberName(member);
  const oldName = `${first} ${last}`.trim();
  const newName = `${values.first_name.trim()} ${values.last_name.trim()}`.trim();
  const change: DetailsChange = {};
  if (newName !== oldName) change.name = newName;
  if (values.email !== (member.email ?? "")) change.email = values.email;
  if (values.contract_type !== member.contract_type) change.contract_type = values.contract_type;
  return change;
}

type RoleLike = { id?: unknown; _id?: unknown; base_salaries?: Record<string, unknown> | null };

// The least pay of the member's role for the chosen salary type, or null
// when the role, its amounts or that type's amount is missing.
export function memberRoleDefault(roles: readonly RoleLike[], roleId: string | null | undefined, salaryType: string): number | null {
  if (!roleId) return null;
  const role = roles.find((r) => String(r.id ?? r._id ?? "") === roleId);
  return roleMinimumPay(role?.base_salaries, salaryType);
}

export function isBelowDefault(amount: unknown, roleDefault: number | null): boolean {
  return roleDefault !== null && typeof amount === "number" && Number.isFinite(amount) && amount < roleDefault;
}

export type MemberLeaf = "role" | "compensation" | "seniority" | "remove";

// An empty team id leaves an empty segment, which the service reads as the
// member's own record without a team.
export function memberEndpoint(teamId: string, employeeId: string, leaf: MemberLeaf): string {
  const method = leaf === "remove" ? "POST" : "PATCH";
  return `${method} /teams/${encodeURIComponent(teamId)}/members/${encodeURIComponent(employeeId)}/${leaf}`;
}

export function employeeEndpoint(employeeId: string): string {
  return `PATCH /employees/${encodeURIComponent(employeeId)}`;
}

// Messages are keys of the team texts.
export const detailsSchema = z.object({
  first_name: z.string().min(1, "firstNameRequired"),
  last_name: z.string().min(1, "lastNameRequired"),
  email: z.string().email("validEmailRequired"),
  contract_type: z.enum(CONTRACT_TYPES),
});

export const roleSchema = z.object({ role_id: z.string().min(1, "pleaseSelectARole"), adjust_salary: z.boolean() });
export type RoleValues = z.infer<typeof roleSchema>;

export const compensationSchema = z.object({
  base_salary: z.number({ message: "compensationMustBeZeroOrGreater" }).min(0, "compensationMustBeZeroOrGreater"),
  salary_type: z.enum(SALARY_TYPES),
  salary_currency: z.string(),
});
export type CompensationValues = z.infer<typeof compensationSchema>;

export const senioritySchema = z.object({ seniority_level: z.enum(SENIORITY_LEVELS, { message: "pleaseSelectASeniority" }) });
export type SeniorityValues = z.infer<typeof senioritySchema>;

type PersonLike = { id?: unknown; _id?: unknown; name?: string | null; email?: string | null; kind?: string | null; reports_to?: unknown };
type TeamLike = { id?: unknown; _id?: unknown; manager_id?: unknown };

export type AiLeadNote = { kind: "manager"; manager: string } | { kind: "noManager" } | null;

const key = (value: unknown): string => (value === null || value === undefined ? "" : String(value));
const idOfRecord = (record: { id?: unknown; _id?: unknown }) => key(record.id ?? record._id);

// Taking an AI team lead out of its team leaves its AI reports with its own
// manager, or with nobody when it has none; the note says which.
export function aiLeadNote(memberId: string, teamId: string, employees: readonly PersonLike[], teams: readonly TeamLike[]): AiLeadNote {
  const member = employees.find((e) => idOfRecord(e) === memberId);
  if (!member || member.kind !== "ai") return null;
  const team = teams.find((x) => idOfRecord(x) === teamId);
  if (!team || key(team.manager_id) !== memberId) return null;
  const manager = employees.find((e) => member.reports_to && idOfRecord(e) === key(member.reports_to));
  if (manager) return { kind: "manager", manager: manager.name || manager.email || "" };
  const leadsAi = employees.some((e) => e.kind === "ai" && key(e.reports_to) === memberId);
  return !member.reports_to && leadsAi ? { kind: "noManager" } : null;
}

export function errorCode(error: unknown): string | undefined {
  const data = error && typeof error === "object" ? (error as { data?: unknown }).data : undefined;
  const code = data && typeof data === "object" ? (data as { code?: unknown }).code : undefined;
  return typeof code === "string" ? code : undefined;
}
