// The change request's own vocabulary, shared by its detail, sections, form
// and guide: the stored values with their label keys (namespace `support`)
// and colours, which status may follow which, and the lifecycle moves the
// detail offers from each status. Pure tables and rules.
import type { VocabularyEntry } from "../incident-vocabulary";

const entry = (value: string, labelKey: string, color: string): VocabularyEntry => ({ value, labelKey, color });

export const UNKNOWN_CODE_COLOR = "#78909C";

export const CHANGE_STATUSES: readonly VocabularyEntry[] = [
  entry("draft", "crStatusDraft", "#9E9E9E"),
  entry("pending_approval", "crStatusPendingApproval", "#AB47BC"),
  entry("approved", "crStatusApproved", "#42A5F5"),
  entry("rejected", "crStatusRejected", "#EF5350"),
  entry("scheduled", "crStatusScheduled", "#26A69A"),
  entry("in_progress", "crStatusInProgress", "#F97316"),
  entry("completed", "crStatusCompleted", "#4CAF50"),
  entry("failed", "crStatusFailed", "#EF4444"),
  entry("cancelled", "crStatusCancelled", "#757575"),
];

export const CHANGE_STATUS_TRANSITIONS: Readonly<Record<string, readonly string[]>> = {
  draft: ["pending_approval", "cancelled"],
  pending_approval: ["approved", "rejected"],
  approved: ["scheduled", "cancelled"],
  rejected: ["draft"],
  scheduled: ["in_progress", "cancelled"],
  in_progress: ["completed", "failed", "cancelled"],
  completed: [],
  failed: ["in_progress", "cancelled"],
  cancelled: [],
};

export const CHANGE_TYPES: readonly VocabularyEntry[] = [
  entry("standard", "crTypeStandard", "#4CAF50"),
  entry("normal", "crTypeNormal", "#42A5F5"),
  entry("emergency", "crTypeEmergency", "#EF4444"),
];

export type ChangeTypeInfo = { approvalKey: string; descriptionKey: string; dot: string };
export const CHANGE_TYPE_INFO: Readonly<Record<string, ChangeTypeInfo>> = {
  standard: { approvalKey: "typeInfoStandardApproval", descriptionKey: "typeInfoStandardDesc", dot: "#10B981" },
  normal: { approvalKey: "typeInfoNormalApproval", descriptionKey: "typeInfoNormalDesc", dot: "#3B82F6" },
  emergency: { approvalKey: "typeInfoEmergencyApproval", descriptionKey: "typeInfoEmergencyDesc", dot: "#EF4444" },
};

const LEVEL_COLORS = { low: "#4CAF50", medium: "#EAB308", high: "#F97316", critical: "#EF4444" } as const;
const LEVELS = ["low", "medium", "high", "critical"] as const;
const capital = (s: string) => s.charAt(0).toUpperCase() + s.slice(1);

export const CHANGE_RISK_LEVELS: readonly VocabularyEntry[] = LEVELS.map((v) => entry(v, `risk${capital(v)}`, LEVEL_COLORS[v]));
export const CHANGE_RISK_IMPACTS: readonly VocabularyEntry[] = LEVELS.map((v) => entry(v, `action${capital(v)}`, LEVEL_COLORS[v]));
export const CHANGE_RISK_LIKELIHOODS = CHANGE_RISK_IMPACTS;

export const CHANGE_CATEGORIES: readonly VocabularyEntry[] = [
  "software",
  "hardware",
  "infrastructure",
  "configuration",
  "security",
  "database",
  "network",
  "other",
].map((v) => entry(v, `changeCategory${capital(v)}`, UNKNOWN_CODE_COLOR));

export type CompletionEntry = VocabularyEntry & { outcome: "completed" | "failed" };
const code = (value: string, labelKey: string, color: string, outcome: CompletionEntry["outcome"]): CompletionEntry => ({ value, labelKey, color, outcome });

export const COMPLETION_CODES: readonly CompletionEntry[] = [
  code("successful", "completionSuccessful", "#4CAF50", "completed"),
  code("successful_with_issues", "completionSuccessfulWithIssues", "#EAB308", "completed"),
  code("partial_implementation", "completionPartialImplementation", "#F97316", "completed"),
  code("failed", "completionFailed", "#EF4444", "failed"),
  code("rolled_back", "completionRolledBack", "#EF4444", "failed"),
  code("incomplete_rollback", "completionIncompleteRollback", "#EF4444", "failed"),
];

export const CHANGE_DETAIL_TABS = [
  { id: "details", labelKey: "tabDetails" },
  { id: "planning", labelKey: "tabPlanning" },
  { id: "notes", labelKey: "tabNotes" },
  { id: "activity", labelKey: "tabActivity" },
] as const;
export type ChangeDetailTab = (typeof CHANGE_DETAIL_TABS)[number]["id"];

const find = (table: readonly VocabularyEntry[], value: string | null | undefined) => (value ? table.find((e) => e.value === value) : undefined);

// A status outside the table reads as a draft, in its grey.
export function changeStatusEntry(status: string | null | undefined): VocabularyEntry {
  return find(CHANGE_STATUSES, status) ?? CHANGE_STATUSES[0]!;
}

// A stored code outside the table is shown as its own text, in grey.
export function completionCodeBadge(value: string, t: (key: string) => string): { label: string; color: string } {
  const found = find(COMPLETION_CODES, value);
  return found ? { label: t(found.labelKey), color: found.color } : { label: value, color: UNKNOWN_CODE_COLOR };
}

export function entryOf(table: readonly VocabularyEntry[], value: string | null | undefined): VocabularyEntry | undefined {
  return find(table, value);
}

export function completionOutcome(codeValue: string): { status: "completed" | "failed"; successful: boolean } {
  const found = COMPLETION_CODES.find((c) => c.value === codeValue);
  const status = found?.outcome ?? "failed";
  return { status, successful: status === "completed" };
}

export function isFinalChangeStatus(status: string): boolean {
  return status === "completed" || status === "cancelled";
}

// The lifecycle buttons of the detail, in the order the side panel draws
// them. Each move leads to one status; the war room and reassignment do not
// change the status.
export type ChangeAction = "warRoom" | "approve" | "reject" | "submit" | "schedule" | "start" | "complete" | "retry" | "reopen" | "reassign" | "cancel";

export const ACTION_TARGETS: Readonly<Partial<Record<ChangeAction, readonly string[]>>> = {
  approve: ["approved"],
  reject: ["rejected"],
  submit: ["pending_approval"],
  schedule: ["scheduled"],
  start: ["in_progress"],
  complete: ["completed", "failed"],
  retry: ["in_progress"],
  reopen: ["draft"],
  cancel: ["cancelled"],
};

const MOVE_FROM: Readonly<Partial<Record<ChangeAction, string>>> = {
  approve: "pending_approval",
  reject: "pending_approval",
  submit: "draft",
  schedule: "approved",
  start: "scheduled",
  complete: "in_progress",
  retry: "failed",
  reopen: "rejected",
};

const ORDER: readonly ChangeAction[] = ["warRoom", "approve", "reject", "submit", "schedule", "start", "complete", "retry", "reopen", "reassign", "cancel"];

export function changeActions(status: string, hasOpenWarRoom: boolean): ChangeAction[] {
  const next = CHANGE_STATUS_TRANSITIONS[status] ?? [];
  return ORDER.filter((action) => {
    if (action === "warRoom") return hasOpenWarRoom || !["completed", "cancelled", "failed"].includes(status);
    if (action === "reassign") return !isFinalChangeStatus(status);
    if (action === "cancel") return next.includes("cancelled");
    return MOVE_FROM[action] === status;
  });
}

// The five planning texts a change needs before it goes for approval.
export const SUBMIT_CHECKLIST = [
  { field: "business_impact", labelKey: "businessImpactLabel" },
  { field: "risk_mitigation", labelKey: "riskMitigationLabel" },
  { field: "implementation_plan", labelKey: "implementationPlanLabel" },
  { field: "rollback_plan", labelKey: "rollbackPlanLabel" },
  { field: "test_plan", labelKey: "testPlanLabel" },
] as const;
export type ChecklistField = (typeof SUBMIT_CHECKLIST)[number]["field"];

export function missingChecklist(values: Readonly<Partial<Record<ChecklistField, string | null | undefined>>>): ChecklistField[] {
  return SUBMIT_CHECKLIST.filter((item) => !(values[item.field] ?? "").trim()).map((item) => item.field);
}
