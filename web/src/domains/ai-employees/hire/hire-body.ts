// The one request a hire sends, built from the form and what the placement
// step knows besides it, and the text a refused hire shows. Pure.
import { AI_ERROR_KEYS } from "../ai-errors";
import { EXECUTIVE_TYPE, SUPPORT_ENGINEER_ROLE, TEAM_COORDINATOR_ROLE } from "../templates";
import { capEuros, type AiHireValues } from "./hire-form";

export type LeadOption = "team" | "ai_members" | "none";

export type AiHireContext = {
  // Opened from an Executive team: the seat is always taken.
  fromExecutiveTeam: boolean;
  newDepartmentColor?: string | null;
  // The role the service gives by itself; sending it would change nothing.
  preferredRoleId?: string | null;
  // The leadership option in force, and whether a lead proposal exists.
  leadOption: LeadOption;
  // The ticked projects of a support engineer, or null while none are loaded.
  supportProjectIds: readonly string[] | null;
  // Whether the user chooses roles at all (level management and above).
  choosesRole: boolean;
};

export function buildAiHireBody(v: AiHireValues, ctx: AiHireContext): Record<string, unknown> {
  const body: Record<string, unknown> = {
    template_key: v.template_key,
    name: v.name.trim(),
    handle: v.handle,
  };
  const avatar = v.avatar_url.trim();
  if (avatar) body.avatar_url = avatar;
  body.title = v.title.trim();
  const bio = v.bio.trim();
  if (bio) body.bio = bio;
  body.tier = v.tier;
  body.reports_to = v.reports_to;
  body.shift_template_id = v.shift_template_id;
  Object.assign(body, v.template_key === EXECUTIVE_TYPE ? executiveKeys(v, ctx) : teamKeys(v, ctx));
  body.monthly_cap_cents = Math.round((capEuros(v.monthly_cap_eur) ?? 0) * 100);
  return body;
}

function teamKeys(v: AiHireValues, ctx: AiHireContext): Record<string, unknown> {
  const keys: Record<string, unknown> = { team_id: v.team_id, department_id: v.department_id };
  const lead = v.template_key === TEAM_COORDINATOR_ROLE;
  if (!lead && ctx.choosesRole && v.role_id && v.role_id !== (ctx.preferredRoleId ?? "")) keys.role_id = v.role_id;
  if (lead && ctx.leadOption !== "none") keys.lead_option = ctx.leadOption;
  if (v.template_key === SUPPORT_ENGINEER_ROLE && ctx.supportProjectIds) keys.support_project_ids = [...ctx.supportProjectIds];
  return keys;
}

function executiveKeys(v: AiHireValues, ctx: AiHireContext): Record<string, unknown> {
  const keys: Record<string, unknown> = {};
  if (v.executive_focus) keys.executive_focus = v.executive_focus;
  if (v.executive_mode === "inside") {
    keys.executive_mode = "inside";
    keys.department_id = v.inside_department_id;
    return keys;
  }
  if (v.heads_mode === "existing") {
    keys.heads_department_id = v.heads_department_id;
  } else {
    const department: Record<string, unknown> = { name: v.new_department_name.trim() };
    if (v.new_department_parent_id) department.parent_department_id = v.new_department_parent_id;
    if (ctx.newDepartmentColor) department.color_code = ctx.newDepartmentColor;
    keys.new_department = department;
  }
  keys.executive_seat = ctx.fromExecutiveTeam ? true : v.executive_seat;
  return keys;
}

const HIRE_ERROR_KEYS: Readonly<Record<string, string>> = {
  AI_MANAGER_UNQUALIFIED: "team:aiHireErrorManager",
  FORBIDDEN_AI_OVER_HUMANS: "team:aiHireErrorOverHumans",
  AI_SHIFT_REQUIRED: "team:aiHireShiftRequired",
  AI_SUPPORT_PROJECT_OUT_OF_SCOPE: "team:aiSupportProjectsOutOfScope",
};

const objectOf = (value: unknown): Record<string, unknown> | undefined =>
  value && typeof value === "object" ? (value as Record<string, unknown>) : undefined;

// The error body of a failed hire, wherever the failure carries it.
function errorBody(error: unknown): Record<string, unknown> | undefined {
  const e = objectOf(error);
  if (!e) return undefined;
  return objectOf(e.data) ?? objectOf(objectOf(e.response)?.data) ?? objectOf(e.body);
}

// The banner text of a refused hire: the hire's own texts first, then the
// AI codes of the service; nothing when the code has no text.
export function aiHireErrorKey(error: unknown): string | undefined {
  const body = errorBody(error);
  const code = body?.code ?? objectOf(body?.error)?.code;
  if (typeof code !== "string") return undefined;
  if (Object.hasOwn(HIRE_ERROR_KEYS, code)) return HIRE_ERROR_KEYS[code];
  return Object.hasOwn(AI_ERROR_KEYS, code) ? AI_ERROR_KEYS[code] : undefined;
}
