// The toast of a failed plan: the service's AI error text when it knows
// the code (where the dialog asks for it), else the dialog's own text, with
// the step that failed.
import type { TFunction } from "i18next";

import type { PlanOutcome } from "../../../lib/request-plan";
import { aiErrorMessageKey } from "../../ai-employees/ai-errors";
import { toast } from "../../../ui/toast/toast-store";

export const STEP_TEXT: Record<string, string> = {
  team: "stepCreateTeam",
  managerLine: "stepManagerLine",
  person: "stepCreateManager",
  manager: "stepMakeManager",
  setManager: "stepSetManager",
  department: "stepDepartmentHead",
  head: "stepFlagHead",
  unflag: "stepUnflagHeads",
  remove: "stepDeleteTeam",
  reassign: "stepReassign",
};

/** The text key of a step, by the name of its kind (the part before any colon). */
export function stepTextKey(step: string): string {
  return STEP_TEXT[step.split(":")[0] ?? ""] ?? "stepUnknown";
}

export function failureToast(t: TFunction, outcome: Extract<PlanOutcome, { ok: false }>, fallbackKey: string, aiCodes: boolean): void {
  const known = aiCodes ? aiErrorMessageKey(outcome.error) : undefined;
  const title = known ? t(known) : t(`team:${fallbackKey}`);
  toast.error(t("team:planStepFailed", { step: t(`team:${stepTextKey(outcome.failedStep)}`) }), title);
}
