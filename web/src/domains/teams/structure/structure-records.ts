// What the team and department dialogs read of the organisation's records,
// and the rules they share: who counts, who heads a department, whom someone
// already manages, whom they may report to, and the body of a person made on
// the spot to lead a team. Pure.
import { z } from "zod";

import { entityId } from "../../../api/records/identity";
import { reportsSubtree } from "../../people/selects/org-hierarchy";

export type StructurePerson = {
  id?: string;
  _id?: string;
  name?: string;
  email?: string;
  kind?: string;
  team_id?: string | null;
  department_id?: string | null;
  reports_to?: string | null;
  is_department_head?: boolean;
  status?: { is_active?: boolean };
  ai?: { template_key?: string | null } & Record<string, unknown>;
};

export type StructureTeam = {
  id?: string;
  _id?: string;
  name?: string;
  description?: string | null;
  department_id?: string | null;
  manager_id?: string | null;
  is_executive_team?: boolean;
};

export type StructureDepartment = { id?: string; _id?: string; name?: string; is_system?: boolean; system_type?: string | null };

export const idOf = (record: { id?: string; _id?: string }): string => entityId(record);

export const isActive = (person: StructurePerson): boolean => person.status?.is_active !== false;

export const isAi = (person: StructurePerson): boolean => person.kind === "ai";

/** The active employee flagged as head of the department, if any. */
export function departmentHeadOf<P extends StructurePerson>(departmentId: string | null | undefined, employees: readonly P[]): P | undefined {
  if (!departmentId) return undefined;
  return employees.find((e) => isActive(e) && e.department_id === departmentId && e.is_department_head === true);
}

export function unassignedDepartment<D extends StructureDepartment>(departments: readonly D[]): D | undefined {
  return departments.find((d) => d.is_system === true && d.system_type === "unassigned");
}

/** The team the person manages, the last listed winning when they manage several; `except` is left out. */
export function managedTeam<T extends StructureTeam>(personId: string, teams: readonly T[], except?: string): T | undefined {
  if (!personId) return undefined;
  let found: T | undefined;
  for (const team of teams) if (team.manager_id === personId && idOf(team) !== except) found = team;
  return found;
}

/**
 * Whom someone may report to: active people (AI employees only when asked),
 * never the person themselves nor anyone below them, so no loop can arise.
 */
export function supervisorChoices<P extends StructurePerson>(employees: readonly P[], personId = "", withAi = false): P[] {
  const below = personId ? new Set([personId, ...reportsSubtree(personId, employees.map((e) => ({ ...e, id: idOf(e) })))]) : new Set<string>();
  return employees.filter((e) => isActive(e) && (withAi || !isAi(e)) && !below.has(idOf(e)));
}

// Messages are keys of the team texts.
export const newPersonShape = {
  first_name: z.string().trim().min(1, "firstNameRequired"),
  last_name: z.string().trim().min(1, "lastNameRequired"),
  email: z.string().trim().email("validEmailRequired"),
  role_id: z.string().min(1, "pleaseSelectARole"),
  reports_to: z.string(),
};
export type NewPersonValues = { first_name: string; last_name: string; email: string; role_id: string; reports_to: string };

/** Today's calendar day in UTC, the day a person made to lead a team starts. */
export function utcToday(now: Date = new Date()): string {
  return now.toISOString().slice(0, 10);
}

export function newPersonBody(values: NewPersonValues, now: Date = new Date()) {
  return {
    name: `${values.first_name.trim()} ${values.last_name.trim()}`,
    email: values.email.trim(),
    role_id: values.role_id,
    base_salary: 0,
    salary_type: "fixed",
    seniority_level: "lead",
    contract_type: "fullTime",
    start_date: utcToday(now),
    ...(values.reports_to ? { reports_to: values.reports_to } : {}),
  };
}

/** The id in a create reply: `id`, else `_id`. */
export function replyId(reply: unknown): string | undefined {
  if (!reply || typeof reply !== "object") return undefined;
  const id = entityId(reply as { id?: unknown; _id?: unknown });
  return id || undefined;
}
