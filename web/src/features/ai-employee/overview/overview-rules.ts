// What the overview tab reads off an AI employee record: whether the shift
// banner, the decider row and the on-call row show, what their switches say
// and which help text goes under them. Pure.
import { idText } from "../../../api/records/identity";
import type { AiEmployee } from "../../../api/records/ai-employees";
import type { ApprovalRequest } from "../../../api/records/communication";
import { EXECUTIVE_TYPE, SUPPORT_ENGINEER_ROLE } from "../../../domains/ai-employees/templates";

export type DeciderKind = "lead" | "executive";

const isActive = (employee: AiEmployee) => employee.status?.is_active !== false;
const templateOf = (employee: AiEmployee) => employee.ai?.template_key ?? "";

// A field the service may send on the record itself or inside `ai`; the
// record's own value wins, even when it is false.
function topOrAi(employee: AiEmployee, field: string): unknown {
  return employee[field] !== undefined ? employee[field] : employee.ai?.[field];
}

export const showsShiftBanner = (employee: AiEmployee): boolean => isActive(employee) && !employee.ai?.shift_template_id;

export function showsDecider(employee: AiEmployee, decidersEnabled: boolean): boolean {
  return decidersEnabled && isActive(employee) && (Boolean(employee.decider_tier) || templateOf(employee) === EXECUTIVE_TYPE);
}

export const showsOnCall = (employee: AiEmployee): boolean => isActive(employee) && templateOf(employee) === SUPPORT_ENGINEER_ROLE;

export const decidesRequests = (employee: AiEmployee): boolean => topOrAi(employee, "decides_requests") === true;

export const maySetDecider = (employee: AiEmployee): boolean => employee.can_set_decider === true;

export const isOnCall = (employee: AiEmployee): boolean => topOrAi(employee, "on_call") === true;

export function deciderKind(employee: AiEmployee): DeciderKind {
  const tier = employee.decider_tier;
  if (tier === "lead" || tier === "executive") return tier;
  return templateOf(employee) === EXECUTIVE_TYPE ? "executive" : "lead";
}

export function deciderHelpKey(kind: DeciderKind, mergesEnabled: boolean): string {
  if (kind === "lead") return "team:aiDeciderHelpLead";
  return mergesEnabled ? "team:aiDeciderHelpExecutive" : "team:aiDeciderHelpExecutiveNoMerge";
}

// The requests that go to the first person above when the AI stops deciding.
type RoutedRequest = ApprovalRequest & { ai_route?: { decider_kind?: string } | null };

export function heldRequestCount(requests: readonly RoutedRequest[] | undefined, employeeId: string): number {
  return (requests ?? []).filter(
    (r) => r.status === "pending" && idText(r.approver_id) === employeeId && r.ai_route?.decider_kind === "ai",
  ).length;
}

export function personaVersion(employee: AiEmployee): number {
  const version = employee.ai?.persona_version;
  return typeof version === "number" && version > 0 ? version : 1;
}

export function languageCodes(employee: AiEmployee): string[] {
  const languages = employee.languages;
  if (!Array.isArray(languages)) return [];
  return languages.filter((code): code is string => typeof code === "string" && code !== "").map((code) => code.toUpperCase());
}

export const AI_MODEL_LANES = [
  { key: "brain", labelKey: "team:aiDetailModelBrain" },
  { key: "routine", labelKey: "team:aiDetailModelRoutine" },
  { key: "image", labelKey: "team:aiDetailModelImage" },
  { key: "embeddings", labelKey: "team:aiDetailModelEmbeddings" },
] as const;

export function modelOf(employee: AiEmployee, lane: string): string {
  const models = employee.ai?.models;
  if (!models || typeof models !== "object") return "";
  const value = (models as Record<string, unknown>)[lane];
  return typeof value === "string" ? value : "";
}
