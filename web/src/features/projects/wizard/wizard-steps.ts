// Which steps the creation wizard shows, in order: they follow the chosen
// type and the user's rights to build milestones and tasks.
import type { StructureRights } from "./structure/structure-plan";
import type { WizardProjectType } from "./wizard-state";

export type WizardStepKey = "type" | "preset" | "basics" | "budgetType" | "budgetConfig" | "structure" | "review";

export const WIZARD_STEP_LABELS: Readonly<Record<WizardStepKey, { key: string; defaultValue: string }>> = {
  type: { key: "projects:wizardStepType", defaultValue: "Type" },
  preset: { key: "projects:wizardStepPreset", defaultValue: "Start" },
  basics: { key: "projects:wizardStepBasics", defaultValue: "Basics" },
  budgetType: { key: "projects:wizardStepBudgetType", defaultValue: "Budget Type" },
  budgetConfig: { key: "projects:wizardStepBudgetConfig", defaultValue: "Budget Config" },
  structure: { key: "projects:wizardStepStructure", defaultValue: "Structure" },
  review: { key: "projects:wizardStepReview", defaultValue: "Review" },
};

export function wizardSteps(type: WizardProjectType | null, rights: StructureRights): WizardStepKey[] {
  if (type === null) return ["type"];
  const structured = rights.canCreateMilestones || rights.canCreateTasks;
  const budget: WizardStepKey[] = type === "internal" ? [] : ["budgetType", "budgetConfig"];
  const steps: WizardStepKey[] = ["type", ...(structured ? (["preset"] as const) : []), "basics", ...budget, ...(structured ? (["structure"] as const) : []), "review"];
  return steps;
}
