// The AI employee service: hire, place, steer and inspect the company's AI
// employees. Every read but the ledger and the activity shares the first key
// element `aiEmployees`, so one refresh of it brings every AI read up to date.
import { useMutation, useQuery, useQueryClient, type QueryClient, type QueryKey } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type {
  AiActivityEntry,
  AiConnection,
  AiDoc,
  AiDocVersion,
  AiEmployee,
  AiLeadAccess,
  AiLeadProposal,
  AiLiveView,
  AiSupportProject,
  AiTemplate,
  AssignableAiRole,
} from "../../records/ai-employees";
import { seg, type QueryParams } from "../../url";
import { markStale } from "../query-factories";
import type { Id } from "../rest-resource";

export const aiEmployeeKeys = {
  all: ["aiEmployees"],
  templates: ["aiEmployees", "templates"],
  assignableRoles: (employeeId?: Id | null) => ["aiEmployees", "assignable-roles", employeeId ?? null] as const,
  leadProposal: (teamId?: Id | null) => ["aiEmployees", "lead-proposal", teamId ?? null] as const,
  leadAccess: ["aiEmployees", "lead-access"],
  supportProjects: (departmentId?: Id | null) => ["aiEmployees", "support-projects", departmentId ?? null] as const,
  permissions: (id?: Id | null) => ["aiEmployees", id ?? null, "permissions"] as const,
  detail: (id?: Id | null) => ["aiEmployees", id ?? null] as const,
  docs: (id?: Id | null) => ["aiEmployees", id ?? null, "docs", "all"] as const,
  docVersions: (id?: Id | null, kind?: string | null, name?: string | null) =>
    ["aiEmployees", id ?? null, "doc-versions", kind ?? null, name ?? null] as const,
  team: ["aiEmployees", "team"],
  teamDocs: (teamId?: Id | null) => ["aiEmployees", "team", teamId ?? null, "docs"] as const,
  connections: (id?: Id | null) => ["aiEmployees", id ?? null, "connections"] as const,
  auditTrail: (id?: Id | null) => ["aiEmployees", id ?? null, "audit-trail"] as const,
} as const;
export const aiEmployeeLedgerKeys = {
  all: ["aiEmployeeLedger"],
  ledger: (id?: Id | null, month?: string | null) => ["aiEmployeeLedger", id ?? null, month ?? "current"] as const,
} as const;
export const aiEmployeeActivityKeys = {
  all: ["aiEmployeeActivity"],
  activity: (id?: Id | null) => ["aiEmployeeActivity", id ?? null] as const,
} as const;

export const AI_ACTIVITY_LIMIT = 50;

const one = (id: Id) => `/ai-employees/${seg(id)}`;
const doc = (id: Id, kind: string, name: string) => `${one(id)}/docs/${seg(kind)}/${seg(name)}`;
const teamSkill = (teamId: Id, name: string) => `/ai-employees/teams/${seg(teamId)}/docs/skill/${seg(name)}`;
// A query with only the parameters that were given: none at all when empty.
const only = (params: Record<string, Id | null | undefined>): QueryParams | undefined => {
  const given = Object.entries(params).filter(([, value]) => value !== undefined && value !== null && value !== "");
  return given.length ? (Object.fromEntries(given) as QueryParams) : undefined;
};

export const aiEmployeesApi = {
  templates: () => apiClient.get<AiTemplate[]>("/ai-employees/templates"),
  hire: (body: unknown) => apiClient.post<AiEmployee>("/ai-employees", body),
  assignableRoles: (employeeId?: Id | null) =>
    apiClient.get<AssignableAiRole[]>("/ai-employees/assignable-roles", only({ employee_id: employeeId })),
  leadProposal: (teamId: Id) => apiClient.get<AiLeadProposal>("/ai-employees/lead-proposal", { team_id: String(teamId) }),
  leadAccess: () => apiClient.get<AiLeadAccess>("/ai-employees/lead-access"),
  supportProjects: (departmentId?: Id | null) =>
    apiClient.get<AiSupportProject[] | { data: AiSupportProject[] }>(
      "/ai-employees/support-projects",
      only({ department_id: departmentId }),
    ),
  permissions: (id: Id) => apiClient.get<Record<string, unknown>>(`${one(id)}/permissions`),
  getAll: (params?: QueryParams) => apiClient.fetchAllPages<AiEmployee>("/ai-employees", params),
  getById: (id: Id) => apiClient.get<AiEmployee>(one(id)),
  setExecutiveSeat: (id: Id, on: boolean) => apiClient.put<unknown>(`${one(id)}/executive-seat`, { on }),
  setOnCall: (id: Id, on: boolean) => apiClient.put<unknown>(`${one(id)}/on-call`, { on }),
  update: (id: Id, changes: Record<string, unknown>) => apiClient.patch<unknown>(one(id), changes),
  pause: (id: Id) => apiClient.post<unknown>(`${one(id)}/pause`),
  resume: (id: Id) => apiClient.post<unknown>(`${one(id)}/resume`),
  offboard: (id: Id) => apiClient.post<AiEmployee>(`${one(id)}/offboard`),
  ledger: (id: Id, month?: string | null) => apiClient.get<Record<string, unknown>>(`${one(id)}/ledger`, only({ month })),
  listDocs: (id: Id, kind?: string | null) => apiClient.get<AiDoc[]>(`${one(id)}/docs`, only({ kind })),
  putDoc: (id: Id, kind: string, name: string, text: string) => apiClient.put<unknown>(doc(id, kind, name), { body: text }),
  docVersions: (id: Id, kind: string, name: string) => apiClient.get<AiDocVersion[]>(`${doc(id, kind, name)}/versions`),
  listTeamDocs: (teamId: Id) => apiClient.get<AiDoc[]>(`/ai-employees/teams/${seg(teamId)}/docs`),
  putTeamDoc: (teamId: Id, name: string, text: string) => apiClient.put<unknown>(teamSkill(teamId, name), { body: text }),
  purgeTeamDoc: (teamId: Id, name: string) => apiClient.delete<unknown>(teamSkill(teamId, name)),
  liveViewToken: (id: Id) => apiClient.post<AiLiveView>(`${one(id)}/live-view-token`),
  auditTrail: (id: Id) => apiClient.get<unknown>(`${one(id)}/audit-trail`),
  connections: (id: Id) => apiClient.get<AiConnection[]>(`${one(id)}/connections`),
  revokeConnection: (id: Id, grantId: Id) => apiClient.delete<unknown>(`${one(id)}/connections/${seg(grantId)}`),
  rotateMcpGrant: (id: Id) => apiClient.post<unknown>(`${one(id)}/mcp-grant`),
  activity: (id: Id, limit: number = AI_ACTIVITY_LIMIT) =>
    apiClient.get<AiActivityEntry[]>(`${one(id)}/activity`, { limit }),
};

// ------------------------------------------------------------------ reads

const HOUR_MS = 60 * 60 * 1000;

export function useAiTemplates(enabled = true) {
  return useQuery({ queryKey: aiEmployeeKeys.templates, queryFn: aiEmployeesApi.templates, enabled, staleTime: HOUR_MS });
}

export function useAssignableAiRoles(enabled = true, employeeId?: Id | null) {
  return useQuery({
    queryKey: aiEmployeeKeys.assignableRoles(employeeId),
    queryFn: () => aiEmployeesApi.assignableRoles(employeeId),
    enabled,
    retry: false,
  });
}

export function useAiLeadProposal(teamId: Id | null | undefined, enabled = true) {
  return useQuery({
    queryKey: aiEmployeeKeys.leadProposal(teamId),
    queryFn: () => aiEmployeesApi.leadProposal(teamId as Id),
    enabled: enabled && Boolean(teamId),
    retry: false,
  });
}

export function useAiLeadAccess(enabled = true) {
  return useQuery({ queryKey: aiEmployeeKeys.leadAccess, queryFn: aiEmployeesApi.leadAccess, enabled, retry: false });
}

export function useAiSupportProjects(departmentId?: Id | null, enabled = true) {
  return useQuery({
    queryKey: aiEmployeeKeys.supportProjects(departmentId),
    queryFn: () => aiEmployeesApi.supportProjects(departmentId),
    enabled,
    retry: false,
  });
}

export function useAiEmployeePermissions(id: Id | null | undefined, enabled = true) {
  return useQuery({
    queryKey: aiEmployeeKeys.permissions(id),
    queryFn: () => aiEmployeesApi.permissions(id as Id),
    enabled: enabled && Boolean(id),
  });
}

export function useAiEmployee(id: Id | null | undefined) {
  return useQuery({ queryKey: aiEmployeeKeys.detail(id), queryFn: () => aiEmployeesApi.getById(id as Id), enabled: Boolean(id) });
}

export function useAiEmployeeLedger(id: Id | null | undefined, month?: string | null) {
  return useQuery({
    queryKey: aiEmployeeLedgerKeys.ledger(id, month),
    queryFn: () => aiEmployeesApi.ledger(id as Id, month),
    enabled: Boolean(id),
  });
}

export function useAiEmployeeDocs(id: Id | null | undefined) {
  return useQuery({ queryKey: aiEmployeeKeys.docs(id), queryFn: () => aiEmployeesApi.listDocs(id as Id), enabled: Boolean(id) });
}

export function useAiDocVersions(id: Id | null | undefined, kind: string, name: string | null | undefined, enabled = true) {
  return useQuery({
    queryKey: aiEmployeeKeys.docVersions(id, kind, name),
    queryFn: () => aiEmployeesApi.docVersions(id as Id, kind, name as string),
    enabled: enabled && Boolean(id) && Boolean(name),
  });
}

export function useAiTeamDocs(teamId: Id | null | undefined) {
  return useQuery({
    queryKey: aiEmployeeKeys.teamDocs(teamId),
    queryFn: () => aiEmployeesApi.listTeamDocs(teamId as Id),
    enabled: Boolean(teamId),
  });
}

export function useAiEmployeeConnections(id: Id | null | undefined) {
  return useQuery({
    queryKey: aiEmployeeKeys.connections(id),
    queryFn: () => aiEmployeesApi.connections(id as Id),
    enabled: Boolean(id),
  });
}

export function useAiEmployeeActivity(id: Id | null | undefined, enabled = true) {
  return useQuery({
    queryKey: aiEmployeeActivityKeys.activity(id),
    queryFn: () => aiEmployeesApi.activity(id as Id, AI_ACTIVITY_LIMIT),
    enabled: enabled && Boolean(id),
  });
}

// ---------------------------------------------------------------- changes

const EMPLOYEES: QueryKey = ["employees"];
const TEAMS: QueryKey = ["teams"];
const DEPARTMENTS: QueryKey = ["departments"];
const APPROVALS: QueryKey = ["approvalRequests"];

function invalidateAiEmployees(queryClient: QueryClient): Promise<void> {
  return markStale(queryClient, [aiEmployeeKeys.all, EMPLOYEES]);
}

export function useInvalidateAiEmployees() {
  const queryClient = useQueryClient();
  return () => invalidateAiEmployees(queryClient);
}

// A change that refreshes its keys once its request succeeded; `viaAi` says
// it goes through the shared AI refresh first.
function aiChange<V, R>(run: (variables: V) => Promise<R>, keys: (variables: V) => readonly QueryKey[], viaAi = false) {
  return function useAiChange() {
    const queryClient = useQueryClient();
    return useMutation<R, Error, V>({
      mutationFn: run,
      onSuccess: async (_result, variables) => {
        if (viaAi) await invalidateAiEmployees(queryClient);
        await markStale(queryClient, keys(variables));
      },
    });
  };
}

type IdOn = { id: Id; on: boolean };

export const useHireAiEmployee = aiChange((body: unknown) => aiEmployeesApi.hire(body), () => [TEAMS, DEPARTMENTS], true);
export const useUpdateAiEmployee = aiChange(
  ({ id, changes }: { id: Id; changes: Record<string, unknown> }) => aiEmployeesApi.update(id, changes),
  () => [TEAMS],
  true,
);
export const usePauseAiEmployee = aiChange((id: Id) => aiEmployeesApi.pause(id), () => [], true);
export const useResumeAiEmployee = aiChange((id: Id) => aiEmployeesApi.resume(id), () => [], true);
export const useOffboardAiEmployee = aiChange((id: Id) => aiEmployeesApi.offboard(id), () => [APPROVALS], true);
export const useSetAiExecutiveSeat = aiChange(
  ({ id, on }: IdOn) => aiEmployeesApi.setExecutiveSeat(id, on),
  () => [aiEmployeeKeys.all, TEAMS, EMPLOYEES],
);
export const useSetAiOnCall = aiChange(({ id, on }: IdOn) => aiEmployeesApi.setOnCall(id, on), () => [aiEmployeeKeys.all, EMPLOYEES]);
export const usePutAiDoc = aiChange(
  ({ id, kind, name, text }: { id: Id; kind: string; name: string; text: string }) => aiEmployeesApi.putDoc(id, kind, name, text),
  () => [aiEmployeeKeys.all],
);
export const usePutAiTeamDoc = aiChange(
  ({ teamId, name, text }: { teamId: Id; name: string; text: string }) => aiEmployeesApi.putTeamDoc(teamId, name, text),
  () => [aiEmployeeKeys.team],
);
export const usePurgeAiTeamDoc = aiChange(
  ({ teamId, name }: { teamId: Id; name: string }) => aiEmployeesApi.purgeTeamDoc(teamId, name),
  () => [aiEmployeeKeys.team],
);
export const useAiLiveViewToken = aiChange((id: Id) => aiEmployeesApi.liveViewToken(id), () => []);
export const useRevokeAiConnection = aiChange(
  ({ id, grantId }: { id: Id; grantId: Id }) => aiEmployeesApi.revokeConnection(id, grantId),
  ({ id }) => [aiEmployeeKeys.connections(id), aiEmployeeKeys.auditTrail(id)],
);
export const useRotateAiMcpGrant = aiChange(
  (id: Id) => aiEmployeesApi.rotateMcpGrant(id),
  (id) => [aiEmployeeKeys.connections(id), aiEmployeeKeys.auditTrail(id)],
);
