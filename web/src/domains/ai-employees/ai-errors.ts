// The service's AI error codes and the texts that explain them.
import { isApiError } from "../../api/api-error";

export const AI_ERROR_KEYS: Readonly<Record<string, string>> = {
  AI_MANAGES_TEAM: "team:aiErrorManagesTeam",
  AI_LEAD_NO_MANAGER: "team:aiErrorLeadNoManager",
  AI_ROLE_LEAD_LEVEL: "team:aiErrorRoleLeadLevel",
  AI_ROLE_NOT_ALLOWED: "team:aiErrorRoleNotAllowed",
  AI_EXECUTIVE_TEAM: "team:aiErrorExecutiveTeam",
  AI_DEPARTMENT_HEAD: "team:aiErrorDepartmentHead",
  AI_TRANSFER_VIA_AI_PROFILE: "team:aiErrorTransferViaProfile",
  AI_COORDINATOR_REQUIRED: "team:aiErrorCoordinatorRequired",
  AI_MANAGER_NOT_LEAD: "team:aiErrorManagerNotLead",
  AI_TEAM_HAS_AI_LEAD: "team:aiErrorTeamHasAiLead",
  AI_LEAD_OPTION_STALE: "team:aiErrorLeadOptionStale",
  AI_LEAD_REPORTS_TO_MANAGER: "team:aiErrorLeadReportsToManager",
  AI_LEAD_NOT_AI: "team:aiErrorLeadNotAi",
  AI_EXECUTIVE_REQUIRED: "team:aiErrorExecutiveRequired",
  AI_HEAD_OCCUPIED: "team:aiErrorHeadOccupied",
  AI_HEAD_ONE_PARENT: "team:aiErrorHeadOneParent",
  AI_HEAD_INSTALL_CONFLICT: "team:aiErrorHeadInstallConflict",
  AI_OFFICE_TEAM_LOCKED: "team:aiErrorOfficeTeamLocked",
  AI_SYSTEM_TEAM: "team:aiErrorSystemTeam",
  FORBIDDEN_AI_OVER_HUMANS: "team:aiErrorOverHumansHead",
  MEETING_EXECUTIVE_ONLY: "team:aiErrorMeetingExecutiveOnly",
  MEETING_AGENDA_REQUIRED: "team:aiErrorMeetingAgendaRequired",
  MEETING_HORIZON_REQUIRED: "team:aiErrorMeetingHorizonRequired",
  MEETING_OBSERVER_NOT_ATTENDEE: "team:aiErrorMeetingObserverNotAttendee",
  MEETING_OBSERVER_PERSON_ONLY: "team:aiErrorMeetingObserverPersonOnly",
  AI_EXECUTIVE_DEPARTMENT_REQUIRED: "team:aiErrorExecutiveDepartmentRequired",
  AI_EXECUTIVE_APPOINT_FORBIDDEN: "team:aiErrorExecutiveAppointForbidden",
  COMPANY_EXECUTIVE_TEAM_UNKNOWN: "team:aiErrorCompanyExecutiveTeamUnknown",
  AI_MANAGER_UNQUALIFIED: "team:aiErrorManagerUnqualified",
  AI_EXECUTIVE_UNDER_AI_HEAD: "team:aiErrorExecutiveUnderAiHead",
  AI_EXECUTIVE_REPORTS_TO_PERSON: "team:aiErrorExecutiveReportsToPerson",
  AI_EXECUTIVE_TEAM_REQUIRED: "team:aiErrorExecutiveTeamRequired",
  AI_EXECUTIVE_INSIDE: "team:aiErrorExecutiveInside",
  AI_EXECUTIVE_NO_OWN_TEAM: "team:aiErrorExecutiveNoOwnTeam",
  AI_EXECUTIVE_TEAM_MISSING: "team:aiErrorExecutiveTeamMissing",
  AI_EXECUTIVE_PLACEMENT: "team:aiErrorExecutivePlacement",
  AI_EXECUTIVE_MEMBER: "team:aiErrorExecutiveMember",
};

// The translation key for a failed request's AI code, or nothing when the
// failure carries no known string code; callers fall back to their own text.
export function aiErrorMessageKey(error: unknown): string | undefined {
  if (!isApiError(error)) return undefined;
  const data = error.data;
  if (!data || typeof data !== "object") return undefined;
  const code = (data as { code?: unknown }).code;
  if (typeof code !== "string" || !Object.hasOwn(AI_ERROR_KEYS, code)) return undefined;
  return AI_ERROR_KEYS[code];
}
