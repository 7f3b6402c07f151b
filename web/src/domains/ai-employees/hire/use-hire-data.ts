// What the hire wizard reads while it is open. The placement reads run only
// for the templates and users they concern, and none of them retries: a
// failure leaves its part of the step out.
import { useMemo } from "react";

import type { AiSupportProject, AiTemplate } from "../../../api/records/ai-employees";
import { entityId } from "../../../api/records/identity";
import type { Department, Employee, Role, Team } from "../../../api/records/people";
import type { ShiftTemplate } from "../../../api/records/time";
import {
  useAiLeadAccess,
  useAiLeadProposal,
  useAiSupportProjects,
  useAiTemplates,
  useAssignableAiRoles,
} from "../../../api/resources/people/ai-employees";
import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { listOf } from "../../../api/resources/rest-resource";
import { useShiftTemplates } from "../../../api/resources/time/shifts";
import { isSystemDepartment } from "../placement/placement-records";
import { EXECUTIVE_TYPE, SUPPORT_ENGINEER_ROLE, TEAM_COORDINATOR_ROLE } from "../templates";

const withIds = <T extends { id?: unknown; _id?: unknown }>(reply: unknown): T[] =>
  listOf<T>(reply).map((r) => (r.id ? r : { ...r, id: entityId(r) }));

const ACTIVE = { is_active: "true" } as const;
const AI_HEAD_ELIGIBLE = { ai_head_eligible: "true" } as const;

export type HireDataInputs = {
  templateKey: string;
  teamId: string;
  departmentId: string;
  choosesRole: boolean;
  headsOffered: boolean;
};

export function useHireData({ templateKey, teamId, departmentId, choosesRole, headsOffered }: HireDataInputs) {
  const templates = useAiTemplates();
  const teams = useTeams();
  const departments = useDepartments();
  const employees = useEmployees(ACTIVE);
  const roles = useRoles();
  const shifts = useShiftTemplates();
  const executive = templateKey === EXECUTIVE_TYPE;
  const lead = templateKey === TEAM_COORDINATOR_ROLE;
  const eligible = useDepartments(AI_HEAD_ELIGIBLE, { enabled: executive && headsOffered });
  const assignable = useAssignableAiRoles(choosesRole);
  const proposal = useAiLeadProposal(teamId, lead);
  const leadAccess = useAiLeadAccess((lead || executive) && (!choosesRole || assignable.isFetched));
  const support = useAiSupportProjects(departmentId, templateKey === SUPPORT_ENGINEER_ROLE && Boolean(departmentId));

  return useMemo(() => {
    const allEmployees = withIds<Employee & { ai?: { handle?: string; template_key?: string } }>(employees.data);
    return {
      templates: listOf<AiTemplate>(templates.data),
      templatesLoading: templates.isLoading,
      templatesLoaded: templates.isFetched,
      teams: withIds<Team & Record<string, unknown>>(teams.data),
      teamsLoaded: teams.isSuccess,
      departments: withIds<Department & Record<string, unknown>>(departments.data),
      activeEmployees: allEmployees.filter((e) => e.status?.is_active !== false),
      employeesLoaded: employees.isSuccess,
      roles: withIds<Role>(roles.data),
      shifts: withIds<ShiftTemplate & { is_active?: boolean }>(shifts.data),
      shiftsLoaded: shifts.isSuccess,
      eligibleDepartments: withIds<Department & Record<string, unknown>>(eligible.data).filter((d) => !isSystemDepartment(d)),
      eligibleLoading: eligible.isLoading,
      assignableRoles: assignable.isSuccess ? (assignable.data ?? []) : null,
      proposal: proposal.isSuccess ? (proposal.data ?? null) : null,
      proposalFetched: proposal.isFetched,
      leadAccess: leadAccess.isSuccess ? (leadAccess.data ?? null) : null,
      supportProjects: support.isSuccess ? withIds<AiSupportProject>(support.data) : null,
    };
  }, [templates.data, templates.isLoading, templates.isFetched, teams.data, teams.isSuccess, departments.data, employees.data, employees.isSuccess, roles.data, shifts.data, shifts.isSuccess, eligible.data, eligible.isLoading, assignable.isSuccess, assignable.data, proposal.isSuccess, proposal.data, proposal.isFetched, leadAccess.isSuccess, leadAccess.data, support.isSuccess, support.data]);
}

export type HireData = ReturnType<typeof useHireData>;
