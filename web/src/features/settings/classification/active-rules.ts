// The company rules as the explainer takes them: active ones only, reduced
// to what they match and what they count as.
import type { ClassificationRule } from "../../../api/records/work";
import type { EmployerRule } from "./catalogue-lists";
import { isMatchType } from "./rule-form";

export function activeEmployerRules(rules: readonly ClassificationRule[]): EmployerRule[] {
  return rules
    .filter((r) => r.is_active !== false && typeof r.pattern === "string" && isMatchType(r.match_type))
    .map((r) => ({ pattern: r.pattern as string, match_type: r.match_type as EmployerRule["match_type"], label: r.label === "idle" ? "idle" : "productive" }));
}
