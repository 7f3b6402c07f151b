// The company's classification rules as the rules page and its dialog handle
// them: the three ways a rule matches, the form's defaults and when it may be
// sent, and the message a refused save shows.
import type { ClassificationRule } from "../../../api/records/work";

export const MATCH_TYPES = ["app", "title", "domain"] as const;
export type MatchType = (typeof MATCH_TYPES)[number];

export const RULE_LABELS = ["productive", "idle"] as const;
export type RuleLabel = (typeof RULE_LABELS)[number];

export type RuleForm = { pattern: string; match_type: MatchType; label: RuleLabel; is_active: boolean };

export const MIN_PATTERN_LENGTH = 2;

export const NEW_RULE: RuleForm = { pattern: "", match_type: "app", label: "productive", is_active: true };

export function isMatchType(value: unknown): value is MatchType {
  return typeof value === "string" && (MATCH_TYPES as readonly string[]).includes(value);
}

export function ruleFormOf(rule: ClassificationRule | null): RuleForm {
  if (!rule) return NEW_RULE;
  return {
    pattern: rule.pattern ?? "",
    match_type: isMatchType(rule.match_type) ? rule.match_type : "app",
    label: rule.label === "idle" ? "idle" : "productive",
    is_active: rule.is_active !== false,
  };
}

export function canSubmitRule(pattern: string, saving: boolean): boolean {
  return !saving && pattern.trim().length >= MIN_PATTERN_LENGTH;
}

export function submittedRule(form: RuleForm): RuleForm {
  return { ...form, pattern: form.pattern.trim() };
}

// The key of the toast a refused save shows.
export function saveFailureKey(error: unknown): "rules.toastDuplicate" | "rules.toastSaveFailed" {
  const message = error instanceof Error ? error.message : typeof error === "string" ? error : "";
  return message.includes("already exists") ? "rules.toastDuplicate" : "rules.toastSaveFailed";
}

export function rulesMatching<T extends { pattern?: string }>(rules: readonly T[], search: string): T[] {
  const query = search.trim().toLowerCase();
  if (query === "") return [...rules];
  return rules.filter((r) => (r.pattern ?? "").toLowerCase().includes(query));
}
