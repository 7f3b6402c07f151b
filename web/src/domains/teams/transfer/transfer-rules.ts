// What moving one employee to another team leaves behind, and the request
// that asks for it: the candidates, the successor and last-member rules,
// the reporters who stay behind, the proposed new manager, the destinations
// offered and the body posted. Pure; the dialog feeds it the read lists.
import { idText } from "../../../api/records/identity";
import { aiLedTeamIds } from "../../ai-employees/placement/ai-units";
import type { PlacementEmployee, PlacementTeam } from "../../ai-employees/placement/placement-records";

export const UNASSIGNED_PREFIX = "__unassigned_";

export type TransferMode = "team-member" | "executive";

export type TransferEmployee = {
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
};
export type TransferTeam = {
  id?: string;
  _id?: string;
  name?: string;
  department_id?: string | null;
  manager_id?: string | null;
  is_executive_team?: boolean;
  is_system?: boolean;
};
export type TransferDepartment = { id?: string; _id?: string; name?: string; head_id?: string | null; is_system?: boolean };

const idOf = (r: { id?: unknown; _id?: unknown } | null | undefined): string => idText(r?.id) || idText(r?._id);
const byId = <T extends { id?: unknown; _id?: unknown }>(list: readonly T[], id: string | null | undefined): T | undefined =>
  id ? list.find((r) => idOf(r) === id) : undefined;

export const isUnassignedSource = (sourceTeamId: string) => sourceTeamId.startsWith(UNASSIGNED_PREFIX);

export type TransferLists = {
  sourceTeamId: string;
  mode: TransferMode;
  teams: readonly TransferTeam[];
  departments: readonly TransferDepartment[];
  activeEmployees: readonly TransferEmployee[];
  sourceMembers: readonly TransferEmployee[];
};

export type TransferSituation = {
  sourceTeam: TransferTeam | undefined;
  sourceDepartment: TransferDepartment | undefined;
  member: TransferEmployee | undefined;
  isSourceManager: boolean;
  successorCandidates: TransferEmployee[];
  isLastMember: boolean;
  isDepartmentHead: boolean;
  subordinates: TransferEmployee[];
};

export function memberCandidates(lists: TransferLists): TransferEmployee[] {
  if (!isUnassignedSource(lists.sourceTeamId)) return [...lists.sourceMembers];
  const systemTeams = new Set(lists.teams.filter((t) => t.is_system).map(idOf));
  return lists.activeEmployees.filter((e) => !e.team_id || systemTeams.has(e.team_id));
}

export function transferSituation(lists: TransferLists, memberId: string): TransferSituation {
  const unassigned = isUnassignedSource(lists.sourceTeamId);
  const sourceTeam = unassigned ? undefined : byId(lists.teams, lists.sourceTeamId);
  const sourceDepartment = byId(lists.departments, sourceTeam?.department_id);
  const member = byId(lists.sourceMembers, memberId) ?? byId(lists.activeEmployees, memberId);
  const isSourceManager = Boolean(memberId && sourceTeam?.manager_id && idText(sourceTeam.manager_id) === memberId);
  const successorCandidates = lists.sourceMembers.filter((m) => idOf(m) !== memberId && m.kind !== "ai");
  const subordinates =
    unassigned || !memberId
      ? []
      : lists.activeEmployees.filter((e) => idText(e.reports_to) === memberId && idText(e.team_id) === lists.sourceTeamId);
  return {
    sourceTeam,
    sourceDepartment,
    member,
    isSourceManager,
    successorCandidates,
    isLastMember: isSourceManager && successorCandidates.length === 0,
    isDepartmentHead: member?.is_department_head === true,
    subordinates,
  };
}

export function proposedManager(mode: TransferMode, destination: TransferTeam | undefined, departments: readonly TransferDepartment[]): string {
  if (!destination) return "";
  if (mode === "executive") {
    const head = idText(byId(departments, destination.department_id)?.head_id);
    if (head) return head;
  }
  return idText(destination.manager_id);
}

export function destinationTeams(lists: TransferLists): TransferTeam[] {
  const sourceTeam = byId(lists.teams, lists.sourceTeamId);
  const sourceDepartmentId = idText(sourceTeam?.department_id);
  const sourceInSystem = byId(lists.departments, sourceDepartmentId)?.is_system === true;
  const systemDepartments = new Set(lists.departments.filter((d) => d.is_system).map(idOf));
  const aiLed = aiLedTeamIds(lists.teams as readonly PlacementTeam[], lists.activeEmployees as readonly PlacementEmployee[]);
  return lists.teams.filter((team) => {
    const id = idOf(team);
    if (id === lists.sourceTeamId || aiLed.has(id)) return false;
    if (!sourceInSystem && systemDepartments.has(idText(team.department_id))) return false;
    if (lists.mode !== "executive") return true;
    if (!team.is_executive_team) return false;
    return !sourceDepartmentId || idText(team.department_id) !== sourceDepartmentId;
  });
}

// The step that stops a submit before anything is posted, as a text key.
export type TransferBlock = "successorRequiredError" | "cannotTransferLastMember" | "subjectIsDeptHeadError";

export function transferBlock(s: TransferSituation, successorId: string): TransferBlock | null {
  if (s.isSourceManager && !successorId && !s.isLastMember) return "successorRequiredError";
  if (s.isLastMember) return "cannotTransferLastMember";
  if (s.isDepartmentHead) return "subjectIsDeptHeadError";
  return null;
}

export const REASON_MIN = 10;
export const REASON_MAX = 2000;

// Blanks around the reason do not count toward its length, so ten spaces
// are no reason.
export function reasonError(reason: string): "reasonTooShort" | "reasonTooLong" | null {
  const length = reason.trim().length;
  if (length < REASON_MIN) return "reasonTooShort";
  if (length > REASON_MAX) return "reasonTooLong";
  return null;
}

export type TransferForm = { member_id: string; destination_team_id: string; reports_to: string; successor_manager_id: string; reason: string };

export function transferBody(
  lists: TransferLists,
  form: TransferForm,
  requester: { id?: unknown; name?: unknown } | null | undefined,
): Record<string, unknown> {
  const s = transferSituation(lists, form.member_id);
  const target = byId(lists.teams, form.destination_team_id);
  const metadata: Record<string, unknown> = {
    subordinate_ids: s.subordinates.map(idOf),
    is_executive_move: lists.mode === "executive",
  };
  if (form.successor_manager_id) metadata.successor_manager_id = form.successor_manager_id;
  if (form.reports_to) metadata.reports_to_id = form.reports_to;
  const body: Record<string, unknown> = {
    employee_id: form.member_id,
    employee_name: s.member?.name || s.member?.email || "",
  };
  if (s.sourceTeam) {
    body.source_team_id = idOf(s.sourceTeam);
    body.source_team_name = s.sourceTeam.name ?? "";
    body.source_department_id = idText(s.sourceTeam.department_id);
  }
  return {
    ...body,
    target_team_id: form.destination_team_id,
    target_team_name: target?.name ?? "",
    target_department_id: idText(target?.department_id),
    direction: "outbound",
    reason: form.reason,
    requested_by_id: idText(requester?.id),
    requested_by_name: typeof requester?.name === "string" ? requester.name : "",
    metadata,
  };
}

export function transferToastKey(status: unknown): "transferCompletedToast" | "transferAwaitingTargetToast" | "transferRequestSubmitted" {
  if (status === "completed") return "transferCompletedToast";
  if (status === "awaiting_target") return "transferAwaitingTargetToast";
  return "transferRequestSubmitted";
}
