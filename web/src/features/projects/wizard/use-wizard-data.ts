// Everything the creation wizard reads from the service, as plain lists, and
// the user's rights that shape its steps. Lists still loading are empty and
// flagged; the wizard never waits for them.
import { useMemo } from "react";

import type { Client } from "../../../api/records/clients";
import type { Project, WorkStatus } from "../../../api/records/work";
import { useClientStatuses } from "../../../api/resources/clients/client-statuses";
import { useClients } from "../../../api/resources/clients/clients";
import { useCompanySettings } from "../../../api/resources/company/company-settings";
import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { listOf } from "../../../api/resources/rest-resource";
import { useProjectRoles } from "../../../api/resources/work/project-roles";
import { useProjects } from "../../../api/resources/work/projects";
import { useProjectStatuses } from "../../../api/resources/work/work-statuses";
import type { OrgDepartment, OrgEmployee, OrgRole, OrgTeam } from "../../../domains/people/selects/org-records";
import { declaredInputsOf, type DeclaredInput } from "../../../native/detection";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { companyCurrency, type WizardClient } from "./wizard-basics";

export type WizardRights = {
  mayCreateProposal: boolean;
  canCreateMilestones: boolean;
  canCreateTasks: boolean;
  maySavePresets: boolean;
};

export type WizardData = {
  clients: WizardClient[];
  clientsLoading: boolean;
  clientStatuses: WorkStatus[];
  employees: OrgEmployee[];
  departments: OrgDepartment[];
  departmentsLoading: boolean;
  teams: OrgTeam[];
  roles: OrgRole[];
  projectRoleNames: string[];
  projectRolesLoading: boolean;
  proposalStatuses: WorkStatus[];
  companyCurrency: string | null;
  declaredElsewhere: DeclaredInput[];
};

const PROPOSAL_STATUSES = { category: "proposal" } as const;

export function useWizardRights(): WizardRights {
  const checks = usePermissions();
  const executive = checks.isAtLeast("mLevelExecutive");
  return {
    mayCreateProposal: executive,
    canCreateMilestones: checks.hasEditAny("projects.milestones"),
    canCreateTasks: checks.hasEditAny("projects.tasks"),
    maySavePresets: checks.hasEditAny("projects.manage") && executive,
  };
}

export function useWizardData(): WizardData {
  const clients = useClients();
  const clientStatuses = useClientStatuses();
  const employees = useEmployees();
  const departments = useDepartments();
  const teams = useTeams();
  const roles = useRoles();
  const projectRoles = useProjectRoles();
  const settings = useCompanySettings();
  const proposalStatuses = useProjectStatuses(PROPOSAL_STATUSES);
  const projects = useProjects();

  const projectList = projects.data;
  const declaredElsewhere = useMemo(() => declaredInputsOf(listOf<Project>(projectList)), [projectList]);
  const roleNames = useMemo(
    () => listOf<{ name?: unknown }>(projectRoles.data).flatMap((r) => (typeof r.name === "string" && r.name !== "" ? [r.name] : [])),
    [projectRoles.data],
  );

  return {
    clients: listOf<Client>(clients.data),
    clientsLoading: clients.isLoading,
    clientStatuses: listOf<WorkStatus>(clientStatuses.data),
    employees: listOf<OrgEmployee>(employees.data).filter((e) => (e as { kind?: unknown }).kind !== "ai"),
    departments: listOf<OrgDepartment>(departments.data),
    departmentsLoading: departments.isLoading,
    teams: listOf<OrgTeam>(teams.data),
    roles: listOf<OrgRole>(roles.data),
    projectRoleNames: roleNames,
    projectRolesLoading: projectRoles.isLoading,
    proposalStatuses: listOf<WorkStatus>(proposalStatuses.data),
    companyCurrency: settings.data === undefined ? null : companyCurrency(settings.data),
    declaredElsewhere,
  };
}
