// The lookups the change screens choose from: people and AI employees (with
// who may implement a change), teams, departments, roles, and the client and
// project choices.
import { useCallback, useMemo } from "react";

import { useClientStatuses } from "../../../api/resources/clients/client-statuses";
import { useClientOptions } from "../../../api/resources/clients/clients";
import { useEmployees } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { useProjects } from "../../../api/resources/work/projects";
import { filterAssignableEmployees } from "../../ai-employees/support-assignees";
import type { OrgDepartment, OrgEmployee, OrgRole, OrgTeam } from "../../people/selects/org-records";
import { recordsOf } from "../incident-record";
import type { ClientChoice, ClientStatusChoice, ProjectChoice } from "../incident/client-project-options";
import { useSupportDepartments, useSupportTeams } from "../lookups";
import { changeClientChoices, changeProjectChoices } from "./change-options";

type Rec = Record<string, unknown>;
const recs = (data: unknown) => recordsOf(data) as Rec[];
const choices = <T,>(data: unknown) => recordsOf(data) as T[];
const idOf = (r: Rec) => String(r.id ?? r._id ?? "");

export type ChangeOrigin = { client_id?: string | null; project_id?: string | null; implementer_id?: string | null };

export function useChangeLookups() {
  const employeesQ = useEmployees();
  const teamsQ = useSupportTeams();
  const departmentsQ = useSupportDepartments();
  const rolesQ = useRoles();
  const projectsQ = useProjects();
  const clientsQ = useClientOptions();
  const statusesQ = useClientStatuses();
  const employees = useMemo(() => recs(employeesQ.data) as OrgEmployee[], [employeesQ.data]);
  const projects = useMemo(() => choices<ProjectChoice & Rec>(projectsQ.data), [projectsQ.data]);
  const clients = useMemo(() => changeClientChoices(choices<ClientChoice>(clientsQ.data), choices<ClientStatusChoice>(statusesQ.data)), [clientsQ.data, statusesQ.data]);
  const projectsFor = useCallback((client: string) => changeProjectChoices(projects, client), [projects]);
  const ai = useMemo(() => new Set(employees.filter((e) => e.kind === "ai").map((e) => idOf(e as Rec))), [employees]);
  return {
    employees,
    teams: recs(teamsQ.data) as OrgTeam[],
    departments: recs(departmentsQ.data) as OrgDepartment[],
    roles: recs(rolesQ.data) as OrgRole[],
    clients,
    projectsFor,
    isAi: (employeeId: string | null) => Boolean(employeeId) && ai.has(String(employeeId)),
    candidates: (origin: ChangeOrigin) => filterAssignableEmployees(employees, origin, projects, origin.implementer_id ?? null),
  };
}
